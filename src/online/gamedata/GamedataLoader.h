// Gets each kind of gamedata from its cache file, or from the server when its hash has changed.
#pragma once

#include "playerdata/api/EApiRequest.h"

#include <set>
#include <string>
#include <vector>

namespace cb {

class ApiAnswer;
class ApiManager;

class GamedataLoader {
public:
    explicit GamedataLoader(ApiManager& a_api) : m_api(a_api) {}

    bool HashesRetrieved() const { return m_hashesRetrieved; }
    bool IsLoaded() const { return m_hashesRetrieved && m_missing.empty(); }
    // The kinds that are missing and not on their way.
    std::vector<EApiRequest> GetMissingGamedata() const;
    // Back to nothing loaded; the cache files stay.
    void ClearGamedata();

    void OnHashesAnswer(const ApiAnswer& a_answer);
    void OnKindAnswer(const ApiAnswer& a_answer);

    // The cached document of a kind, whatever its hash; empty when there is none. A change of language reads the
    // texts again from here.
    static std::string CachedDocument(EApiRequest a_kind);
    static void ClearApiRequestCache(EApiRequest a_kind);

private:
    void AnnounceIfLoaded() const;

    ApiManager& m_api;
    bool m_hashesRetrieved = false;
    std::set<EApiRequest> m_missing;
};

} // namespace cb
