/*
 * Shows the health of the parent entity as the width of a gauge, and writes it back to that parent
 * when damage lands. Damage either waits in deferredDamage until Manage() finds it due, or is
 * taken at once by DealDamage(). Both ways end in UpdateGraphicsValue(), which also folds a full
 * bar away. The parent's flags come in separately, and spawn or release badge entities that are
 * kept by name.
 */
#include "match/world/entities/HealthBar.h"

#include "core/Core.h"
#include "core/colors/ColorManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Type.h"
#include "engine/text/TextRenderer.h"
#include "match/world/entities/EntityManager.h"

namespace cb {

namespace {

struct Badge {
    const char* entityName;
    size_t anchor;
    EEntityMask flag;
};

// The anchor is an index into flagsAnchors. Only the spawn zone badge uses 1, so the others share
// one place.
constexpr Badge kBadges[] = {
    {"HUD_Star_Gain_Objective", 0, EEntityMask::StarGain},
    {"HUD_Star_Lost_Objective", 0, EEntityMask::StarLoss},
    {"HUD_Main_Win_Objective", 0, EEntityMask::Victory},
    {"HUD_Main_Lost_Objective", 0, EEntityMask::Defeat},
    {"HUD_SpawnZone_Gain_Objective", 1, EEntityMask::ZoneUpdate},
    {"HUD_Half_Star_Gain_Objective", 0, EEntityMask::HalfStarGain},
    {"HUD_Half_Star_Lost_Objective", 0, EEntityMask::HalfStarLoss},
};

} // namespace

void HealthBar::Describe(Type<HealthBar>& a_type)
{
    a_type.Base<Entity>();
    a_type.Field("gaugeObject", &HealthBar::gaugeObject);
    a_type.Field("gaugeSpriteRenderer", &HealthBar::gaugeSpriteRenderer);
    a_type.Field("gaugeSpriteMinWidth", &HealthBar::gaugeSpriteMinWidth);
    a_type.Field("gaugeSpriteMaxWidth", &HealthBar::gaugeSpriteMaxWidth);
    a_type.Field("teamColoredSpriteRenderer", &HealthBar::teamColoredSpriteRenderer);
    a_type.Field("teamDarkColoredSpriteRenderer", &HealthBar::teamDarkColoredSpriteRenderer);
    a_type.Field("selfSpriteRenderer", &HealthBar::selfSpriteRenderer);
    a_type.Field("overtimeSpriteRenderer", &HealthBar::overtimeSpriteRenderer);
    a_type.Optional("currentLifeText", &HealthBar::currentLifeText);
    a_type.Optional("levelObject", &HealthBar::levelObject);
    a_type.Optional("levelText", &HealthBar::levelText);
    a_type.Field("levelOffset", &HealthBar::levelOffset);
    a_type.Field("flagsAnchors", &HealthBar::flagsAnchors);
    a_type.Field("foldable", &HealthBar::foldable);
}

void HealthBar::Init(const std::string& a_hashId, const SpawnOptions& a_options)
{
    Entity::Init(a_hashId, a_options);
    GetNode().SetWorldRotation(0);
    deferredDamage.Clear();
    m_hasLevel = false;
    // A full gauge folds a foldable bar. RefreshFold() still has to follow, because this call
    // skips it when the fold state stays the same, while m_hasLevel was just reset.
    UpdateGraphicsValue(1);
    RefreshFold();
}

void HealthBar::InitTransform(Vec2 a_pos, float a_rot, Vec2 a_scale)
{
    Entity::InitTransform(a_pos, a_rot, a_scale);
    // The base class was given a_rot, so the bar is set level again after it.
    GetNode().SetWorldRotation(0);
}

void HealthBar::Manage()
{
    Entity::Manage();
    // Even a damage of 0 shows the health that the parent holds now.
    if (const std::optional<int64_t> damage = deferredDamage.TakeDue())
        SetHealth(Require(Parent()).currentHealth - *damage);
}

void HealthBar::OnRelease(bool a_sendEvent)
{
    // The badges are only forgotten here. They were spawned with releaseWithParent, so their
    // release follows from that of the bar.
    m_flagEntities.clear();
    Entity::OnRelease(a_sendEvent);
}

void HealthBar::OnParentFlagsUpdated(EEntityMask a_flags)
{
    Entity::OnParentFlagsUpdated(a_flags);
    for (const Badge& badge : kBadges)
        UpdateFlagEntity(badge.entityName, badge.anchor, HasAny(a_flags, badge.flag));
}

// Repeating a call with the same state changes nothing: a name has at most one badge in the map,
// and switching off a name without one is skipped.
void HealthBar::UpdateFlagEntity(const std::string& a_entityName, size_t a_anchorID, bool a_isActive)
{
    if (!a_isActive) {
        if (const auto shown = m_flagEntities.extract(a_entityName))
            Entities().ReleaseEntity(shown.mapped(), true);
        return;
    }
    // A bar without that anchor gets no badge: with a single entry in flagsAnchors, the spawn zone
    // badge at 1 is left out.
    if (m_flagEntities.contains(a_entityName) || a_anchorID >= flagsAnchors.size())
        return;
    if (Entity* badge = Entities().SpawnEntity(a_entityName, {.parent = this, .releaseWithParent = true})) {
        badge->GetNode().SetParent(*flagsAnchors[a_anchorID]);
        m_flagEntities.emplace(a_entityName, badge);
    }
}

void HealthBar::UpdateGraphicsValue(float a_value)
{
    // With widths of 0.2 and 1.2, a value of 0.5 gives 0.7. The clamp keeps a health below zero or
    // above the full one within the two widths.
    gaugeSpriteRenderer->size.x = Lerp(gaugeSpriteMinWidth, gaugeSpriteMaxWidth, Clamp01(a_value));
    // The exchange stores the new state and returns the old one, so the nodes are touched only on
    // a change. A foldable bar counts as full at 0.999, but not at 0.99.
    if (const bool folds = foldable && a_value >= 0.999f; std::exchange(m_isFolded, folds) != folds)
        RefreshFold();
}

void HealthBar::RefreshFold()
{
    gaugeObject->SetActive(!m_isFolded);
    if (levelObject) {
        levelObject->SetPosition({m_isFolded ? 0 : levelOffset, levelObject->Position().y});
        // A folded bar of one's own hides its level too. Others keep theirs, moved to x 0.
        levelObject->SetActive(m_hasLevel && !(m_isFolded && Ownership() == EOwnership::Self));
    }
}

void HealthBar::DealDamage(uint32_t a_damage, int64_t a_time)
{
    // At server time 5000, damage for 5000 or 5200 waits for Manage(), while damage for 4900 goes
    // on to the parent now.
    if (deferredDamage.Defer(a_damage, a_time))
        return;
    Entity& owner = Require(Parent());
    owner.currentHealth -= a_damage;
    UpdateGraphicsValue(owner.HealthFraction(owner.currentHealth));
}

// Takes the health itself rather than a loss, and overwrites the parent's value with it.
void HealthBar::SetHealth(int64_t a_health)
{
    Entity& owner = Require(Parent());
    owner.currentHealth = a_health;
    SetHealthText(a_health);
    UpdateGraphicsValue(owner.HealthFraction(a_health));
}

void HealthBar::SetHealthText(int64_t a_health)
{
    if (currentLifeText)
        currentLifeText->text = std::to_string(a_health);
}

void HealthBar::SetLevel(uint8_t a_level)
{
    if (a_level == kUnset || !levelText)
        return;
    m_hasLevel = true;
    // Levels count from 0 but are shown from 1, so level 0 reads as 1. The sum is an int, so 254
    // gives 255 without wrapping.
    levelText->text = std::to_string(a_level + 1);
    RefreshFold();
}

void HealthBar::SetColor(uint8_t a_teamId, EOwnership a_ownership)
{
    const ColorManager& colors = *Core::Instance().colorManager;
    for (const Ref<SpriteRenderer>& renderer : teamColoredSpriteRenderer)
        renderer->color = colors.GetColor(a_teamId, a_ownership);
    for (const Ref<SpriteRenderer>& renderer : teamDarkColoredSpriteRenderer)
        renderer->color = colors.GetColor(a_teamId, a_ownership, true);
    RefreshOvertimeStatus();
}

void HealthBar::RefreshOvertimeStatus()
{
    const bool isOvertime = Parent() && Parent()->IsOvertime();
    // Overtime hides the self sprites even on one's own bar, so the two sets never show together.
    // Outside overtime, the bar of anybody else shows neither.
    for (const Ref<SpriteRenderer>& renderer : selfSpriteRenderer)
        renderer->SetActive(!isOvertime && Ownership() == EOwnership::Self);
    for (const Ref<SpriteRenderer>& renderer : overtimeSpriteRenderer)
        renderer->SetActive(isOvertime);
}

} // namespace cb
