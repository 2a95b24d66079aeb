// The component of the root scene, which stays for the whole run. It starts the core and hands it the engine's frames.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace cb {

class LoadingPanel;
class MaintenancePanel;
class PopUpPanel;
class TermsOfUse;

// The services that are placed in the root scene are found among its nodes: see ManagerTable.
class Root : public Component {
public:
    static void Describe(Type<Root>& a_type);

    // A native identity provider reports here.
    void iOS_OnIdentitySuccess(const std::string& a_identity);
    void iOS_OnIdentityError(const std::string& a_error);

    Ref<Node> panelsTrsf; // The parent of every loaded panel.
    Ref<LoadingPanel> loadingPanel;
    Ref<PopUpPanel> popupPanel;
    Ref<MaintenancePanel> maintenancePanel;
    Ref<TermsOfUse> termOfUse;
    Ref<Node> camera_Time; // Clears the screen until a mode brings a camera of its own.

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void FixedUpdate() override;
};

} // namespace cb
