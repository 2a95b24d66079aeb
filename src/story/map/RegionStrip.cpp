/*
 * Holds a window of regions around a centre and lays them out from left to right. CentreOn unloads
 * what falls outside the window and asks for what is missing; a template that arrives passes
 * through OnRegionLoaded to AddRegion, which makes the instance. Both ways lead to ReplaceRegions,
 * which sets positions, width, posts and fog from the sorted list. The fog's limit follows the
 * player's current step, so the same centre can give another result once that step changes.
 */
#include "story/map/RegionStrip.h"

#include "core/Core.h"
#include "core/Logger.h"
#include "core/content/AssetLoader.h"
#include "engine/base/Format.h"
#include "engine/scene/NodeTemplate.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "playerdata/story/StoryManager.h"
#include "story/map/RegionObject.h"
#include "story/map/RegionSeparator.h"
#include "story/map/StepObject.h"

#include <limits>

namespace cb {
namespace {

// Counted on either side of the centre: centred on 4, regions 2 to 6 are wanted.
constexpr int kPreloadRegionCount = 2;
constexpr char kRegionsBundle[] = "templates/storyregions";

} // namespace

void RegionStrip::Describe(Type<RegionStrip>& a_type)
{
    a_type.Field("regionsParent", &RegionStrip::regionsParent);
    a_type.Field("stepObjectTemplate", &RegionStrip::stepObjectTemplate);
    a_type.Field("regionSeparatorTemplate", &RegionStrip::regionSeparatorTemplate);
    a_type.Field("fow", &RegionStrip::fow);
    a_type.Field("fow_BlackAndWhite", &RegionStrip::fow_BlackAndWhite);
    a_type.Field("allowFow", &RegionStrip::allowFow);
}

void RegionStrip::OnCreate()
{
    m_separators = {regionSeparatorTemplate, regionSeparatorTemplate->GetNode().Parent()};
}

void RegionStrip::CentreOn(int a_regionId)
{
    m_curRegionIndex = a_regionId;
    const int first = std::max(a_regionId - kPreloadRegionCount, 0);
    // The first region under the fog is still loaded, because UpdateFOW takes the fog's position
    // from its left edge.
    const int last = std::min(a_regionId + kPreloadRegionCount, FogRegionId());

    std::erase_if(m_loadedRegions, [&](const Ref<RegionObject>& a_region) {
        const bool isOutside = a_region->regionID < first || a_region->regionID > last;
        if (isOutside) {
            // Sent before the node is destroyed, so that a listener can still take out what it has
            // put inside the region.
            onUnloading.Emit(*a_region);
            a_region->GetNode().Destroy();
        }
        return isOutside;
    });
    for (int id = first; id <= last; ++id)
        LoadRegion(id);
    // With nothing to show here, the first region is better than an empty screen.
    if (a_regionId != 0 && m_loadedRegions.empty() && !IsLoading())
        return CentreOn(0);
    // Regions still on their way are absent from this layout and join it one by one through
    // AddRegion.
    ReplaceRegions();
}

RegionObject* RegionStrip::GetRegion(int a_id) const
{
    const auto found =
        std::ranges::find_if(m_loadedRegions, [a_id](const auto& a_region) { return a_region->regionID == a_id; });
    return found == m_loadedRegions.end() ? nullptr : found->Get();
}

RegionObject* RegionStrip::GetRegionAt(Vec2 a_point) const
{
    const auto found = std::ranges::find_if(
        m_loadedRegions, [a_point](const auto& a_region) { return a_region->PointInsideRegion(a_point); });
    return found == m_loadedRegions.end() ? nullptr : found->Get();
}

int RegionStrip::FogRegionId() const
{
    const StoryStep* current = allowFow ? Core::Instance().storyManager->GetCurrentStep() : nullptr;
    // With the player in region 3 the fog begins at 5. Without fog or a current step, the limit is
    // too high for a region to reach.
    return current ? current->region->id + 2 : std::numeric_limits<int>::max();
}

void RegionStrip::LoadRegion(int a_id)
{
    const Core& core = Core::Instance();
    if (GetRegion(a_id) || m_regionsLoading.contains(a_id) || m_brokenRegions.contains(a_id) ||
        !core.storyManager->GetRegion(0, a_id))
        return;

    // Names count from 1 and ids from 0, so id 4 asks for World_01_Region_005.
    const std::string name = Format("World_{0:00}_Region_{1:000}", 1, a_id + 1);
    // The loader would never answer for a template that is not there.
    if (!core.assetLoader->Holds(name, kRegionsBundle)) {
        Logger::LogError("No template " + name, "Story");
        m_brokenRegions.insert(a_id);
        return;
    }
    // Noted before the request, so that even an answer given at once would find its id to erase.
    m_regionsLoading.insert(a_id);
    core.assetLoader->GetAssetFromBundleAsync<NodeTemplate>(
        name, kRegionsBundle, *this,
        [this, a_id](const std::shared_ptr<NodeTemplate>& a_template) { OnRegionLoaded(a_id, a_template.get()); });
}

void RegionStrip::OnRegionLoaded(int a_id, const NodeTemplate* a_template)
{
    // Erased first, since IsLoading has to tell below whether this was the last one awaited.
    m_regionsLoading.erase(a_id);
    const RegionObject* original = a_template ? a_template->Root().Get<RegionObject>() : nullptr;
    if (original && original->regionID == a_id + 1) {
        AddRegion(*original);
    } else {
        Logger::LogError(Format("The template of region {0} is not that region", a_id), "Story");
        m_brokenRegions.insert(a_id);
    }
    // If none of the templates could be used, the first region is tried. That may start a new
    // load, which is why IsLoading is asked again before the end is announced.
    if (!IsLoading() && m_loadedRegions.empty())
        CentreOn(0);
    if (!IsLoading())
        onLoadingEnded.Emit();
}

void RegionStrip::AddRegion(const RegionObject& a_original)
{
    RegionObject& region = Instantiate(a_original, regionsParent);
    // The template counts from 1. The ids must be lowered before the look-up below and before the
    // sort, which both count from 0.
    --region.worldID;
    --region.regionID;
    if (StoryRegion* data = Core::Instance().storyManager->GetRegion(region.worldID, region.regionID))
        data->regionColor = region.primaryColor;
    region.UpdateRegionSteps(*stepObjectTemplate);

    m_loadedRegions.emplace_back(&region);
    std::ranges::sort(m_loadedRegions, {}, [](const Ref<RegionObject>& a_region) { return a_region->regionID; });
    ReplaceRegions();
}

void RegionStrip::ReplaceRegions()
{
    const int count = static_cast<int>(m_loadedRegions.size());
    const int fogId = FogRegionId();
    m_separators.SetPoolSize(count);
    m_width = 0;
    float shift = 0;
    for (int index = 0; index < count; ++index) {
        RegionObject& region = *m_loadedRegions[static_cast<size_t>(index)];
        Node& node = region.GetNode();
        // A region's position is its middle: sizes of 1000 and 800 give 500 and 1400, and a width
        // of 1800.
        const float x = m_width + region.regionSize / 2;
        // Measured before the node moves, as the old position is lost after that.
        if (region.regionID == m_curRegionIndex)
            shift = x - node.Position().x;
        node.SetPosition({x, 0});
        node.MoveToLast();
        // A region under the fog gets its place but adds no width, which keeps it out of the
        // camera's bounds.
        if (region.regionID < fogId)
            m_width += region.regionSize;

        // The post before this region was left white by the previous round; now that its
        // right-hand neighbour is known, it takes that colour. The last post stays white.
        if (index > 0)
            m_separators[index - 1]->SetColor(region.primaryColor);
        RegionSeparator& separator = *m_separators[index];
        separator.SetActive(true);
        separator.GetNode().SetPosition({m_width, 0});
        separator.SetColor(kWhite);
    }
    // Reads the positions set in the loop, so it has to come after it.
    UpdateFOW();
    onReplaced.Emit(shift);
}

void RegionStrip::UpdateFOW()
{
    const int fogId = FogRegionId();
    const auto hidden =
        std::ranges::find_if(m_loadedRegions, [fogId](const auto& a_region) { return a_region->regionID >= fogId; });
    const bool isFoggy = hidden != m_loadedRegions.end();
    fow->SetActive(isFoggy);
    if (isFoggy)
        fow->SetPosition({(*hidden)->LeftEdge(), 0});

    // With the player in region 3, the fog starts at 5 and region 4 is greyed, if it is loaded.
    const RegionObject* greyed = isFoggy ? GetRegion((*hidden)->regionID - 1) : nullptr;
    fow_BlackAndWhite->SetActive(greyed != nullptr);
    if (greyed) {
        fow_BlackAndWhite->SetWidth(greyed->regionSize);
        fow_BlackAndWhite->GetNode().SetPosition({greyed->GetNode().Position().x, 0});
    }
}

} // namespace cb
