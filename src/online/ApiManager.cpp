/*
 * Runs each REST request as a task: the request is built from its definition and the current
 * hosts, waits for a token if its kind needs one, is sent, and ends in Conclude, which hands the
 * answer to the definition's callback. m_inFlight holds a kind from the call until just before
 * Conclude, and m_successfullRequests remembers the kinds that have succeeded, so that screens can
 * ask only for what is missing. A rate-limited request goes round again after a delay instead of
 * reaching its callback. The task only waits for a token and never asks for one; RetrieveApiToken
 * and SendApiTokenRequest do that.
 */
#include "online/ApiManager.h"

#include "core/Core.h"
#include "core/Logger.h"
#include "core/modes/ModeManager.h"
#include "core/startup/MaintenancePanel.h"
#include "engine/base/Format.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Url.h"
#include "engine/storage/Storage.h"
#include "online/account/AccountManager.h"
#include "online/rest/ApiAnswer.h"
#include "online/rest/RequestTable.h"
#include "playerdata/profile/ProfileManager.h"

#include <fmt/format.h>
#include <utility>

namespace cb {
namespace {

using ENeeds = RequestDefinition::ENeeds;

constexpr char kLogTag[] = "ApiManager";
constexpr int kMaxConnectionsPerHost = 2;
constexpr int32_t kDefaultRetryDelay = 1; // seconds

// Gives nothing when the path cannot be formatted or no hosts are set. The routine then fails the
// exchange itself, so the callback still runs.
std::optional<HttpRequest> BuildRequest(const RequestDefinition& a_definition, const ApiPath& a_path,
                                        const ApiFields& a_fields)
{
    const Core& core = Core::Instance();
    const auto path = a_definition.FormatPath(core.config.apiVersion, a_path);
    if (!path || !core.CurrentHosts())
        return std::nullopt;

    HttpRequest request{.method = a_definition.method, .url = core.CurrentHosts()->api + '/' + *path};
    for (const auto& [key, value] : a_fields)
        request.form.emplace_back(key, value);
    // A GET carries its fields in the URL. The exchange empties the form as it is read, so the
    // same fields do not go out a second time as a body.
    if (request.method == EHttpMethod::Get)
        request.url += '?' + EncodeFields(std::exchange(request.form, {}));
    return request;
}

// Every answer says whether a maintenance is planned, or under way.
void FollowMaintenance(const HttpResponse& a_response)
{
    MaintenancePanel& panel = *Core::Instance().maintenancePanel;
    const auto date = a_response.Header("date");
    const auto maintenanceAt = a_response.Header("x-maintenance-at");
    if (date && maintenanceAt)
        panel.SetMaintenanceTime(*date, *maintenanceAt);
    else
        panel.SetMaintenanceActive(false);
    // Has to follow the header check: a 503 without both headers has just switched the panel off,
    // and this switches it on again.
    if (a_response.status == 503 && a_response.body == "Maintenance")
        panel.SetMaintenanceActive(true);
}

} // namespace

ApiManager& Api()
{
    return *Core::Instance().apiManager;
}

ApiManager::ApiManager()
{
    // Set on construction, so the sender is already in place when Init runs.
    Core::Instance().requestSender = this;
}

void ApiManager::Init()
{
    Core& core = Core::Instance();
    core.httpClient->SetMaxConnectionsPerHost(kMaxConnectionsPerHost);
    core.modeManager->OnStoryStateRequested.Connect(
        *this, [this] { RequestAPI(EApiRequest::RetrievePlayerStoryProgression); });
}

void ApiManager::ApplicationPause(bool a_paused)
{
    // With the successes forgotten, RequestApiIfNeverReceived fetches everything anew after a
    // pause. Requests in flight are not touched.
    if (a_paused)
        ResetSuccessfullRequestTracker();
}

bool ApiManager::RequestAPI(EApiRequest a_kind, ApiPath a_path, ApiFields a_fields)
{
    return RequestAPIDelayed(a_kind, 0, std::move(a_path), std::move(a_fields));
}

// True means only that the task was started. False means that the kind has no definition or is a
// single-instance kind already in flight, and then no callback follows.
bool ApiManager::RequestAPIDelayed(EApiRequest a_kind, double a_delay, ApiPath a_path, ApiFields a_fields)
{
    const RequestDefinition* definition = GetRequestDefinition(a_kind);
    if (!definition)
        return false;
    if (definition->instances == RequestDefinition::EInstances::One && IsInFlight(a_kind)) {
        Logger::LogWarning(fmt::format("Can't send request \"{}\" twice at the same time", definition->name), kLogTag);
        return false;
    }
    // Entered before the task starts, so that a second call is refused even while this one sits
    // out its delay or waits for a token. Kinds that may run in parallel add one entry per
    // request, hence the multiset.
    m_inFlight.insert(a_kind);
    StartTask(*this, RequestAPIRoutine(*definition, a_delay, std::move(a_path), std::move(a_fields)));
    return true;
}

void ApiManager::RequestApiIfNeverReceived(EApiRequest a_kind, ApiPath a_path, ApiFields a_fields)
{
    if (m_successfullRequests.contains(a_kind))
        return;
    // Screens ask for a missing list on every refresh, so one in flight that would be refused is no cause for a
    // warning. A kind that may run twice at once is sent again.
    const RequestDefinition* definition = GetRequestDefinition(a_kind);
    if (definition && definition->instances == RequestDefinition::EInstances::One && IsInFlight(a_kind))
        return;
    RequestAPI(a_kind, std::move(a_path), std::move(a_fields));
}

// Path and fields are taken by value because a coroutine keeps only the reference of a reference
// parameter, and the caller's objects are gone after the first wait. The definition must therefore
// outlive the task.
Task ApiManager::RequestAPIRoutine(const RequestDefinition& a_definition, double a_delay, ApiPath a_path,
                                   ApiFields a_fields)
{
    // The delay comes first, so that the token cannot expire during it.
    if (a_delay > 0)
        co_await WaitRealSeconds(a_delay);

    // Built after the delay, so that a retry uses the host and API version in force now.
    std::optional<HttpRequest> request = BuildRequest(a_definition, a_path, a_fields);
    std::string token;
    if (request && a_definition.needs != ENeeds::Nothing) {
        // Checked once a frame with no time limit: until a valid token turns up, the kind stays in
        // flight and IsIdle stays false.
        while (!HasValidApiToken())
            co_await NextFrame();
        // Kept for Conclude, which compares it with the current token when a 401 comes back.
        token = apiToken->fullTokenData;
        request->headers.emplace_back("Authorization", "Bearer " + token);
    }
    const auto exchange =
        request ? Core::Instance().httpClient->Send(std::move(*request)) : HttpExchange::Failed("no address");

    // At least one frame passes: a callback never runs inside the call that asked for it.
    do
        co_await NextFrame();
    while (!exchange->IsDone() || (a_definition.needs == ENeeds::TokenAndGamedata && !gamedata.IsLoaded()));

    // Erasing by iterator removes one entry, so two parallel requests of a kind go from 2 to 1;
    // erasing by key would remove both. It must come before Conclude, or a retry after a 429 would
    // find its own entry and be refused if the kind is single-instance.
    m_inFlight.erase(m_inFlight.find(a_definition.kind));
    Conclude(a_definition, std::move(a_path), std::move(a_fields), exchange->Response(), token);
}

// Bodies hold passwords, tokens and keys, so none is logged here; a callback logs only one that it knows holds none.
void ApiManager::Conclude(const RequestDefinition& a_definition, ApiPath a_path, ApiFields a_fields,
                          const HttpResponse* a_response, const std::string& a_tokenSent)
{
    if (!a_response) {
        Logger::Log(fmt::format("ApiManager -> ({}) FAILED !!!", a_definition.name), kLogTag);
    } else if (a_response->status == 429) {
        // A header of "30" gives 30 seconds; a missing or unreadable one gives the default of 1.
        const int32_t delay =
            ParseInteger<int32_t>(a_response->Header("x-ratelimit-reset").value_or("")).value_or(kDefaultRetryDelay);
        Logger::Log(fmt::format("ApiManager -> ({} : code #429) (Retry in {}s)", a_definition.name, delay), kLogTag);
        // The same arguments go round again, with no limit on the attempts, and a token is picked
        // afresh. The return keeps the callback waiting for an answer other than 429.
        RequestAPIDelayed(a_definition.kind, delay, std::move(a_path), std::move(a_fields));
        return;
    } else {
        const char* format = a_response->IsSuccess() ? "ApiManager -> ({} : code #{})"
                                                     : "ApiManager -> ({} : <color=#FF0000>code #{}</color>)";
        Logger::Log(fmt::format(fmt::runtime(format), a_definition.name, a_response->status), kLogTag);
        // A late refusal of an old token says nothing of its successor.
        if (a_response->status == 401 && a_response->body == "InvalidToken" && apiToken &&
            apiToken->fullTokenData == a_tokenSent)
            RevokeApiToken();
        // Comes before the callback, which thus already finds its kind marked as received.
        if (a_response->IsSuccess())
            m_successfullRequests.insert(a_definition.kind);
        FollowMaintenance(*a_response);
    }
    a_definition.callback(ApiAnswer(a_definition.kind, std::move(a_path), std::move(a_fields), a_response));
}

// The calls only start tasks, so the answers may arrive in any order. Kinds that need the gamedata
// hold their callbacks back until it is loaded.
void ApiManager::SyncAllData()
{
    RequestAPI(EApiRequest::RetrieveGamedataHashes);
    RequestAPI(EApiRequest::RetrievePlayerCollections);
    RequestAPI(EApiRequest::RetrievePlayerTimelines);
    RequestAPI(EApiRequest::RetrievePlayerRewardCalendar);
    RequestAPI(EApiRequest::RetrievePlayerActiveHandIndex, {kMe});
    RequestAPI(EApiRequest::RetrieveGroupInfo);
    RequestAPI(EApiRequest::RetrieveShopProducts);
    RequestAPI(EApiRequest::RetrievePlayerStoryProgression);
    RequestAPI(EApiRequest::RetrievePlayerInfo, {kMe});
    RequestAPI(EApiRequest::RetrievePlayerResources);
    RequestAPI(EApiRequest::RetrieveAllMatchDetails);
}

bool ApiManager::IsRetrievingApiToken() const
{
    // The flag covers the time of the games service's sign-in, when no token request is out yet.
    return IsInFlight(EApiRequest::RetrieveApiToken) || Core::Instance().accountManager->tryToAuth;
}

void ApiManager::RetrieveApiToken()
{
    Core& core = Core::Instance();
    if (core.appState != Core::EAppState::Running || IsRetrievingApiToken())
        return;
    // Both ways lead to SendApiTokenRequest: the first sends the games service's token along, or
    // falls back to the stored credentials alone when the sign-in yields none.
    if (core.accountManager->PrefersStoreAccount())
        core.accountManager->AuthWithAccount(AccountManager::EStep::Continue);
    else
        SendApiTokenRequest();
}

void ApiManager::SendApiTokenRequest(const std::string& a_googleToken)
{
    ApiFields fields{{"guid", Self().Guid()}, {"password", Self().Password()}};
    if (!a_googleToken.empty())
        fields.insert(fields.begin(), {"googleToken", a_googleToken});
    RequestAPI(EApiRequest::RetrieveApiToken, {}, std::move(fields));
}

bool ApiManager::ParseGameToken(std::string_view a_text, bool a_isSpectator)
{
    gameToken = GameToken::Parse(a_text);
    // Unchanged after a failure, so it means something only while gameToken is set.
    if (gameToken)
        isSpectatorToken = a_isSpectator;
    return gameToken.has_value();
}

} // namespace cb
