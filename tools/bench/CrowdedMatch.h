// The real game without a server: a map, the whole HUD, and a crowd of wounded units that never stop walking.
#pragma once

#include "app/Game.h"
#include "engine/base/Clock.h"
#include "engine/storage/TemporaryFolder.h"

namespace cb {
class Entity;
}

namespace cb::bench {

class CrowdedMatch : public Object {
public:
    explicit CrowdedMatch(int a_unitCount);

    // All that a frame does before the graphics calls. Every third one also gives each unit a movement sample.
    void PlayFrame();
    const DrawList& Drawn() const { return m_drawList; }

private:
    struct Walker {
        Ref<Entity> unit;
        Vec2 home;
        Vec2 way; // From home: it turns a little with each sample.
    };

    void SeatPlayers();
    void BuildWorld();
    void ShowHud();
    void AddWalker();
    void SendSamples();

    ManualClock m_clock;
    TemporaryFolder m_dataFolder;
    Game m_game;
    SceneRenderer m_renderer;
    DrawList m_drawList;
    std::vector<Walker> m_walkers;
};

} // namespace cb::bench
