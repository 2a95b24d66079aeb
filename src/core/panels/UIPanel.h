// The base of every screen. A panel is loaded, shown, hidden and found by name through the UIManager.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <string>
#include <string_view>
#include <vector>

namespace cb {

class AbstractAnimUI;

// A screen's Describe starts with a_type.Base<UIPanel>(), and its hooks call the base's.
class UIPanel : public Component {
public:
    static void Describe(Type<UIPanel>& a_type);

    // The name of its class.
    const std::string& UIPanelName() const;

    virtual void OnLoad();
    virtual void OnUnload() {}
    virtual void OnDisplay();
    virtual void OnHide();
    virtual void ResetPanel() {}
    // Builds, while the panel is hidden, what showing it would otherwise build then, such as the entries of its lists,
    // so that it opens at once. It must change nothing that shows. False while what it needs is not there yet: the
    // manager asks again on a later frame.
    virtual bool Prepare() { return true; }
    virtual void FireEvent(std::string_view a_event);
    virtual void DisplayAdminObjs(bool a_value);
    // Plays an entry of the sound bank as an interface sound.
    virtual void PlayFxSound(std::string_view a_name);

    // The first of each pair runs when the panel is shown, the second when it is hidden.
    virtual void RegisterEvents() {}
    virtual void UnregisterEvents() {}
    virtual void InputRegister() {}
    virtual void InputUnregister() {}

    // Makes the node active exactly when the panel is shown.
    void RefreshSetActive();
    // Hides this panel; for a close button.
    void HideSelf();

    bool isPermanent = false; // Shown as soon as it exists, and never unloaded.
    // Keeps the pages of its pictures on the device while it is loaded, as a pop-up that opens at a tap over many
    // screens does, so that it never waits for one to be decoded as it opens. A page costs its memory all that time.
    bool keepsPictures = false;
    bool isPrepared = false; // Prepare has done its work, or the panel was shown first.
    std::vector<Ref<Node>> adminObjs;
    bool isDisplay = false;
    Ref<AbstractAnimUI> animUI;
    bool useAnimUI = true;

protected:
    // Hides the panel, moves it under the root's panels and hands its TutoRef to the manager.
    void OnCreate() override;
    // For a Prepare that has filled the panel in: localises its texts, lays it out as it will be shown, and has the
    // glyphs that its texts will draw rasterised, so that showing it makes none. A text that shrinks to fit its box
    // draws glyphs of the size that the box gives it.
    void PrepareTexts();

private:
    bool IsAnimated() const { return animUI && useAnimUI; }
    void RegisterTutoRef();

    std::vector<Texture::Hold> m_keptPages;
};

} // namespace cb
