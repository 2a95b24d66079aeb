// The loaded panels by name, and the screen elements that the tutorial knows by name.
#pragma once

#include "core/Manager.h"
#include "core/panels/TutoRef.h"
#include "core/panels/UIPanel.h"

#include <map>

namespace cb {

// The names that one step of a tutorial uses. Its three numbers count from 0.
struct TutoStepRefs {
    std::string phaseName;
    int tutoId = 0;
    int phaseId = 0;
    int stepId = 0;
    std::vector<std::string> objectNames;
    std::vector<std::string> buttonNames;
};

// A name that is not loaded logs a warning and does nothing.
class UIManager : public Manager {
public:
    // Copies the template of that name from the bundle "scenes". The panel starts hidden unless it is permanent.
    void LoadPanel(std::string_view a_panelName);
    // Under the name of its node.
    void RegisterPanel(UIPanel& a_panel);
    // A permanent panel stays.
    void UnloadPanel(std::string_view a_panelName);
    void UnloadAllPanelsExcept(const std::vector<std::string>& a_exceptions);

    // Showing a shown panel, or hiding a hidden one, does nothing.
    UIPanel* DisplayPanel(std::string_view a_panelName);
    void DisplayPanel(UIPanel* a_panel);
    void HidePanel(std::string_view a_panelName);
    void HidePanel(UIPanel* a_panel);
    void HideAllPanelExcept(const std::vector<std::string>& a_exceptions);
    // Prepares hidden panels that are not yet prepared, until one has taken a frame's share, while no loading screen
    // shows.
    void Manage() override;
    bool IsPanelDisplayed(std::string_view a_panelName) const;

    // T is the panel's class or an interface that it implements. Null while the panel is not loaded; throws
    // std::bad_cast when it is something else.
    template <class T = UIPanel>
    T* GetPanel(std::string_view a_panelName) const
    {
        return Cast<T>(FindOrWarn(a_panelName, "No panel "));
    }

    // The same without the warning, where the panel may well belong to another mode.
    template <class T = UIPanel>
    T* FindPanel(std::string_view a_panelName) const
    {
        return Cast<T>(Find(a_panelName));
    }

    void DisplayAdminObjs(bool a_value);

    // A name that is already known keeps its entry and takes the new rectangle or buttons. Entries are never removed.
    void AddTutoRef(const TutoRef* a_tutoRef);
    TutoRef::Object* GetTutoRefObject(std::string_view a_name);
    TutoRef::Button* GetTutoRefButtons(std::string_view a_name);

    // Logs each name of the tutorials that is not registered here, and sets tutoIsOk.
    void TestTutoRefs(const std::vector<TutoStepRefs>& a_steps);
    void TestBtnRefs(const TutoStepRefs& a_step);

    bool tutoIsOk = false;

private:
    template <class T>
    static T* Cast(UIPanel* a_panel)
    {
        return a_panel ? &dynamic_cast<T&>(*a_panel) : nullptr;
    }

    UIPanel* Find(std::string_view a_panelName) const;
    UIPanel* FindOrWarn(std::string_view a_panelName, std::string_view a_warning = "No Panel named ") const;
    std::vector<std::string> LoadedNamesExcept(const std::vector<std::string>& a_exceptions) const;
    void ReportMissingRef(const TutoStepRefs& a_step, std::string_view a_name);

    // In the order of loading.
    std::vector<std::pair<std::string, Ref<UIPanel>>> m_loadedPanelDict;
    size_t m_preparedNext = 0;
    std::map<std::string, TutoRef::Object, std::less<>> m_tutoRefObjets;
    std::map<std::string, TutoRef::Button, std::less<>> m_tutoRefButtons;
};

} // namespace cb
