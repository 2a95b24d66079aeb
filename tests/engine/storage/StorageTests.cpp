/*
 * Checks that settings, credentials and crash records survive restarts, failed writes, sudden
 * death and damage on disk. Each test gets a fresh temporary folder, writes through one object and
 * reads back through a second one on the same path, so that the file itself is tested and not what
 * the first object remembers. Failures are real ones: a small file size limit on the process makes
 * writes fail or, in a child process, kills it half way.
 */
#include "engine/storage/Files.h"
#include "engine/storage/Storage.h"
#include "engine/storage/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <sys/resource.h>

#include <csignal>

namespace cb {
namespace {

namespace fs = std::filesystem;

// Stops this process's writes after a few bytes, as a full disk does.
rlimit LimitFileSize()
{
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // The hard limit stays as it was, since an unprivileged process could not raise it again; the
    // caller restores the returned limits when it is done.
    const rlimit small{64, old.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    return old;
}

struct StorageTest : testing::Test {
    // Declared first because the two paths below are built from it, and members are initialised in
    // order of declaration.
    TemporaryFolder folder;
    const fs::path file = folder / "file";
    const fs::path keyFile = folder / "key";
};

TEST_F(StorageTest, PreferencesSurviveARestartAndKeepTheirKind)
{
    {
        // No Save is called: the values must be on disk once this object has left its scope.
        Preferences preferences(file);
        preferences.SetInt("int", -2'000'000'001);
        preferences.SetFloat("float", 0.1f);
        preferences.SetString("text", "é\n\"");
        preferences.SetInt("gone", 1);
        preferences.DeleteKey("gone");
    }
    const Preferences preferences(file);
    // An odd number this large does not fit a float exactly, so a detour through one would show
    // here.
    EXPECT_EQ(preferences.GetInt("int"), -2'000'000'001);
    EXPECT_EQ(preferences.GetFloat("float"), 0.1f);
    EXPECT_EQ(preferences.GetString("text"), "é\n\"");
    EXPECT_EQ(preferences.GetInt("text", 7), 7);
    EXPECT_FALSE(preferences.HasKey("gone"));
}

TEST_F(StorageTest, AChangeReachesTheDiskWithoutBeingAskedFor)
{
    Preferences preferences(file);
    preferences.SetInt("volume", 3);
    // Waits up to 30 seconds, 3000 times 10 ms. The object stays alive meanwhile, so its
    // destructor cannot be what wrote the file.
    for (int i = 0; i < 3000 && !fs::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Preferences(file).GetInt("volume"), 3);
}

TEST_F(StorageTest, AFailedWriteLeavesTheOldPreferencesAndIsTriedAgain)
{
    Preferences(file).SetString("name", "old");

    Preferences preferences(file);
    // By default this signal kills the process; ignored, it lets the write past the limit return
    // an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit = LimitFileSize();
    preferences.SetString("name", std::string(1000, 'n'));
    const bool saved = preferences.Save();
    // Read into a local and checked after the limit is lifted, as the limit would also cut a test
    // report that goes to a file.
    const std::string stored = Preferences(file).GetString("name");
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_FALSE(saved);
    EXPECT_EQ(stored, "old");
    // Nothing was set since the failure, so this must write the value still waiting from then.
    EXPECT_TRUE(preferences.Save());
    EXPECT_EQ(Preferences(file).GetString("name").size(), 1000);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(StorageTest, AProcessKilledInTheMiddleOfAWriteLeavesTheOldPreferences)
{
    Preferences(file).SetString("name", "old");
    // Runs in the child process of EXPECT_EXIT, so neither the limits nor the signal handling
    // reach the other tests.
    const auto dieWriting = [this] {
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        // An earlier test in this process may have left the signal ignored, and a child inherits
        // that.
        std::signal(SIGXFSZ, SIG_DFL);
        LimitFileSize();
        Preferences(file).SetString("name", std::string(1000, 'n'));
    };
    EXPECT_EXIT(dieWriting(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(Preferences(file).GetString("name"), "old");
}

TEST_F(StorageTest, DamagedPreferencesAreSetAside)
{
    // Cut short, not an object, and an object with a value of no known kind. In the last, "a" is
    // readable by itself, yet the whole file is refused.
    for (const char* text : {"{\"a\": 1", "[1]", "{\"a\": 1, \"b\": {}}"}) {
        WriteFileAtomically(file, text);
        EXPECT_FALSE(Preferences(file).HasKey("a")) << text;
        EXPECT_EQ(ReadFile(folder / "file.damaged"), text);
    }
}

TEST_F(StorageTest, CredentialsAreSealedUnderAKeyOfTheirOwn)
{
    ProtectedStore store(file, keyFile);
    store.SetString("password", "hunter2");
    EXPECT_EQ(ProtectedStore(file, keyFile).GetString("password"), "hunter2");
    EXPECT_THAT(ReadFile(file), testing::Not(testing::HasSubstr("hunter2")));
    EXPECT_EQ(fs::status(keyFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // Creates a second, valid key. Opening the first file with it finds no password and sets the
    // file aside as damaged.
    ProtectedStore(folder / "other", folder / "otherKey").SetString("a", "b");
    EXPECT_FALSE(ProtectedStore(file, folder / "otherKey").HasKey("password"));
    EXPECT_TRUE(fs::exists(folder / "file.damaged"));
}

TEST_F(StorageTest, TheCrashLogWritesARepeatedFaultOnce)
{
    CrashLog log(file);
    for (const char* text : {"first", "first", "second"})
        log.Record(text);
    EXPECT_THAT(ReadFile(file), testing::MatchesRegex("[-0-9T:Z]+ first\n[-0-9T:Z]+ second\n"));
}

} // namespace
} // namespace cb
