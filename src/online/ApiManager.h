// The client of the REST API: runs each request as a task, and holds the tokens and the gamedata's state.
#pragma once

#include "core/Manager.h"
#include "engine/scene/Task.h"
#include "gamelink/GameToken.h"
#include "online/gamedata/GamedataLoader.h"
#include "online/rest/ApiToken.h"
#include "playerdata/api/RequestSender.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace cb {

struct HttpResponse;
struct RequestDefinition;

class ApiManager : public Manager, public RequestSender {
public:
    ApiManager();

    void Init() override;
    void ApplicationPause(bool a_paused) override;

    // RequestAPI(EApiRequest::UpdateHand, {"0"}, {{"cards", json}}); EApiRequest.h lists what each kind takes.
    bool RequestAPI(EApiRequest a_kind, ApiPath a_path = {}, ApiFields a_fields = {}) override;
    bool RequestAPIDelayed(EApiRequest a_kind, double a_delay, ApiPath a_path = {}, ApiFields a_fields = {});
    void RequestApiIfNeverReceived(EApiRequest a_kind, ApiPath a_path = {}, ApiFields a_fields = {}) override;
    void ResetSuccessfullRequestTracker() { m_successfullRequests.clear(); }

    // From the call until the callback is about to run, the waits for a token and for the gamedata included.
    bool IsInFlight(EApiRequest a_kind) const { return m_inFlight.contains(a_kind); }
    bool IsIdle() const { return m_inFlight.empty(); }

    // Asks for the whole state of the player. It follows every new token.
    void SyncAllData();

    bool HasValidApiToken() const { return apiToken && apiToken->IsValid(); }
    bool IsRetrievingApiToken() const;
    void RetrieveApiToken();
    // With the stored credentials, and the games service's token when one is given.
    void SendApiTokenRequest(const std::string& a_googleToken = {});
    void RevokeApiToken() { apiToken.reset(); }

    // Hands what came back, or nothing, to the request's callback; a_tokenSent is the token that went with it. Every
    // answer comes in here.
    void Conclude(const RequestDefinition& a_definition, ApiPath a_path, ApiFields a_fields,
                  const HttpResponse* a_response, const std::string& a_tokenSent);

    // A failure leaves no game token.
    bool ParseGameToken(std::string_view a_text, bool a_isSpectator);

    std::optional<ApiToken> apiToken;
    std::optional<GameToken> gameToken;
    bool isSpectatorToken = false;
    GamedataLoader gamedata{*this};

private:
    Task RequestAPIRoutine(const RequestDefinition& a_definition, double a_delay, ApiPath a_path, ApiFields a_fields);
    std::multiset<EApiRequest> m_inFlight;
    std::set<EApiRequest> m_successfullRequests;
};

// Core::Instance().apiManager
ApiManager& Api();

} // namespace cb
