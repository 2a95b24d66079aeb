/*
 * Carries a panel through its life: OnCreate hides it and places it under the root, OnLoad readies
 * its animation and pictures, and OnDisplay and OnHide switch it on and off. isDisplay holds the
 * wanted state, whereas the node's active state may lag behind it while a closing animation plays.
 * RefreshSetActive brings the two together again.
 */
#include "core/panels/UIPanel.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/Logger.h"
#include "core/ManagerViews.h"
#include "core/Root.h"
#include "core/audio/AudioManager.h"
#include "core/localization/LocalizedText.h"
#include "core/panels/AbstractAnimUI.h"
#include "core/panels/UIManager.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace cb {

void UIPanel::Describe(Type<UIPanel>& a_type)
{
    a_type.Field("isPermanent", &UIPanel::isPermanent);
    a_type.Field("keepsPictures", &UIPanel::keepsPictures);
    a_type.Field("adminObjs", &UIPanel::adminObjs);
    a_type.Optional("animUI", &UIPanel::animUI);
    a_type.Field("useAnimUI", &UIPanel::useAnimUI);
    a_type.Action("FireEvent", &UIPanel::FireEvent);
    a_type.Action("PlayFxSound", &UIPanel::PlayFxSound);
    a_type.Action("ResetPanel", &UIPanel::ResetPanel);
    a_type.Action("RefreshSetActive", &UIPanel::RefreshSetActive);
    a_type.Action("HideSelf", &UIPanel::HideSelf);
}

// Not the name for looking the panel up in the UIManager, which goes by the node's name.
const std::string& UIPanel::UIPanelName() const
{
    return GetType().name;
}

void UIPanel::OnCreate()
{
    const Core& core = Core::Instance();
    // A template need not name the animation that sits beside its panel.
    if (!animUI)
        animUI = GetNode().Get<AbstractAnimUI>();
    // Without a root the panel is neither hidden nor moved, but its tutorial elements are still
    // registered.
    if (core.root) {
        SetActive(false);
        // Cleared before the permanent case below, because DisplayPanel skips a panel that is
        // marked as displayed.
        isDisplay = false;
        if (GetNode().Parent() != core.root->panelsTrsf)
            GetNode().SetParent(*core.root->panelsTrsf);
        if (isPermanent)
            core.uiManager->DisplayPanel(this);
    }
    RegisterTutoRef();
}

void UIPanel::RegisterTutoRef()
{
    TutoRef* tutoRef = GetNode().Get<TutoRef>();
    if (!tutoRef)
        return;
    for (TutoRef::Object& element : tutoRef->objects) {
        // Written before AddTutoRef, which copies the elements into the manager's map. An element
        // without a rectangle is logged but still handed over.
        element.uiPanelName = GetNode().Name();
        if (!element.rectTransform)
            Logger::LogError("KEY : " + element.name + " rect transform is null");
    }
    Core::Instance().uiManager->AddTutoRef(tutoRef);
}

void UIPanel::OnLoad()
{
    if (animUI)
        animUI->OnLoad();
    if (keepsPictures)
        m_keptPages = HoldPagesShownUnder(GetNode());
}

void UIPanel::PrepareTexts()
{
    // Those that the showing enables, and only those, as enabling them would.
    const auto localize = [](auto& a_self, Node& a_node) -> void {
        if (LocalizedText* text = a_node.Get<LocalizedText>(); text && text->IsEnabled())
            text->Localize();
        for (const auto& child : a_node.Children()) {
            if (child->IsActive())
                a_self(a_self, *child);
        }
    };
    // The panel's own node is not tested for being active, as it is hidden while it prepares. The
    // order matters: the texts decide the layout, and the layout can decide the size of the
    // glyphs.
    localize(localize, GetNode());
    if (AnchoredRect* rect = AnchoredRect::Find(GetNode()))
        rect->RebuildLayout();
    Text::PrepareGlyphsBelow(GetNode());
}

void UIPanel::OnDisplay()
{
    RegisterEvents();
    SetActive(true);
    const auto* player = Core::Instance().Find<LocalPlayerView>(EManager::Player);
    // Without a local player the administrator's objects are hidden.
    DisplayAdminObjs(player && player->IsAdministrator());
    if (IsAnimated())
        animUI->DisplayAnim();
    isDisplay = true;
    // A panel shown before its turn needs no preparation any more, so UIManager::Manage skips it
    // from now on.
    isPrepared = true;
    InputRegister();
}

void UIPanel::OnHide()
{
    UnregisterEvents();
    InputUnregister();
    // Cleared before the animation starts, since that ends in RefreshSetActive, which reads it. If
    // the panel is shown again meanwhile, the flag is true and the late call leaves the node
    // active.
    isDisplay = false;
    if (IsAnimated())
        animUI->HideAnim();
    else
        SetActive(false);
}

void UIPanel::FireEvent(std::string_view a_event)
{
    Core::Instance().eventManager->FireEvent(a_event);
}

void UIPanel::DisplayAdminObjs(bool a_value)
{
    for (const Ref<Node>& node : adminObjs) {
        if (node)
            node->SetActive(a_value);
    }
}

void UIPanel::PlayFxSound(std::string_view a_name)
{
    PlayUiSound(a_name);
}

void UIPanel::RefreshSetActive()
{
    SetActive(isDisplay);
}

void UIPanel::HideSelf()
{
    Core::Instance().uiManager->HidePanel(this);
}

} // namespace cb
