// JSON documents in an SQLite file, each under a kind and an id.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;

namespace cb::server {

class Database {
public:
    // Throws when the file cannot be opened, or another server has it open.
    explicit Database(const std::filesystem::path& a_file);

    // In the order in which they were first stored.
    std::vector<std::string> All(std::string_view a_kind);
    bool Has(std::string_view a_kind, std::string_view a_id);
    void Put(std::string_view a_kind, std::string_view a_id, std::string_view a_document);
    void Erase(std::string_view a_kind, std::string_view a_id);

    // The changes since the last of these two calls are kept, or dropped, as one.
    void Commit();
    void RollBack();

private:
    void BeginIfNeeded();
    // Gives the first column of each row.
    std::vector<std::string> Execute(const char* a_statement, std::initializer_list<std::string_view> a_values = {});

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
    std::string m_fileName;
};

} // namespace cb::server
