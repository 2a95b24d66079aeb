// The header of the story map: the name and the stars of the region under the camera.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace cb {

class ClipPlayer;
class LocalizedText;
class ParticleEffect;
class StoryRegion;
class Text;

class Story_RegionInfo : public Component {
public:
    static void Describe(Type<Story_RegionInfo>& a_type);

    void SetCurrentRegion(int a_worldId, int a_regionId);

    // The transition's clips call the first when the header is out of sight, and the second at their end.
    void UpdateDisplayedRegion();
    void OnAnimationEnd();

    Ref<ClipPlayer> anim;
    Ref<LocalizedText> title;
    Ref<Text> starCount;
    std::vector<Ref<ParticleEffect>> particleSystems;

private:
    void OnEnable() override;
    void StartAnimation();
    void UpdateStarCount();

    StoryRegion* m_displayedRegion = nullptr;
    StoryRegion* m_regionToDisplay = nullptr;
    bool m_isPlaying = false;
};

} // namespace cb
