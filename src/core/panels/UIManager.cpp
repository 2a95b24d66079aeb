/*
 * Keeps the loaded panels in a list by name and drives them through their hooks: LoadPanel
 * instantiates and registers one, DisplayPanel and HidePanel call OnDisplay and OnHide, and
 * UnloadPanel hides it before destroying it. The panel's own isDisplay flag decides whether a show
 * or hide has anything to do. Between these calls, Manage prepares hidden panels a little per
 * frame. A separate pair of maps holds the tutorial's elements and button groups, which panels
 * hand over through AddTutoRef and which outlast them.
 */
#include "core/panels/UIManager.h"

#include "core/Core.h"
#include "core/Logger.h"
#include "core/Root.h"
#include "core/content/AssetLoader.h"
#include "core/startup/LoadingPanel.h"
#include "engine/base/Format.h"
#include "engine/render/Texture.h"
#include "engine/scene/NodeTemplate.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <chrono>

namespace cb {

void UIManager::LoadPanel(std::string_view a_panelName)
{
    if (Find(a_panelName))
        return Logger::LogWarning(Format("{0} is already loaded", a_panelName), "Core");

    const Core& core = Core::Instance();
    const auto source = core.assetLoader->GetAssetFromBundle<NodeTemplate>(a_panelName, "scenes");
    if (!source)
        return;
    UIPanel& panel = source->Instantiate<UIPanel>(core.root->panelsTrsf);
    // The name comes first, as RegisterPanel files the panel under its node's name. Registering
    // before OnLoad lets that hook already find the panel through the manager.
    panel.GetNode().SetName(std::string(a_panelName));
    RegisterPanel(panel);
    panel.OnLoad();

    // A page made for an earlier screen may have been given back by the device since; it is decoded again now rather
    // than when the panel is first shown.
    for (const Image* image : panel.GetNode().GetAllInChildren<Image>()) {
        for (const Sprite* sprite : {image->sprite.get(), image->spriteOverride.get()}) {
            if (sprite)
                sprite->Page()->DecodeAhead();
        }
    }
}

void UIManager::RegisterPanel(UIPanel& a_panel)
{
    const std::string& name = a_panel.GetNode().Name();
    // Names stay unique: a panel registered under a known name replaces the old entry and moves to
    // the end. Entries whose panel is gone are dropped on the same pass.
    std::erase_if(m_loadedPanelDict, [&](const auto& a_entry) { return a_entry.first == name || !a_entry.second; });
    m_loadedPanelDict.emplace_back(name, &a_panel);
}

void UIManager::UnloadPanel(std::string_view a_panelName)
{
    UIPanel* panel = FindOrWarn(a_panelName);
    if (!panel || panel->isPermanent)
        return;
    // Hidden first, so that a panel on screen releases its events and input in OnHide before
    // OnUnload runs.
    HidePanel(panel);
    panel->OnUnload();
    panel->GetNode().Destroy();
    std::erase_if(m_loadedPanelDict, [panel](const auto& a_entry) { return a_entry.second == panel; });
}

void UIManager::UnloadAllPanelsExcept(const std::vector<std::string>& a_exceptions)
{
    for (const std::string& name : LoadedNamesExcept(a_exceptions))
        UnloadPanel(name);
}

UIPanel* UIManager::DisplayPanel(std::string_view a_panelName)
{
    UIPanel* panel = FindOrWarn(a_panelName);
    DisplayPanel(panel);
    return panel;
}

void UIManager::DisplayPanel(UIPanel* a_panel)
{
    // UIPanel::OnDisplay sets isDisplay, so an override that does not call the base would be run
    // again by the next request.
    if (a_panel && !a_panel->isDisplay)
        a_panel->OnDisplay();
}

void UIManager::Manage()
{
    // Not while loading, when the content that the panels show may still be fetched or repaired.
    if (const LoadingPanel* loading = Core::Instance().loadingPanel; loading && loading->GetNode().IsActive())
        return;
    // In turns, so that a panel still waiting for its data holds up none of the others. Most have nothing to build,
    // so the frame goes on to the next until one has taken its share.
    constexpr auto kShare = std::chrono::milliseconds(1);
    const auto start = std::chrono::steady_clock::now();
    // Each pass tries a panel at most once, starting after the last one tried. With 4 panels and
    // m_preparedNext at 2, the order is 3, 0, 1, 2; if panel 0 uses up the share, the next frame
    // starts at 1. An empty list never reaches the modulo.
    for (size_t tried = 0; tried < m_loadedPanelDict.size(); ++tried) {
        m_preparedNext = (m_preparedNext + 1) % m_loadedPanelDict.size();
        UIPanel* panel = m_loadedPanelDict[m_preparedNext].second;
        if (panel && !panel->isPrepared && !panel->isDisplay) {
            // A false result leaves the panel unprepared, so a later turn asks it again. The time
            // is counted from the start of the pass, so several short preparations also add up to
            // the share.
            panel->isPrepared = panel->Prepare();
            if (std::chrono::steady_clock::now() - start > kShare)
                return;
        }
    }
}

void UIManager::HidePanel(std::string_view a_panelName)
{
    HidePanel(FindOrWarn(a_panelName));
}

void UIManager::HidePanel(UIPanel* a_panel)
{
    if (a_panel && a_panel->isDisplay)
        a_panel->OnHide();
}

void UIManager::HideAllPanelExcept(const std::vector<std::string>& a_exceptions)
{
    for (const std::string& name : LoadedNamesExcept(a_exceptions)) {
        // Looked up again by name, without a warning, because hiding an earlier panel may have
        // unloaded this one. Permanent panels are hidden too unless they are among the exceptions.
        if (UIPanel* panel = Find(name); panel && panel->GetNode().IsActive())
            HidePanel(panel);
    }
}

bool UIManager::IsPanelDisplayed(std::string_view a_panelName) const
{
    const UIPanel* panel = GetPanel(a_panelName);
    // A panel whose closing animation still plays already counts as not displayed, since OnHide
    // clears the flag first.
    return panel && panel->isDisplay;
}

void UIManager::DisplayAdminObjs(bool a_value)
{
    for (const std::string& name : LoadedNamesExcept({})) {
        if (UIPanel* panel = Find(name))
            panel->DisplayAdminObjs(a_value);
    }
}

UIPanel* UIManager::Find(std::string_view a_panelName) const
{
    const auto found =
        std::ranges::find_if(m_loadedPanelDict, [&](const auto& a_entry) { return a_entry.first == a_panelName; });
    return found == m_loadedPanelDict.end() ? nullptr : found->second.Get();
}

UIPanel* UIManager::FindOrWarn(std::string_view a_panelName, std::string_view a_warning) const
{
    UIPanel* panel = Find(a_panelName);
    // The warning text is the start of the sentence: the default gives "No Panel named Shop found
    // !" for the name Shop.
    if (!panel)
        Logger::LogWarning(Format("{0}{1} found !", a_warning, a_panelName), "Core");
    return panel;
}

// A copy, since a panel's hooks may load and unload others.
std::vector<std::string> UIManager::LoadedNamesExcept(const std::vector<std::string>& a_exceptions) const
{
    std::vector<std::string> names;
    for (const auto& [name, panel] : m_loadedPanelDict) {
        if (std::ranges::find(a_exceptions, name) == a_exceptions.end())
            names.push_back(name);
    }
    return names;
}

void UIManager::AddTutoRef(const TutoRef* a_tutoRef)
{
    if (!a_tutoRef)
        return;
    // try_emplace copies the element only if its name is new; the rectangle is assigned either
    // way. When a panel is loaded a second time, its elements thus point at the new nodes, while
    // the sound and panel name of the first registration stay.
    for (const TutoRef::Object& element : a_tutoRef->objects)
        m_tutoRefObjets.try_emplace(element.name, element).first->second.rectTransform = element.rectTransform;
    for (const TutoRef::Button& group : a_tutoRef->buttons)
        m_tutoRefButtons.try_emplace(group.name, group).first->second.buttons = group.buttons;
}

TutoRef::Object* UIManager::GetTutoRefObject(std::string_view a_name)
{
    const auto found = m_tutoRefObjets.find(a_name);
    // The pointer stays valid while other elements are added, as a std::map does not move its
    // entries.
    return found == m_tutoRefObjets.end() ? nullptr : &found->second;
}

TutoRef::Button* UIManager::GetTutoRefButtons(std::string_view a_name)
{
    const auto found = m_tutoRefButtons.find(a_name);
    return a_name.empty() || found == m_tutoRefButtons.end() ? nullptr : &found->second;
}

void UIManager::TestTutoRefs(const std::vector<TutoStepRefs>& a_steps)
{
    // Starts as true and can only be lowered by ReportMissingRef, so an empty list of steps
    // passes. TestBtnRefs called on its own never raises it again.
    tutoIsOk = true;
    for (const TutoStepRefs& step : a_steps) {
        for (const std::string& name : step.objectNames) {
            const TutoRef::Object* element = GetTutoRefObject(name);
            if (!element || !element->rectTransform)
                ReportMissingRef(step, name);
        }
        TestBtnRefs(step);
    }
    if (tutoIsOk)
        Logger::Log(" is Ready", "TUTO");
}

void UIManager::TestBtnRefs(const TutoStepRefs& a_step)
{
    for (const std::string& name : a_step.buttonNames) {
        // An empty button name is reported as well, since GetTutoRefButtons returns null for it.
        if (!GetTutoRefButtons(name))
            ReportMissingRef(a_step, name);
    }
}

void UIManager::ReportMissingRef(const TutoStepRefs& a_step, std::string_view a_name)
{
    tutoIsOk = false;
    // The numbers are logged from 1: tutoId 0, phaseId 2 and stepId 4 read as tutorial 1, phase 3,
    // step 5.
    Logger::LogError(Format("{0} (tutorial {1}, phase {2}, step {3}): \"{4}\" is not registered", a_step.phaseName,
                            a_step.tutoId + 1, a_step.phaseId + 1, a_step.stepId + 1, a_name),
                     "TUTO");
}

} // namespace cb
