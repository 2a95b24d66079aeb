// The records of one kind, kept in memory under their guids and written back when they have changed.
#pragma once

#include "engine/base/Json.h"
#include "tools/server/books/Database.h"

#include <map>
#include <ranges>

namespace cb::server {

// Reads its whole kind from the database once and then answers from memory. Edit, Add and Remove
// first let Remember note the record's earlier state; Save compares against those notes to write
// or erase, and Restore puts them back. Save does not commit, which is left to Books::Transact.
template <class Record>
class Table {
public:
    Table(Database& a_database, std::string a_kind) : m_database(a_database), m_kind(std::move(a_kind))
    {
        for (const std::string& document : m_database.All(m_kind)) {
            Record record = FromJson<Record>(document);
            m_records[record.guid] = record;
        }
    }

    // Runs in the order of the guids, not of arrival.
    auto All() const { return std::views::values(m_records); }

    const Record* Find(const std::string& a_guid) const
    {
        const auto found = m_records.find(a_guid);
        return found == m_records.end() ? nullptr : &found->second;
    }

    // The record, to be changed before the next Save or Restore.
    Record* Edit(const std::string& a_guid)
    {
        if (!Find(a_guid))
            return nullptr;
        Remember(a_guid);
        return &m_records.at(a_guid);
    }

    // Replaces a record of the same guid. The result may be changed further until the next Save.
    Record& Add(const Record& a_record)
    {
        Remember(a_record.guid);
        return m_records[a_record.guid] = a_record;
    }

    // Taken by value, since the caller may pass the guid of the very record that is erased.
    void Remove(std::string a_guid)
    {
        Remember(a_guid);
        m_records.erase(a_guid);
    }

    void Save()
    {
        // The exchange empties the notes, so the next round starts afresh.
        for (const auto& [guid, before] : std::exchange(m_before, {})) {
            if (const Record* record = Find(guid); !record)
                m_database.Erase(m_kind, guid);
            else if (const std::string document = ToJson(*record); !before || document != ToJson(*before))
                m_database.Put(m_kind, guid, document);
        }
    }

    // Undoes the changes since the last Save.
    void Restore()
    {
        for (const auto& [guid, before] : std::exchange(m_before, {})) {
            if (before)
                m_records[guid] = *before;
            else
                m_records.erase(guid);
        }
    }

private:
    void Remember(const std::string& a_guid)
    {
        const Record* record = Find(a_guid);
        // Only the first state in a round is kept, so several edits are undone together. An empty
        // one means the record did not exist, and Restore then erases it.
        if (!m_before.contains(a_guid))
            m_before[a_guid] = record ? std::optional(*record) : std::nullopt;
    }

    Database& m_database;
    std::string m_kind;
    std::map<std::string, Record> m_records;
    std::map<std::string, std::optional<Record>> m_before;
};

} // namespace cb::server
