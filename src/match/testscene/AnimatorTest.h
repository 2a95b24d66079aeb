// The test scene's panel: spawns any entity template from a filtered list, turns it, replays it, and triggers its
// animations, at any time scale.
#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace cb {

class Dropdown;
class Entity;
class InputField;

class AnimatorTest : public Component {
public:
    static constexpr std::string_view kFilterPreference = "TESTMODE_FilterValue";
    static constexpr float kProjectileReach = 3;     // cells from the origin
    static constexpr float kProjectileFlight = 1000; // ms

    static void Describe(Type<AnimatorTest>& a_type);

    // Every name when the text is empty; otherwise those that contain it, in any case.
    void OnFilterChanged(const std::string& a_text);
    void OnEntityChange(int a_optionIndex);
    void SpawnEntity(const std::string& a_name);
    void OnRotationChange(float a_degrees);
    void OnRespawnClicked();
    void OnReleaseClicked();
    void OnTimeScaleChanged(float a_scale);
    void OnAnimationChange(int a_animationIndex);

    Entity* SpawnedEntity() const { return m_spawnedEntity.Get(); }
    const std::vector<std::string>& EntityNames() const { return m_entities; }

    Ref<Dropdown> entitiesDropdown;
    Ref<InputField> filterInputField;

protected:
    void OnStart() override;

private:
    Ref<Entity> m_spawnedEntity;
    std::string m_spawnedEntityName;
    float m_rotation = 0;
    std::vector<std::string> m_entities;
};

} // namespace cb
