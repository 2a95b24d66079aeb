// Tells the clients what happens on the field: events as they come, and at each tick whatever has changed.
#pragma once

#include "gamelink/protocol/EntityMessages.h"
#include "tools/server/battle/Fighter.h"
#include "tools/server/battle/Outbox.h"

namespace cb::server {

using Fighters = std::map<EntityId, Fighter>;

class WorldFeed {
public:
    // A visual's id is its position in a_visuals.
    WorldFeed(std::vector<std::string> a_visuals, Outbox& a_outbox);

    const std::vector<std::string>& Visuals() const { return m_visuals; }

    // What follows takes effect at this time.
    void SetTime(int64_t a_now) { m_now = a_now; }
    uint8_t TickIndex() const { return static_cast<uint8_t>(m_now / kTickDuration); }

    void HealthChanged(const Fighter& a_fighter, EDamageType a_cause, float a_angle);
    void ShotAt(const std::string& a_visual, int64_t a_duration, Vec2 a_from, const Fighter& a_target);
    void ShotTo(const std::string& a_visual, int64_t a_duration, Vec2 a_from, Vec2 a_to);
    void Effect(const std::string& a_visual, Vec2 a_position);
    void LastingEffect(const std::string& a_visual, Vec2 a_position, int64_t a_duration);
    void Shake(float a_force, Vec2 a_source);

    // Ends the tick: sends how the fighters differ from what the clients last heard.
    void Publish(const Fighters& a_fighters);

    // The field as last published, for a client that has none of it.
    void Recap(const Fighters& a_fighters, Outbox& a_outbox) const;

private:
    struct Look {
        Vec2 position;
        EEntityAnimationId animation;
        std::optional<int64_t> swingStartedAt;
        EAuraVisualFlags auras = EAuraVisualFlags::None;
        EntityId focus = 0;
        float pace = 1;
    };

    Look LookOf(const Fighter& a_fighter) const;
    uint16_t IdOf(const std::string& a_visual) const;
    void Introduce(const std::vector<const Fighter*>& a_fighters, Outbox& a_outbox) const;

    std::vector<std::string> m_visuals;
    Outbox& m_outbox;
    int64_t m_now = 0;
    std::map<EntityId, Look> m_published;
    std::vector<stc_HealthUpdate::HealthData> m_healthChanges;
};

} // namespace cb::server
