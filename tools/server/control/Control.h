// The commands by which tests arrange and inspect the server. docs/server.md lists them.
#pragma once

#include "tools/server/control/Traffic.h"
#include "tools/server/rest/Router.h"

namespace cb::server {

// Holds no account state of its own: handlers read and change the services, and only the recorded
// requests and planned faults live here. The handlers share one signature because Execute calls
// them through a single table.
class Control {
public:
    Control(Services& a_services, const Router& a_router) : m_services(a_services), m_router(a_router) {}

    // Throws for a command that is unknown or cannot be carried out.
    Value Execute(const std::string& a_command, const Value& a_arguments);

    // Public because both sides use it: the commands read the records and plan faults, while
    // Record and TakeFault are left to whoever holds this object.
    Traffic traffic;

private:
    Value ArrangeAccount(const Value& a_arguments);
    Value ReadBooks(const Value& a_arguments);
    Value DeleteAccount(const Value& a_arguments);
    Value HoldRewards(const Value& a_arguments);
    Value StartMatch(const Value& a_arguments);
    Value WatchMatch(const Value& a_arguments);
    Value SettleMatch(const Value& a_arguments);
    Value AdvanceClock(const Value& a_arguments);
    Value ListRequests(const Value& a_arguments);
    Value ForgetRequests(const Value& a_arguments);
    Value AddFault(const Value& a_arguments);
    Value ClearFaults(const Value& a_arguments);
    Value PlanMaintenance(const Value& a_arguments);
    Value RevokeTokens(const Value& a_arguments);
    Value Configure(const Value& a_arguments);
    Value TouchGamedata(const Value& a_arguments);
    Value Notify(const Value& a_arguments);
    Value DropNotifier(const Value& a_arguments);

    // Null when nothing fits, which Execute and ArrangeAccount rely on; PlayerOf treats the same
    // case as an error.
    const Account* FindAccount(const Value& a_arguments) const;
    Player PlayerOf(const Value& a_arguments);
    RequestFilter FilterOf(const Value& a_arguments) const;
    std::string OnlineGuidOf(const Value& a_account);
    MatchOrder OrderOf(const Value& a_arguments) const;

    // Both are references, so the services and the router must outlive this object.
    Services& m_services;
    const Router& m_router;
};

} // namespace cb::server
