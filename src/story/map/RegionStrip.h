// The regions of the story map that are loaded, laid side by side, with their borders and the fog over those that the
// player cannot reach.
#pragma once

#include "core/containers/Pool.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

#include <set>

namespace cb {

class AnchoredRect;
class NodeTemplate;
class RegionObject;
class RegionSeparator;
class StepObject;

class RegionStrip : public Component {
public:
    static void Describe(Type<RegionStrip>& a_type);

    // Keeps the regions around that one, loads those that are missing, and unloads all others.
    void CentreOn(int a_regionId);
    int CentreId() const { return m_curRegionIndex; }
    bool IsLoading() const { return !m_regionsLoading.empty(); }

    // Null for a region that is not loaded.
    RegionObject* GetRegion(int a_id) const;
    // Among the regions within reach.
    RegionObject* GetRegionAt(Vec2 a_point) const;
    // Of the regions within reach; the first begins at 0.
    float Width() const { return m_width; }

    // After each layout, with how far it moved the region at the centre.
    Signal<float> onReplaced;
    Signal<RegionObject&> onUnloading;
    // Whether or not the templates were any good.
    Signal<> onLoadingEnded;

    Ref<Node> regionsParent;
    Ref<StepObject> stepObjectTemplate;
    Ref<RegionSeparator> regionSeparatorTemplate;
    Ref<Node> fow;
    Ref<AnchoredRect> fow_BlackAndWhite; // Over the region after the player's.
    bool allowFow = true;

private:
    void OnCreate() override;
    void LoadRegion(int a_id);
    void OnRegionLoaded(int a_id, const NodeTemplate* a_template);
    void AddRegion(const RegionObject& a_original);
    void ReplaceRegions();
    void UpdateFOW();
    // The id of the first region under the fog.
    int FogRegionId() const;

    std::vector<Ref<RegionObject>> m_loadedRegions; // By id.
    std::set<int> m_regionsLoading;
    std::set<int> m_brokenRegions; // Their templates are missing or wrong, and are not asked for again.
    Pool<RegionSeparator> m_separators;
    int m_curRegionIndex = 0;
    float m_width = 0;
};

} // namespace cb
