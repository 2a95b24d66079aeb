// A score gauge with a star for each tier, in the HUD and on the results. The template "TierGauge" carries it.
#pragma once

#include "core/containers/Pool.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "match/hud/tier/TierDisplayer_Star.h"
#include "match/hud/tier/TierScale.h"

namespace cb {

class Image;
class ParticleEffect;
struct MatchRecord;

class TierDisplayer_Separator : public Component {
public:
    static void Describe(Type<TierDisplayer_Separator>& a_type);

    Ref<AnchoredRect> rtrsf;
    float fillValue = 0;
};

class TierDisplayer : public Component {
public:
    enum class ELayout { Quarter, Line, Predefined };
    using ESpacePosition = cb::ESpacePosition;

    static void Describe(Type<TierDisplayer>& a_type);

    // a_steps are the thresholds above a_minValue; at most a_maxStep of them get a star.
    void SetSteps(std::vector<int32_t> a_steps, int32_t a_minValue, int32_t a_maxValue, int a_maxStep);
    // The same from a match's tiers, of which the first is the minimum.
    void SetTiers(const MatchRecord& a_match);
    void SetValue(int32_t a_value);
    // Fills the gauge over a_duration seconds, after a_executeIn, lighting each star as the fill passes it.
    void StartValueAnimation(int32_t a_valueToReach, float a_duration, float a_executeIn);
    void Mirror(bool a_isMirrored);

    TierScale::TierInfo GetTierInfo(int32_t a_value) const { return m_scale.GetTierInfo(a_value); }
    float GetFillValueFromValue(int32_t a_value) const;
    // A fraction of the part between the borders, as a fraction of the whole gauge.
    float GetAdjustedValue(float a_value) const { return Lerp(minBorder, maxBorder, a_value); }
    void PlaceRtrsf(AnchoredRect& a_rect, float a_value) const;
    void RefreshStarByIndex(int a_index, bool a_animated);
    void RefreshStarByFill(float a_fill, bool a_animated, int a_keptStars = 0);

    Ref<Image> gauge;
    Ref<ParticleEffect> gaugePSystem;
    Ref<Text> valueText;
    Ref<Node> separatorParent;
    Ref<TierDisplayer_Separator> separatorTemplate;
    Ref<Node> starParent;
    Ref<TierDisplayer_Star> starTemplate;
    ESpacePosition spacePosition = ESpacePosition::Equalized_Left;
    ELayout layout = ELayout::Line;
    std::vector<Ref<Node>> predefinedStarsPosition;
    float minBorder = 0;
    float maxBorder = 1;
    // Whether a lit star, and a dark one, shows its threshold.
    bool displayTextWhenActive = true;
    bool displayTextWhenInactive = true;
    Signal<> OnValueAnimationRoutineEnd;

private:
    void LayOutStars();
    void LayOutSeparators();
    Task ValueAnimation(int32_t a_valueToReach, float a_duration, float a_executeIn);

    TierScale m_scale;
    int32_t m_value = 0;
    Pool<TierDisplayer_Separator> m_separators;
    Pool<TierDisplayer_Star> m_stars;
    bool m_isMirrored = false;
    TaskHandle m_valueAnimationRoutine;
};

} // namespace cb
