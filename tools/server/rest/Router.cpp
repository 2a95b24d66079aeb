/*
 * Keeps the REST operations in one flat list and finds the one that fits a request. The
 * constructor hands the router to a function for each area, and these fill the list through Add.
 * Find then compares the request with each route, part by part, and returns a pointer into the
 * list with the captured parameters. Adding a route may move the list, so a Match must not be kept
 * across a call to Add.
 */
#include "tools/server/rest/Router.h"

namespace cb::server {

namespace {

// An empty list means that the route fits and has no parameters; nullopt means that it does not
// fit.
std::optional<std::vector<std::string>> ParametersOf(const Route& a_route, const Request& a_request)
{
    if (a_route.method != a_request.method || a_route.pattern.size() != a_request.parts.size())
        return std::nullopt;

    std::vector<std::string> parameters;
    for (size_t at = 0; at < a_route.pattern.size(); ++at) {
        const std::string& wanted = a_route.pattern[at];
        const std::string& part = a_request.parts[at];
        if (wanted == "{}")
            parameters.push_back(part);
        else if (wanted == "v*" ? !part.starts_with('v') : wanted != part)
            return std::nullopt;
    }
    return parameters;
}

} // namespace

Router::Router()
{
    for (const auto add : {AddAccountRoutes, AddCalendarRoutes, AddChestRoutes, AddClanRoutes, AddClanMemberRoutes,
                           AddCollectionRoutes, AddGamedataRoutes, AddGroupRoutes, AddLeaderboardRoutes, AddMatchRoutes,
                           AddProfileRoutes, AddRewardRoutes, AddShopRoutes, AddStoryRoutes, AddTimelineRoutes})
        add(*this);
}

void Router::Add(std::string a_operation, std::string_view a_line, std::function<Value(Call&)> a_handler,
                 EAccess a_access)
{
    const size_t space = a_line.find(' ');
    // The pattern is split by the parser for requests, so both sides have comparable parts.
    const Request model = Request::Parse(std::string(a_line.substr(0, space)), a_line.substr(space + 1), {}, {});
    m_routes.push_back({std::move(a_operation), model.method, model.parts, std::move(a_handler), a_access});
}

Router::Match Router::Find(const Request& a_request) const
{
    Match best;
    for (const Route& route : m_routes) {
        auto parameters = ParametersOf(route, a_request);
        // The comparison is strict, so among routes with equally many parameters the one added
        // first wins.
        if (parameters && (!best.route || parameters->size() < best.parameters.size()))
            best = {&route, std::move(*parameters)};
    }
    return best;
}

bool Router::Has(std::string_view a_operation) const
{
    return std::ranges::find(m_routes, a_operation, &Route::operation) != m_routes.end();
}

} // namespace cb::server
