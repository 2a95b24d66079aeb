// What a match tells the developer overlay, which it does not depend on and which may be absent.
#pragma once

#include "gamelink/protocol/DebugMessages.h"

namespace cb {

// Implemented by "VersionPanel".
class ServerVersionView {
public:
    virtual ~ServerVersionView() = default;

    virtual void SetServerVersion(const std::string& a_version) = 0;
};

// Implemented by EManager::Debug.
class MatchDebugView {
public:
    virtual ~MatchDebugView() = default;

    // The match's panels are loaded: the overlay takes "DebugPanel" and switches its debug mode off.
    virtual void OnMatchEntered() = 0;

    // Each drawing replaces the one before. A grid comes whole, and has no more tiles than the message carries.
    virtual void DrawPathfindingGrid(const stc_DebugDrawPathfindingGridResponse& a_grid) = 0;
    virtual void DrawPath(const stc_DebugPathfindingUpdate::PathData& a_path) = 0;
};

} // namespace cb
