/*
 * Decides for each kind of gamedata whether the cached copy still matches the hash that the server
 * reports, and downloads the kinds that don't. The answer with the hashes comes first: it fills
 * the set of missing kinds and requests them. Each kind's own answer then takes that kind out of
 * the set and rewrites its file. The data counts as loaded once the hashes have come and the set
 * is empty, which is checked after both sorts of answer and announced by an event.
 */
#include "online/gamedata/GamedataLoader.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/Logger.h"
#include "core/utility/SaveUtility.h"
#include "engine/base/Lists.h"
#include "online/ApiManager.h"
#include "online/gamedata/GamedataKinds.h"
#include "online/rest/ApiAnswer.h"
#include "online/rest/RequestTable.h"

#include <fmt/format.h>

namespace cb {
namespace {

constexpr char kLogTag[] = "ApiManager";

// Both the answer for a kind and its cache file.
struct Gamedata {
    std::string hash;
    std::string data; // The kind's own JSON text.

    void Fields(auto& a_json)
    {
        a_json("hash", hash);
        a_json("data", data);
    }
};

std::string_view NameOf(EApiRequest a_kind)
{
    return Require(GetRequestDefinition(a_kind)).name;
}

std::string FileOf(EApiRequest a_kind)
{
    return fmt::format("{}.dat", NameOf(a_kind));
}

// A file that can't be read gives an empty record instead of an exception. a_hash only goes into
// the log line; comparing hashes is left to the caller.
Gamedata ReadCache(EApiRequest a_kind, std::string_view a_hash = {})
{
    try {
        return SaveUtility::LoadJSON<Gamedata>(FileOf(a_kind));
    } catch (const std::exception&) {
        Logger::Log(fmt::format("GetApiRequestCache failed ! ({} / {})", NameOf(a_kind), a_hash), kLogTag);
        return {};
    }
}

// Without its file a kind is only downloaded again at the next start.
void WriteCache(EApiRequest a_kind, const Gamedata& a_gamedata)
{
    try {
        SaveUtility::SaveJSON(a_gamedata, FileOf(a_kind));
    } catch (const std::exception&) {
        Logger::LogError(fmt::format("SetApiRequestCache failed ! ({} / {})", NameOf(a_kind), a_gamedata.hash),
                         kLogTag);
    }
}

} // namespace

std::vector<EApiRequest> GamedataLoader::GetMissingGamedata() const
{
    std::vector<EApiRequest> kinds;
    for (const EApiRequest kind : m_missing)
        if (!m_api.IsInFlight(kind))
            kinds.push_back(kind);
    return kinds;
}

void GamedataLoader::ClearGamedata()
{
    // The flag has to fall along with the set, because an empty set with the flag still up would
    // read as loaded.
    m_hashesRetrieved = false;
    m_missing.clear();
}

void GamedataLoader::OnHashesAnswer(const ApiAnswer& a_answer)
{
    const auto hashes = a_answer.Read<std::map<std::string, Value>>();
    if (!hashes)
        return;
    for (const GamedataKind& kind : GamedataKinds()) {
        const auto hash = hashes->find(std::string(kind.hashField));
        const Gamedata cached =
            ReadCache(kind.request, hash != hashes->end() && hash->second.IsString() ? hash->second.AsString() : "");
        // Processing comes last, so data with an outdated hash never reaches the kind. If the
        // server says "a1" and the file holds "a1", the cached data is processed; if the file
        // holds "b2", the server names no hash, or processing returns false, the kind is
        // requested.
        if (hash != hashes->end() && hash->second == Value(cached.hash) && kind.process(cached.data)) {
            m_missing.erase(kind.request);
        } else {
            m_missing.insert(kind.request);
            m_api.RequestAPI(kind.request);
        }
    }
    // Raised after the loop, when the set is complete, so that a first answer can't read as loaded
    // halfway through.
    m_hashesRetrieved = true;
    AnnounceIfLoaded();
}

// A kind that fails in any way stays missing, and the supervisor asks for it again at its own pace.
void GamedataLoader::OnKindAnswer(const ApiAnswer& a_answer)
{
    const auto kinds = GamedataKinds();
    const GamedataKind& kind = Require(FindBy(kinds, a_answer.Kind(), &GamedataKind::request));
    const auto gamedata = a_answer.Read<Gamedata>();
    if (!gamedata || gamedata->hash.empty() || !kind.process(gamedata->data))
        return;
    // Reached only after the data was processed, so a bad answer never overwrites the cache file.
    // A failed write is logged and doesn't hold up the announcement.
    m_missing.erase(kind.request);
    WriteCache(kind.request, *gamedata);
    AnnounceIfLoaded();
}

std::string GamedataLoader::CachedDocument(EApiRequest a_kind)
{
    return ReadCache(a_kind).data;
}

void GamedataLoader::ClearApiRequestCache(EApiRequest a_kind)
{
    try {
        SaveUtility::DeleteJSON(FileOf(a_kind));
    } catch (const std::exception&) {
        Logger::LogError(fmt::format("ClearApiRequestCache failed ! ({})", NameOf(a_kind)), kLogTag);
    }
}

void GamedataLoader::AnnounceIfLoaded() const
{
    if (IsLoaded())
        Core::Instance().eventManager->FireEvent("OnGamedataRetrieved", {.boolArg = true});
}

} // namespace cb
