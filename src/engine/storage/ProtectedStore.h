// Credentials by name, sealed under a random key that is made on first use. Only the user can read either file.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace cb {

class ProtectedStore {
public:
    // A store that does not open under its key is set aside, and this one starts empty.
    ProtectedStore(std::filesystem::path a_file, std::filesystem::path a_keyFile);

    std::string GetString(std::string_view a_key, std::string_view a_default = {}) const;
    bool HasKey(std::string_view a_key) const { return m_entries.contains(a_key); }

    // A change is on the disk when these return. They throw when it could not be written; it then lasts for this run.
    void SetString(std::string_view a_key, std::string_view a_value);
    void DeleteKey(std::string_view a_key);

private:
    void Load();
    void Save();

    const std::filesystem::path m_file;
    const std::filesystem::path m_keyFile;
    std::string m_key;
    std::map<std::string, std::string, std::less<>> m_entries;
};

} // namespace cb
