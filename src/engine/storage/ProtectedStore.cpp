/*
 * Keeps named texts in memory and writes them all as one encrypted JSON file after each change.
 * Load opens that file with the key from a second file; Save makes the key when there is none yet.
 * Data passes from map to JSON to sealed bytes, and back the same way.
 */
#include "engine/storage/ProtectedStore.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <sodium.h>

#include <vector>

namespace cb {
namespace {

using Bytes = std::vector<unsigned char>;

// A sealed file is a nonce, then the box.
constexpr size_t kOverhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;

Bytes ToBytes(std::string_view a_text)
{
    return {a_text.begin(), a_text.end()};
}

std::string ToText(const Bytes& a_bytes)
{
    return {a_bytes.begin(), a_bytes.end()};
}

// Writes the nonce into the first 24 bytes and the box behind it, so 10 plain bytes become 24 + 16
// + 10 = 50. The nonce is drawn anew each time because using one twice under the same key would
// reveal how the two texts relate.
Bytes Seal(const Bytes& a_plain, const Bytes& a_key)
{
    Bytes sealed(kOverhead + a_plain.size());
    randombytes_buf(sealed.data(), crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(&sealed[crypto_secretbox_NONCEBYTES], a_plain.data(), a_plain.size(), sealed.data(),
                          a_key.data());
    return sealed;
}

Bytes Open(const Bytes& a_sealed, const Bytes& a_key)
{
    // Checked before the subtraction below, which would wrap around for a short file, and before
    // libsodium reads a key of fixed length.
    if (a_sealed.size() <= kOverhead || a_key.size() != crypto_secretbox_KEYBYTES)
        throw DataError("the store or its key is cut short");
    Bytes plain(a_sealed.size() - kOverhead);
    // The box carries an authentication code, so a changed byte or a different key fails here
    // instead of giving garbled text.
    if (crypto_secretbox_open_easy(plain.data(), &a_sealed[crypto_secretbox_NONCEBYTES],
                                   a_sealed.size() - crypto_secretbox_NONCEBYTES, a_sealed.data(), a_key.data()) != 0)
        throw DataError("the store does not open under its key");
    return plain;
}

} // namespace

ProtectedStore::ProtectedStore(std::filesystem::path a_file, std::filesystem::path a_keyFile)
    : m_file(std::move(a_file)), m_keyFile(std::move(a_keyFile))
{
    // Has to come before any other libsodium call. It returns 1 when the library is already
    // running, so only a negative result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("the encryption library could not start");
    Load();
}

std::string ProtectedStore::GetString(std::string_view a_key, std::string_view a_default) const
{
    const auto entry = m_entries.find(a_key);
    return entry == m_entries.end() ? std::string(a_default) : entry->second;
}

void ProtectedStore::SetString(std::string_view a_key, std::string_view a_value)
{
    m_entries.insert_or_assign(std::string(a_key), std::string(a_value));
    Save();
}

void ProtectedStore::DeleteKey(std::string_view a_key)
{
    if (m_entries.erase(std::string(a_key)) > 0)
        Save();
}

void ProtectedStore::Load()
{
    const std::optional<std::string> sealed = ReadFileIfPresent(m_file);
    if (!sealed)
        return;
    try {
        // A missing key file gives an empty key, which Open rejects by its length; both files are
        // then set aside.
        m_key = ReadFileIfPresent(m_keyFile).value_or("");
        const Value document = ParseJson(ToText(Open(ToBytes(*sealed), ToBytes(m_key))));
        for (const auto& [key, value] : document.AsObject())
            m_entries[key] = value.AsString();
    } catch (const DataError& error) {
        Log(ELogLevel::Warning, "ProtectedStore", error.what());
        m_entries.clear();
        // An empty key tells the next Save to make a new one.
        m_key.clear();
        SetFileAside(m_file);
        SetFileAside(m_keyFile);
    }
}

void ProtectedStore::Save()
{
    if (m_key.empty()) {
        Bytes key(crypto_secretbox_KEYBYTES);
        crypto_secretbox_keygen(key.data());
        // The key reaches the disk before anything is sealed under it. If this write throws, m_key
        // is still empty and the next Save starts again with a new key.
        WriteFileAtomically(m_keyFile, ToText(key));
        m_key = ToText(key);
    }
    const Value document = Value::MakeObject({m_entries.begin(), m_entries.end()});
    WriteFileAtomically(m_file, ToText(Seal(ToBytes(WriteJson(document)), ToBytes(m_key))));
}

} // namespace cb
