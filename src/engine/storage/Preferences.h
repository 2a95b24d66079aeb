// Small values by name that outlive the run. A change is written by a background thread, off the frame's path.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <variant>

namespace cb {

class Preferences {
public:
    // A file that cannot be understood is set aside, and every key then has its default.
    explicit Preferences(std::filesystem::path a_file);
    // Writes what is still unsaved.
    ~Preferences();

    // A key that is absent, or that holds the other kind (number or text), gives the default.
    int GetInt(std::string_view a_key, int a_default = 0) const;
    float GetFloat(std::string_view a_key, float a_default = 0) const;
    std::string GetString(std::string_view a_key, std::string_view a_default = {}) const;
    bool HasKey(std::string_view a_key) const;

    void SetInt(std::string_view a_key, int a_value);
    void SetFloat(std::string_view a_key, float a_value);
    void SetString(std::string_view a_key, std::string_view a_value);
    void DeleteKey(std::string_view a_key);
    void DeleteAll();

    // Returns once every change is on the disk; false when the file could not be written.
    bool Save();

private:
    using Entry = std::variant<double, std::string>;

    template <class T>
    const T* Find(std::string_view a_key) const;
    void Set(std::string_view a_key, Entry a_entry);
    template <class Change>
    void Modify(Change a_change);
    void Load();
    void SaveInBackground(std::stop_token a_stop);

    const std::filesystem::path m_file;

    // Only the main thread changes the entries, so it reads them without the lock.
    std::mutex m_entriesLock;
    std::map<std::string, Entry, std::less<>> m_entries;
    bool m_unsaved = false;
    bool m_writerHasWork = false;
    std::condition_variable_any m_changed;

    // Held from taking a copy of the entries to the end of its write, so that an older copy never wins.
    std::mutex m_fileLock;
    std::jthread m_writer;
};

} // namespace cb
