/*
 * Keeps a button on screen that leads to a form, and sends what the player types there together
 * with the guid of the last match. DisplayBugReport both opens and shuts the form, and
 * SendBugReport ends by shutting it.
 */
#include "screens/collection/options/BugReportPanel.h"

#include "core/Core.h"
#include "core/panels/UIManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Type.h"
#include "engine/ui/InputField.h"
#include "match/players/PlayerManager.h"
#include "online/ApiManager.h"

namespace cb {

void BugReportPanel::Describe(Type<BugReportPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("bugReportButton", &BugReportPanel::bugReportButton);
    a_type.Field("bugReportPopup", &BugReportPanel::bugReportPopup);
    a_type.Field("bugReportInput", &BugReportPanel::bugReportInput);
    a_type.Action("DisplayBugReport", &BugReportPanel::DisplayBugReport);
    a_type.Action("SendBugReport", &BugReportPanel::SendBugReport);
}

void BugReportPanel::DisplayBugReportButton(bool a_value)
{
    bugReportButton->SetActive(a_value);
    // The form starts shut when the button comes, and does not outlast it when it goes.
    DisplayBugReport(false);
    if (a_value)
        Core::Instance().uiManager->DisplayPanel(this);
    else
        HideSelf();
}

void BugReportPanel::DisplayBugReport(bool a_value)
{
    bugReportPopup->SetActive(a_value);
    if (a_value) {
        // Text is cleared on opening, not on closing, so an unsent report is gone the next time.
        bugReportInput->SetText({});
        bugReportInput->Focus();
    }
}

void BugReportPanel::SendBugReport()
{
    if (const std::string& description = bugReportInput->GetText(); !description.empty()) {
        const std::string& matchGuid = Core::Instance().playerManager->lastMatchGuid;
        Api().RequestAPI(EApiRequest::SendBugReport, {}, {{"matchGuid", matchGuid}, {"description", description}});
    }
    // An empty form closes too, without a request.
    DisplayBugReport(false);
}

} // namespace cb
