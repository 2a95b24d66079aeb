// The gauge of the division notice, which counts the player's badges towards the next division.
#pragma once

#include "engine/scene/Component.h"
#include "playerdata/records/LevelRecords.h"

namespace cb {

class Animator;
class Image;
class LocalizedText;
class Text;

class LeagueProgression : public Component {
public:
    using Levels = std::vector<JsonLeagues::League::Level>;

    static void Describe(Type<LeagueProgression>& a_type);
    // The division that a count of badges is in: the number of thresholds that it reaches.
    static int DivisionAt(int64_t a_badges, const Levels& a_levels);

    void InitProgression(int a_currentLvl, int a_finalLvl, int32_t a_delta, int32_t a_currentBadge, Levels a_levels);
    void OnStartProgression();
    // Jumps to the end of the count.
    void SetFinalProgressionValue();
    float GetFilledAmountProgressBar() const;
    void SetValue(float a_fill);

    int currentLvlProgression = 0; // The division on show.
    bool valueHasUpdated = false;  // Whether the count is running.

private:
    void Update() override;
    void TakeStep();
    void Refresh();
    void SetNextLvlText();

    Ref<Animator> m_panelAnimator;
    Ref<LocalizedText> m_nextLevelText;
    Ref<Text> m_currentBadgeText;
    Ref<Image> m_progressBarValueImage;
    int m_progressionSpeedFactor = 1; // The number of steps that a change is cut into.
    float m_progressionTimer = 0;     // Seconds between two steps.

    Levels m_lvls;
    int64_t m_currentBadge = 0;
    int64_t m_finalBadge = 0;
    bool m_hasChange = false; // Even a loss with nothing left to lose is counted, and ends with the icon's bump.
    int64_t m_speedStepProgression = 1; // Badges a step, up or down.
    int m_currentLvl = 0;
    int m_finalLvl = 0;
    double m_startProgressionTime = 0;
};

} // namespace cb
