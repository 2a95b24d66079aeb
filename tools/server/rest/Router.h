// The table of REST operations.
#pragma once

#include "tools/server/rest/Call.h"

namespace cb::server {

enum class EAccess { Token, Open };

struct Route {
    std::string operation;
    std::string method;
    std::vector<std::string> pattern;
    // Text is answered as it stands, null as an empty body, anything else as JSON.
    std::function<Value(Call&)> handler;
    EAccess access = EAccess::Token;
};

class Router {
public:
    struct Match {
        const Route* route = nullptr;
        std::vector<std::string> parameters;
    };

    // Holds every operation.
    Router();

    // The line is a method and a path, as in "GET /v*/user/{}/info": "{}" is a parameter, and "v*" any version.
    void Add(std::string a_operation, std::string_view a_line, std::function<Value(Call&)> a_handler,
             EAccess a_access = EAccess::Token);

    // Of several routes that fit, the one with the fewest parameters.
    Match Find(const Request& a_request) const;
    bool Has(std::string_view a_operation) const;

private:
    std::vector<Route> m_routes;
};

// One for each file of this folder.
void AddAccountRoutes(Router& a_router);
void AddCalendarRoutes(Router& a_router);
void AddChestRoutes(Router& a_router);
void AddClanRoutes(Router& a_router);
void AddClanMemberRoutes(Router& a_router);
void AddCollectionRoutes(Router& a_router);
void AddGamedataRoutes(Router& a_router);
void AddGroupRoutes(Router& a_router);
void AddLeaderboardRoutes(Router& a_router);
void AddMatchRoutes(Router& a_router);
void AddProfileRoutes(Router& a_router);
void AddRewardRoutes(Router& a_router);
void AddShopRoutes(Router& a_router);
void AddStoryRoutes(Router& a_router);
void AddTimelineRoutes(Router& a_router);

} // namespace cb::server
