// Outlines of the server's colliders, which the overlay's switch shows or hides all together.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace cb {

class LineRenderer;

class ServerColliders : public Component {
public:
    static constexpr std::string_view kUpdateEvent = "UpdateServerColliders";

    static void Describe(Type<ServerColliders>& a_type);

    // Follows `display`.
    void UpdateServerColliders();

    std::vector<Ref<LineRenderer>> drawColliders;

    // Shared by every instance, for the whole run.
    static inline bool display = false;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace cb
