/*
 * Keeps numbers and texts in a map that is loaded once and saved as JSON. Each change goes through
 * Modify, which marks the map unsaved and wakes the writer thread. Save copies the entries under
 * one lock and writes them under another, so a setter waits for the copy at most and not for the
 * disk.
 */
#include "engine/storage/Preferences.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <cmath>
#include <limits>

namespace cb {

Preferences::Preferences(std::filesystem::path a_file) : m_file(std::move(a_file))
{
    // Load fills the map without a lock, so it has to finish before the writer starts.
    Load();
    m_writer = std::jthread([this](std::stop_token a_stop) { SaveInBackground(a_stop); });
}

Preferences::~Preferences()
{
    // The stop request also wakes a writer that is waiting. The Save after the join picks up what
    // an earlier write failed to store.
    m_writer.request_stop();
    m_writer.join();
    Save();
}

template <class T>
const T* Preferences::Find(std::string_view a_key) const
{
    const auto entry = m_entries.find(a_key);
    return entry == m_entries.end() ? nullptr : std::get_if<T>(&entry->second);
}

int Preferences::GetInt(std::string_view a_key, int a_default) const
{
    using Limits = std::numeric_limits<int>;
    const double* number = Find<double>(a_key);
    // The range is checked first because casting a double that does not fit an int is undefined. A
    // stored 2.7 gives 2, while 1e10 gives the default.
    return number && *number >= Limits::min() && *number <= Limits::max() ? static_cast<int>(*number) : a_default;
}

float Preferences::GetFloat(std::string_view a_key, float a_default) const
{
    const double* number = Find<double>(a_key);
    return number && std::abs(*number) <= std::numeric_limits<float>::max() ? static_cast<float>(*number) : a_default;
}

std::string Preferences::GetString(std::string_view a_key, std::string_view a_default) const
{
    const std::string* text = Find<std::string>(a_key);
    return text ? *text : std::string(a_default);
}

bool Preferences::HasKey(std::string_view a_key) const
{
    return m_entries.contains(a_key);
}

template <class Change>
void Preferences::Modify(Change a_change)
{
    const std::scoped_lock lock(m_entriesLock);
    a_change();
    // Two flags, as Save may run on either thread: m_unsaved is cleared by the Save that takes the
    // copy, m_writerHasWork by the writer alone. After a direct Save the writer still wakes, and
    // finds nothing to write.
    m_unsaved = m_writerHasWork = true;
    m_changed.notify_one();
}

void Preferences::Set(std::string_view a_key, Entry a_entry)
{
    const auto known = m_entries.find(a_key);
    // Setting the value that is already held causes no write.
    if (known == m_entries.end() || known->second != a_entry)
        Modify([&] { m_entries.insert_or_assign(std::string(a_key), std::move(a_entry)); });
}

void Preferences::SetInt(std::string_view a_key, int a_value)
{
    Set(a_key, static_cast<double>(a_value));
}

void Preferences::SetFloat(std::string_view a_key, float a_value)
{
    // JSON has no way to write the other values.
    Set(a_key, std::isfinite(a_value) ? a_value : 0.0);
}

void Preferences::SetString(std::string_view a_key, std::string_view a_value)
{
    Set(a_key, std::string(a_value));
}

void Preferences::DeleteKey(std::string_view a_key)
{
    if (HasKey(a_key))
        Modify([&] { m_entries.erase(m_entries.find(a_key)); });
}

void Preferences::DeleteAll()
{
    Modify([this] { m_entries.clear(); });
}

bool Preferences::Save()
{
    const std::scoped_lock fileLock(m_fileLock);
    Value document = Value::MakeObject();
    {
        const std::scoped_lock lock(m_entriesLock);
        // With m_fileLock held no other write is under way, and a failed one has set the flag
        // again, so a clear flag means the file is up to date.
        if (!std::exchange(m_unsaved, false))
            return true;
        for (const auto& [key, entry] : m_entries)
            document.AsObject().emplace_back(key, std::visit([](const auto& a_held) { return Value(a_held); }, entry));
    }

    if (Guarded("Preferences", [&] { WriteFileAtomically(m_file, WriteJson(document, EJsonLayout::Indented)); }))
        return true;
    // The next change, or the end of the run, tries again.
    const std::scoped_lock lock(m_entriesLock);
    // m_writerHasWork stays as it is; setting it here would make the writer retry a failing disk
    // without pause.
    m_unsaved = true;
    return false;
}

void Preferences::Load()
{
    const std::optional<std::string> text = ReadFileIfPresent(m_file);
    if (!text)
        return;
    try {
        const Value document = ParseJson(*text);
        for (const auto& [key, value] : document.AsObject())
            m_entries[key] = value.IsString() ? Entry(value.AsString()) : Entry(value.AsReal());
    } catch (const DataError& error) {
        Log(ELogLevel::Warning, "Preferences", error.what());
        // Drops the entries that were read before the error, so that no half-loaded set remains.
        m_entries.clear();
        SetFileAside(m_file);
    }
}

void Preferences::SaveInBackground(std::stop_token a_stop)
{
    std::unique_lock lock(m_entriesLock);
    // Once a stop is requested the wait returns the flag without blocking: pending work gets one
    // more Save, then the loop ends.
    while (m_changed.wait(lock, a_stop, [this] { return std::exchange(m_writerHasWork, false); })) {
        // Save locks m_entriesLock itself, and a std::mutex cannot be locked twice by one thread.
        lock.unlock();
        Save();
        lock.lock();
    }
}

} // namespace cb
