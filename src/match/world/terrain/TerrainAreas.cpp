// The terrain's action areas: which there are, which can be used, and which are shown.
#include "match/world/terrain/TerrainManager.h"

#include "core/Core.h"
#include "core/ManagerViews.h"
#include "core/colors/ColorManager.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/NodeTemplate.h"
#include "match/world/entities/SpawnOptions.h"
#include "match/world/terrain/ActionArea.h"
#include "match/world/terrain/AreaVisual.h"

namespace cb {

namespace {

// Reads the id through each entry, so a list must not keep an area whose node is destroyed.
ActionArea* FindArea(const std::vector<Ref<ActionArea>>& a_areas, uint32_t a_id)
{
    const auto found = std::ranges::find(a_areas, a_id, [](const ActionArea* a_area) { return a_area->actionAreaId; });
    return found == a_areas.end() ? nullptr : found->Get();
}

Color LocalPlayerColor()
{
    const Core& core = Core::Instance();
    const auto* player = core.Find<LocalPlayerView>(EManager::Player);
    return core.colorManager->GetColor(player ? player->LocalTeamId() : kUnset, EOwnership::None);
}

} // namespace

void TerrainManager::AddActionArea(const stc_MatchData::ActionAreaData& a_data)
{
    // Keeps ids unique: a repeated id replaces the old area. This comes before the position check,
    // so unusable data still removes it.
    RemoveActionArea(a_data.actionAreaId);
    if (!IsFinite(a_data.position))
        return;

    auto& area = actionAreaTemplate->Instantiate<ActionArea>(areasParent);
    area.actionAreaId = a_data.actionAreaId;
    area.flags = a_data.flags;
    area.ghostOrientation = std::isfinite(a_data.ghostOrientation) ? a_data.ghostOrientation : 0;
    area.GetNode().SetWorldPosition(a_data.position);
    for (const auto& rectangle : a_data.rectangleAreaDataList)
        AddShape(area, rectangle);
    area.ShowLine(false);
    area.ShowMesh(false);
    m_actionAreas.emplace_back(&area);
}

void TerrainManager::AddShape(ActionArea& a_area, const stc_MatchData::ActionAreaData::RectangleAreaData& a_rectangle)
{
    const Vec2 size(a_rectangle.width, a_rectangle.height);
    const Rect outline = Rect::FromCenter(a_rectangle.center, size);
    // Testing the corners instead of the input also catches a sum that overflows. The area stays,
    // without this shape.
    if (!IsFinite(outline.min) || !IsFinite(outline.max))
        return;

    auto& visual = areaVisualTemplate->Instantiate<AreaVisual>(&a_area.GetNode());
    // Clockwise from the upper left: centre (2, 1) with size 4 by 2 gives (0, 2), (4, 2), (4, 0),
    // (0, 0). Points and colour must be set before CreateShape, which passes them on.
    visual.line->points = {{outline.min.x, outline.max.y}, outline.max, {outline.max.x, outline.min.y}, outline.min};
    visual.SetColor(LocalPlayerColor().WithAlpha(0.5f));
    // Around the area's origin, wherever the outline is.
    visual.boundingBox = Rect::FromCenter(Vec2(0), size);
    visual.CreateShape();
    a_area.visualAreas.emplace_back(&visual);
}

void TerrainManager::RemoveActionArea(uint32_t a_id)
{
    if (ActionArea* area = FindArea(m_actionAreas, a_id)) {
        // Both lists let go of the area before its node is destroyed.
        std::erase(m_actionAreas, area);
        std::erase(m_usableActionAreas, area);
        area->GetNode().Destroy();
    }
}

void TerrainManager::SetActionAreaUsability(uint32_t a_id, bool a_usable)
{
    ActionArea* area = FindArea(m_actionAreas, a_id);
    if (!a_usable)
        std::erase(m_usableActionAreas, area);
    // An area that is already usable stops here, so a repeated message neither lists it twice nor
    // restarts its flash.
    if (!a_usable || !area || FindArea(m_usableActionAreas, a_id))
        return;

    m_usableActionAreas.emplace_back(area);
    if (HasAny(area->flags, ESpawnFlag::Unit)) {
        for (const Ref<AreaVisual>& visual : area->visualAreas)
            visual->Animate();
    }
}

int TerrainManager::DisplayUsableActionAreas(ESpawnFlag a_flag)
{
    // Remembered so that UpdateActionAreasDisplay can repeat the choice after the usable areas
    // change.
    displayUsableActionAreaFlag = a_flag;
    const bool showsAny = a_flag != ESpawnFlag::None;
    int count = 0;
    for (const Ref<ActionArea>& area : m_usableActionAreas) {
        // An area must have all the requested flags. None asks for nothing, which any area would
        // meet, hence the separate showsAny.
        const bool isShown = showsAny && HasAll(area->flags, a_flag);
        area->ShowMesh(isShown);
        count += isShown;
    }
    SetActiveVisualGridAreas(showsAny);
    return count;
}

void TerrainManager::UpdateActionAreasDisplay()
{
    // With nothing chosen there is nothing to repeat, and the visuals are left alone.
    if (displayUsableActionAreaFlag != ESpawnFlag::None)
        DisplayUsableActionAreas(displayUsableActionAreaFlag);
}

std::vector<ActionArea*> TerrainManager::GetUsableArea(ESpawnFlag a_flags) const
{
    // A copy, so filtering leaves the member list whole. The pointers hold until their areas are
    // removed or the map is rebuilt.
    std::vector<ActionArea*> usable(m_usableActionAreas.begin(), m_usableActionAreas.end());
    std::erase_if(usable, [a_flags](const ActionArea* a_area) { return !HasAll(a_area->flags, a_flags); });
    return usable;
}

std::vector<ActionArea*> TerrainManager::GetAllActionArea() const
{
    return {m_actionAreas.begin(), m_actionAreas.end()};
}

void TerrainManager::SkipColorActionArea()
{
    // Goes through all areas, not just the usable ones. StopDoColor also hides their fills, while
    // displayUsableActionAreaFlag keeps its value.
    for (const Ref<ActionArea>& area : m_actionAreas) {
        for (const Ref<AreaVisual>& visual : area->visualAreas)
            visual->StopDoColor();
    }
}

} // namespace cb
