// The tutorial's pointer: a frame that flies onto a named control and stretches over it, a pointing hand beside it,
// areas that stop presses elsewhere and a press area over the target. A press on the target through it plays the
// control's press look and moves the lesson on; the control's own action is left to the lesson's next step.
//
// The frame stays in the overlay and follows its target's place on screen, rather than living under the target: it
// is then drawn and pressed above every panel and the world map, and outlives a target that is destroyed.
#pragma once

#include "core/panels/TutoRef.h"
#include "engine/animation/Tween.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace cb {

class AnchoredRect;
class Button;
class CanvasGroup;
class ClipPlayer;
class Image;
class UIPanel;

class Highlighter : public Component {
public:
    struct RaycastSettings {
        static void Describe(Type<RaycastSettings>& a_type);

        bool displayBlocks = true;     // The areas around the frame are shown, and stop presses.
        bool btnsInteractable = false; // Shown areas can be pressed, which moves the lesson on as the target does.
    };

    struct HandSettings {
        static void Describe(Type<HandSettings>& a_type);

        bool display = true;
        bool playAnimation = true;
        float angle = 0; // Degrees.
        Vec2 offset{0};  // From the frame's middle.
    };

    struct Settings {
        static void Describe(Type<Settings>& a_type);

        float transitionDuration = 0.3f; // Seconds of the frame's flight, and before the hand shows.
        RaycastSettings raycast;
        HandSettings hand;
        std::vector<std::string> btnsToDeactivatedNames; // Registered button groups that the highlight disables.
    };

    struct FullData {
        static void Describe(Type<FullData>& a_type);

        std::string rectTrsfrName; // A registered target.
        Settings settings;
    };

    static void Describe(Type<Highlighter>& a_type);

    // The form for named targets; with a wait, the frame shows only if a lesson still plays by then.
    void Display(bool a_value, const Settings& a_settings, const TutoRef::Object& a_target, double a_waitDuration);
    void Display(bool a_value, const Settings& a_settings);
    void SetSelectorPosition(AnchoredRect* a_target, const Settings& a_settings);
    void SetDeactivationRaycastBtn(UIPanel* a_panel, const Settings& a_settings);
    void SetRaycastImgSettings(const RaycastSettings& a_raycast);
    void SetActiveContent(bool a_value);
    bool IsContentActive() const;

    void ReactivateBtnRaycast();
    void HideHand();
    void DisplayHand();
    void DisplayHand(bool a_value);
    void PlayHandAnim();
    void StopHandAnim();
    void Clear();

    void ClickItem();
    void Next();
    void SnapToLastStep();

    AnchoredRect* Target() const { return m_rectTargetTransform; }
    // The groups that the highlight on show keeps disabled.
    const std::vector<TutoRef::Button*>& DisabledGroups() const { return m_deactivateRaycastBtns; }

    Ref<AnchoredRect> content;
    Ref<Image> hand;
    Ref<Button> clickItemBtn;
    std::vector<Ref<Button>> raycastBtns;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Task DisplayTask(bool a_value, Settings a_settings, Ref<AnchoredRect> a_target, double a_waitDuration);
    void WaitBumpBtn();
    // Where the target stands, in the frame's parent.
    bool TargetRect(Rect& a_rect) const;
    void PlaceFrame();

    AnchoredRect& Rtrsf();

    float m_transitionDuration = 0.5f;
    std::vector<TutoRef::Button*> m_deactivateRaycastBtns;
    // The buttons that were operable before, by group, so that they are given back as they were.
    std::vector<Ref<Button>> m_disabledButtons;
    Ref<CanvasGroup> m_canvasGroup;
    Ref<AnchoredRect> m_rectTargetTransform;
    Ref<ClipPlayer> m_handAnim;
    std::string m_soundName;

    Rect m_flightFrom;
    float m_flight = 1; // From 0 to 1 along the flight.
    bool m_following = false;
    bool m_startsOnTarget = false;
    Tween m_fade;
    Tween m_flightTween;
    TaskHandle m_handDelay;
    TaskHandle m_displayTask;
    TaskHandle m_bump;
};

} // namespace cb
