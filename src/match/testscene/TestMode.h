// A scene for looking at entity templates and their animations, with no server: the world runs on a local clock.
#pragma once

#include "core/modes/AbstractMode.h"

namespace cb {

class EntityManager;
class TerrainManager;

class TestMode : public AbstractMode {
public:
    static void Describe(Type<TestMode>& a_type);

    void Enter() override;
    void Manage() override;
    void FixedManage() override;
    void Exit() override;

    Ref<EntityManager> entityManager;
    Ref<TerrainManager> terrainManager;
};

class AnimatorTestState : public AbstractState {
public:
    static void Describe(Type<AnimatorTestState>& a_type);
};

} // namespace cb
