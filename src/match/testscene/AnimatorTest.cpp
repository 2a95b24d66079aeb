/*
 * Drives a scene for trying out entities: it lists the entity templates, narrows the list by a
 * remembered filter, spawns the chosen one and lets the controls turn it, play its animations and
 * change the speed of time. One entity is out at a time, as a spawn first releases the one before.
 * The rotation is kept here and not only in the entity, so it carries over to the next one.
 */
#include "match/testscene/AnimatorTest.h"

#include "core/Core.h"
#include "core/content/AssetLoader.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/scene/NodeTemplate.h"
#include "engine/scene/Type.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "match/world/animation/EntityAnimator.h"
#include "match/world/effects/Projectile.h"
#include "match/world/entities/EntityManager.h"

#include <cmath>

namespace cb {

namespace {

std::string Lower(std::string a_text)
{
    // std::tolower is undefined for negative values, which a plain char can hold, hence the cast
    // to unsigned char first.
    for (char& character : a_text)
        character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    return a_text;
}

// Angles run from the positive x axis towards positive y: 90 degrees with a radius of 2 gives
// about (0, 2).
Vec2 OnCircle(float a_degrees, float a_radius)
{
    const float radians = glm::radians(a_degrees);
    return {std::cos(radians) * a_radius, std::sin(radians) * a_radius};
}

} // namespace

void AnimatorTest::Describe(Type<AnimatorTest>& a_type)
{
    a_type.Field("entitiesDropdown", &AnimatorTest::entitiesDropdown);
    a_type.Field("filterInputField", &AnimatorTest::filterInputField);
    a_type.Action("OnFilterChanged", &AnimatorTest::OnFilterChanged);
    a_type.Action("OnEntityChange", &AnimatorTest::OnEntityChange);
    a_type.Action("OnRotationChange", &AnimatorTest::OnRotationChange);
    a_type.Action("OnRespawnClicked", &AnimatorTest::OnRespawnClicked);
    a_type.Action("OnReleaseClicked", &AnimatorTest::OnReleaseClicked);
    a_type.Action("OnTimeScaleChanged", &AnimatorTest::OnTimeScaleChanged);
    a_type.Action("OnAnimationChange", &AnimatorTest::OnAnimationChange);
}

void AnimatorTest::OnStart()
{
    for (const auto& asset : Core::Instance().assetLoader->GetAllAssetFromBundle<Asset>("templates/entities")) {
        const auto entity = std::dynamic_pointer_cast<NodeTemplate>(asset);
        // The bundle may hold other assets, for which the cast gives null. Only templates with an
        // Entity on their root are listed.
        if (entity && entity->Root().Get<Entity>())
            m_entities.push_back(entity->Name());
    }
    const std::string filter = Prefs().GetString(kFilterPreference);
    // Set without notifying, because the filter is applied directly on the next line. The names
    // must be gathered by then, as the filter searches them.
    filterInputField->SetText(filter, ENotify::No);
    OnFilterChanged(filter);
}

void AnimatorTest::OnFilterChanged(const std::string& a_text)
{
    // Saved before the test for empty text, so that clearing the filter is remembered too.
    Prefs().SetString(kFilterPreference, a_text);
    if (a_text.empty()) {
        entitiesDropdown->SetOptions(m_entities);
        return;
    }
    const std::string wanted = Lower(a_text);
    std::vector<std::string> options;
    for (const std::string& name : m_entities) {
        // Matches anywhere in the name and ignores case: "arch" finds both "Archer" and "MonArch".
        if (Lower(name).find(wanted) != std::string::npos)
            options.push_back(name);
    }
    entitiesDropdown->SetOptions(std::move(options));
}

void AnimatorTest::OnEntityChange(int a_optionIndex)
{
    // The index counts within the filtered options, not m_entities. If the filter leaves two
    // names, index 1 is the second of those, wherever it stands in the full list.
    const std::vector<std::string>& options = entitiesDropdown->Options();
    if (a_optionIndex >= 0 && static_cast<size_t>(a_optionIndex) < options.size())
        SpawnEntity(options[static_cast<size_t>(a_optionIndex)]);
}

void AnimatorTest::SpawnEntity(const std::string& a_name)
{
    if (m_spawnedEntity)
        Entities().ReleaseEntity(m_spawnedEntity.Get(), true);
    m_spawnedEntity = Entities().SpawnEntity(a_name);
    if (!m_spawnedEntity)
        return;
    m_spawnedEntity->InitTransform(Vec2(0), m_rotation, Vec2(1));
    // On a respawn a_name refers to m_spawnedEntityName itself, so that member must not be changed
    // before this point.
    m_spawnedEntityName = a_name;
    OnRotationChange(m_rotation);
    // A projectile gets two points opposite each other across the origin: at rotation 0 they are
    // (kProjectileReach, 0) and (-kProjectileReach, 0). They are set only here, so a later turn
    // does not move them until a respawn.
    if (auto* projectile = dynamic_cast<Projectile*>(m_spawnedEntity.Get()))
        projectile->SetParameters(OnCircle(m_rotation, kProjectileReach), OnCircle(m_rotation + 180, kProjectileReach),
                                  nullptr, kProjectileFlight);
}

void AnimatorTest::OnRotationChange(float a_degrees)
{
    // Stored even when no entity is out, so that the next spawn starts at this angle.
    m_rotation = a_degrees;
    if (!m_spawnedEntity)
        return;
    m_spawnedEntity->AddMovementData(0, Vec2(0), a_degrees);
    m_spawnedEntity->UpdateMovement();
}

void AnimatorTest::OnRespawnClicked()
{
    if (m_spawnedEntity)
        SpawnEntity(m_spawnedEntityName);
}

void AnimatorTest::OnReleaseClicked()
{
    if (m_spawnedEntity) {
        Entities().ReleaseEntity(m_spawnedEntity.Get(), true);
        // Emptied so that the other controls find no entity. A respawn then does nothing until one
        // is chosen from the list.
        m_spawnedEntity = nullptr;
    }
}

void AnimatorTest::OnTimeScaleChanged(float a_scale)
{
    // The scale is global and slows or speeds more than the spawned entity.
    Time::SetScale(a_scale);
}

void AnimatorTest::OnAnimationChange(int a_animationIndex)
{
    // The index is cast straight to the id, so the order of the choices must match the values of
    // EEntityAnimationId. An entity without an animator ignores the choice.
    if (m_spawnedEntity && m_spawnedEntity->entityAnimator)
        m_spawnedEntity->entityAnimator->TriggerAnimation(static_cast<EEntityAnimationId>(a_animationIndex));
}

} // namespace cb
