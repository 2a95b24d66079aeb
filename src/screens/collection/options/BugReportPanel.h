// The button, over the options, that opens the form of a bug report.
#pragma once

#include "core/panels/UIPanel.h"

namespace cb {

class InputField;

class BugReportPanel : public UIPanel {
public:
    static void Describe(Type<BugReportPanel>& a_type);

    // The panel comes and goes with its button.
    void DisplayBugReportButton(bool a_value);
    void DisplayBugReport(bool a_value);
    void SendBugReport();

    Ref<Node> bugReportButton;
    Ref<Node> bugReportPopup;
    Ref<InputField> bugReportInput;
};

} // namespace cb
