// One star of a tier gauge, lit once the score has reached its threshold.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Task.h"

#include <memory>
#include <vector>

namespace cb {

class AnchoredRect;
class Image;
class ParticleEffect;
class Sprite;
class Text;
class TierDisplayer;
class TierDisplayer_StarAnimation;

class TierDisplayer_Star : public Component {
public:
    static void Describe(Type<TierDisplayer_Star>& a_type);

    void SetValue(bool a_isLit, bool a_animated);
    void UpdateStarDisplay();

    Ref<TierDisplayer> tierDisplayer;
    Ref<AnchoredRect> rtrsf;
    Ref<Text> valueText;
    Ref<Node> starTrsf;
    Ref<Image> image;
    std::shared_ptr<const Sprite> activeImage;
    std::shared_ptr<const Sprite> inactiveImage;
    Color activeTextColor = kWhite;
    Color inactiveTextColor = kWhite;
    std::vector<Ref<ParticleEffect>> pSystems;
    bool animFromWorldPosition = false; // The star flies in from where it was won or lost.
    Ref<TierDisplayer_StarAnimation> winAnim;
    Ref<TierDisplayer_StarAnimation> lossAnim;
    float fillValue = 0;

private:
    void OnDisable() override;
    Task StarAnimationRoutine();
    void ShowLook();
    void PlaySound() const;

    bool m_init = false;
    bool m_value = false;
    TaskHandle m_starAnimationTask;
};

} // namespace cb
