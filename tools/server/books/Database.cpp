/*
 * Stores documents in a single table, with each statement going through Execute, which binds,
 * steps and throws on failure. The first write opens a transaction that spans later calls until
 * Commit or RollBack.
 */
#include "tools/server/books/Database.h"

#include <sqlite3.h>

namespace cb::server {

Database::Database(const std::filesystem::path& a_file) : m_connection(nullptr, sqlite3_close), m_fileName(a_file)
{
    sqlite3* connection = nullptr;
    // SQLite normally gives a handle even when opening fails, and it must be closed all the same.
    // The failure then surfaces in the first Execute.
    sqlite3_open(a_file.c_str(), &connection);
    m_connection.reset(connection);

    // The server works from its own copy in memory, so a second one on the same file would undo its changes.
    Execute("PRAGMA locking_mode = EXCLUSIVE");
    // Comes after the exclusive mode, so that the lock is taken on entering WAL and held until the
    // connection closes.
    Execute("PRAGMA journal_mode = WAL");
    // With WAL, a power cut may lose the latest commits but does not corrupt the file.
    Execute("PRAGMA synchronous = NORMAL");
    Execute("CREATE TABLE IF NOT EXISTS documents (kind TEXT, id TEXT, document TEXT, PRIMARY KEY (kind, id))");
}

std::vector<std::string> Database::All(std::string_view a_kind)
{
    return Execute("SELECT document FROM documents WHERE kind = ? ORDER BY rowid", {a_kind});
}

bool Database::Has(std::string_view a_kind, std::string_view a_id)
{
    return !Execute("SELECT id FROM documents WHERE kind = ? AND id = ?", {a_kind, a_id}).empty();
}

void Database::Put(std::string_view a_kind, std::string_view a_id, std::string_view a_document)
{
    BeginIfNeeded();
    // An update keeps the row's rowid, and with it the document's place in All.
    Execute("INSERT INTO documents VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET document = excluded.document",
            {a_kind, a_id, a_document});
}

void Database::Erase(std::string_view a_kind, std::string_view a_id)
{
    BeginIfNeeded();
    Execute("DELETE FROM documents WHERE kind = ? AND id = ?", {a_kind, a_id});
}

void Database::BeginIfNeeded()
{
    // Autocommit is on exactly while no transaction is open, so the second and later writes join
    // the first one's.
    if (sqlite3_get_autocommit(m_connection.get()))
        Execute("BEGIN");
}

void Database::Commit()
{
    // COMMIT without a transaction is an error, so a round that wrote nothing skips it.
    if (!sqlite3_get_autocommit(m_connection.get()))
        Execute("COMMIT");
}

void Database::RollBack()
{
    // SQLite may already have rolled back by itself after some errors.
    if (!sqlite3_get_autocommit(m_connection.get()))
        Execute("ROLLBACK");
}

std::vector<std::string> Database::Execute(const char* a_statement, std::initializer_list<std::string_view> a_values)
{
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(m_connection.get(), a_statement, -1, &statement, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    std::vector<std::string> rows;
    if (result == SQLITE_OK) {
        // Positions count from 1. SQLITE_STATIC makes no copy, so the values must outlive the
        // stepping below, which the caller's arguments do.
        for (int position = 1; const std::string_view value : a_values)
            sqlite3_bind_text64(statement, position++, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
            const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, 0));
            rows.emplace_back(text, text + sqlite3_column_bytes(statement, 0));
        }
    }
    // Failures of both preparing and stepping arrive here.
    if (result == SQLITE_BUSY)
        throw std::runtime_error(m_fileName + " is in use by another server");
    if (result != SQLITE_DONE)
        throw std::runtime_error(fmt::format("{}: {}", m_fileName, sqlite3_errmsg(m_connection.get())));
    return rows;
}

} // namespace cb::server
