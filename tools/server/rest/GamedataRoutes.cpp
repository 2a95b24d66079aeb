// The gamedata that clients download.
#include "tools/server/rest/Router.h"

namespace cb::server {

namespace {

Value RetrieveGamedataHashes(Call& a_call)
{
    // These are the hashes that the documents are sent with, so a client can tell whether its copy
    // is current without downloading the text.
    Value hashes;
    for (const auto& [kind, document] : a_call.services.gamedata.Documents())
        hashes.Set(kind, document.hash);
    return hashes;
}

void AddKind(Router& a_router, const std::string& a_name)
{
    // The folded name is both the end of the path and the key of the document: "MatchCriterias" is
    // served under matchcriterias.
    const std::string kind = Folded(a_name);
    // The lambda keeps its own copy of kind, because it runs long after AddKind has returned.
    a_router.Add("RetrieveGamedata" + a_name, "GET /v*/gamedata/" + kind, [kind](Call& a_call) {
        const PublishedGamedata::Document& document = a_call.services.gamedata.Documents().at(kind);
        return Value::MakeObject({{"hash", document.hash}, {"data", document.text}});
    });
}

} // namespace

void AddGamedataRoutes(Router& a_router)
{
    a_router.Add("RetrieveGamedataHashes", "GET /v*/gamedata", RetrieveGamedataHashes);
    // Each name, once folded, must be a key of Documents, or its route throws at the first
    // request.
    for (const char* name : {"Ads", "Boosters", "Cards", "Chests", "Gamemodes", "Leagues", "Levels", "Localization",
                             "MatchCriterias", "Matches", "Story"})
        AddKind(a_router, name);
}

} // namespace cb::server
