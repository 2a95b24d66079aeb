/*
 * Sets up a client's environment, preferences and game, then drives that game frame by frame. Step
 * is the common path: it sleeps or hurries, plays a frame through PlayFrame and checks the log;
 * Pass and Await repeat it until a time or a condition is reached. BeginRequest supplies the
 * time-out and the allowed complaints that they go by. After Quit there is no game left, so no
 * frame or picture may be asked for.
 */
#include "tools/drive/client/Session.h"

#include "app/Game.h"
#include "app/Settings.h"
#include "core/Core.h"
#include "core/localization/LocalizationManager.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/ContentFolder.h"
#include "engine/base/Json.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Platform.h"
#include "engine/scene/NodeTemplate.h"
#include "engine/storage/Files.h"
#include "gamelink/ServerManager.h"
#include "tools/drive/script/Words.h"

namespace cb::drive {

namespace {

// Enough for any animation. A longer wait is for the server, whose time cannot be hurried.
constexpr double kHurryForRequest = 4;
constexpr double kHurryForStart = 15;

// On a machine too busy to play this many frames a second, time-outs stretch.
constexpr double kSlowestFrameRate = 30;

void StorePreferences(const StorageFolders& a_folders, const Value& a_preferences)
{
    // Written before the game is made, so that it starts with them in place.
    const Storage storage(a_folders);
    for (const auto& [key, value] : a_preferences.AsObject()) {
        if (value.IsNumber())
            Prefs().SetFloat(key, value.AsFloat());
        else
            Prefs().SetString(key, value.AsString());
    }
}

// In place of start-up, all content is opened from the disk.
void ShowScene(const std::string& a_name, ELanguage a_language)
{
    const std::filesystem::path bundles = PackedContentFolder() / kBundlesFolder;
    const BundleManifest manifest = BundleManifest::Parse(ReadFile(bundles / kManifestFile)).value();
    for (const BundleManifest::Entry& bundle : manifest.bundles)
        Assets().Open(bundle.name, ReadFile(bundles / bundle.name));
    Assets().Open("test", ReadFile(PackedContentFolder() / kTestBundleFile));
    LocalizationManager::Instance().LoadBuiltInLanguage(a_language);

    const auto scene = Assets().Load<NodeTemplate>(a_name);
    if (!scene)
        throw StepFailure("there is no template " + a_name);
    Stage::Current().LoadScene(*scene);
}

// With no server manager, or one without objects, the client counts as unlinked and its clock
// steps.
bool IsLinkedToGameServer()
{
    const ServerManager* link = Core::Instance().serverManager;
    return link && link->GetServerObjectCount() > 0;
}

} // namespace

Session::Session(const ClientSetup& a_setup) : m_shotsFolder(a_setup.shotsFolder), m_hurryLeft(kHurryForStart)
{
    // All of this comes before the game is made, so that its start-up already meets it.
    setenv("LANG", a_setup.deviceLanguage.c_str(), 1);
    unsetenv("LANGUAGE");
    setenv("ALSOFT_DRIVERS", "null", 1);
    Platform::SetUrlOpener([this](const std::string& a_url) {
        m_lastOpenedUrl = a_url;
        return true;
    });

    const StorageFolders folders = StorageFolders::Under(a_setup.dataFolder);
    StorePreferences(folders, a_setup.preferences);
    m_game = std::make_unique<Game>(
        m_clock, ParseSettings(a_setup.settings.IsNull() ? "{}" : WriteJson(a_setup.settings)), folders,
        WindowSettings{a_setup.name, {a_setup.width, a_setup.height}}, EDisplay::Headless);
    if (!a_setup.scene.empty())
        ShowScene(a_setup.scene, a_setup.deviceLanguage == "fr" ? ELanguage::French : ELanguage::English);
    PlayFrame();
}

Session::~Session()
{
    // The game goes first, while the log, the clock and the opener, which holds this session, are
    // still there for it.
    m_game.reset();
    Platform::SetUrlOpener({});
}

void Session::BeginRequest(const Request& a_request)
{
    m_request = a_request;
    // Raises what is left to at least 4 s and never lowers it: 11 s left from the start stay 11.
    m_hurryLeft = std::max(m_hurryLeft, kHurryForRequest);
}

double Session::TimeToNextFrame() const
{
    // A frame already overdue gives 0, not a negative wait.
    return std::max(m_frameStart + DriveClock::kFrameSeconds - m_machine.RealSeconds(), 0.0);
}

void Session::PlayFrame()
{
    m_frameStart = m_machine.RealSeconds();
    m_clock.BeginFrame(IsLinkedToGameServer() ? DriveClock::EMode::Live : DriveClock::EMode::Stepped);
    m_game->App().Step();
}

void Session::Step()
{
    // Only hurried frames use up the allowance, so 4 s cover about 240 of them. A link to a game
    // server or a busy HTTP client puts the pace back to real time.
    if (m_hurries && m_hurryLeft > 0 && !IsLinkedToGameServer() && Core::Instance().httpClient->IsIdle())
        m_hurryLeft -= DriveClock::kFrameSeconds;
    else
        std::this_thread::sleep_for(std::chrono::duration<double>(TimeToNextFrame()));
    PlayFrame();
    CheckLog();
}

void Session::Pass(double a_seconds)
{
    // The allowance covers the whole span, and the end is measured on the game's clock, so a long
    // pass can be over quickly.
    m_hurryLeft = std::max(m_hurryLeft, a_seconds);
    for (const double end = m_clock.RealSeconds() + a_seconds; m_clock.RealSeconds() < end;)
        Step();
}

void Session::Await(FunctionRef<Obstacle()> a_check)
{
    const double deadline = m_machine.RealSeconds() + m_request.timeout;
    for (int frames = 0;; ++frames) {
        // Checked before any frame, so a condition that holds already costs none.
        const Obstacle obstacle = a_check();
        if (!obstacle)
            return;
        // Both limits must be reached: with a time-out of 10 s, at least 300 frames are played,
        // however slowly they come.
        if (m_machine.RealSeconds() > deadline && frames >= m_request.timeout * kSlowestFrameRate)
            throw StepFailure(fmt::format("{}, after {} s", *obstacle, m_request.timeout));
        Step();
    }
}

void Session::Complain(const std::string& a_complaint) const
{
    const auto isAllowed = [&](const std::string& a_part) { return a_complaint.find(a_part) != std::string::npos; };
    if (std::ranges::none_of(m_request.allowed, isAllowed))
        throw StepFailure(a_complaint);
}

void Session::CheckLog()
{
    for (const std::string& complaint : m_log.TakeComplaints())
        Complain(complaint);
}

void Session::Quit()
{
    // What the game logs while closing is checked too.
    m_game.reset();
    CheckLog();
}

std::string Session::SaveShot(const std::string& a_name) const
{
    const std::filesystem::path file = std::filesystem::path(m_shotsFolder) / (a_name + ".png");
    WriteFileAtomically(file, m_game->App().Capture().ToPng());
    return file;
}

} // namespace cb::drive
