/*
 * Runs a message channel and a list of button lines, both drawn from rings of 25 reused lines.
 * Submitted text passes through SubmitMessage to DisplayMessage, which fills the next line and
 * scrolls down to it. A pressed button arrives in QGButtonClicked, which moves the one information
 * line below the button's own line. The input field stays connected from OnDisplay to OnHide.
 */
#include "screens/menu/preview/QGPanel.h"

#include "core/panels/UIPanel.h"
#include "engine/scene/Type.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "playerdata/profile/ProfileManager.h"

namespace cb {

void QGPanel::Describe(Type<QGPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("qgPopup", &QGPanel::qgPopup);
    a_type.Field("currentTab", &QGPanel::currentTab);
    a_type.Field("chanContainerTrsf", &QGPanel::chanContainerTrsf);
    a_type.Field("messageTemplate", &QGPanel::messageTemplate);
    a_type.Field("msgInputField", &QGPanel::msgInputField);
    a_type.Field("qgContainerTrsf", &QGPanel::qgContainerTrsf);
    a_type.Field("buttonLineTemplate", &QGPanel::buttonLineTemplate);
    a_type.Field("infoLine", &QGPanel::infoLine);
    a_type.Action("ChangeTab", &QGPanel::ChangeTab);
    a_type.Action("DisplayPopup", &QGPanel::DisplayPopup);
}

void QGPanel::OnDisplay()
{
    constexpr int kLinesPerDisplay = 5;
    UIPanel::OnDisplay();
    msgInputField->submitted.Connect(*this, &QGPanel::SubmitMessage);
    // Lines add up over repeated displays: five after the first, 25 after the fifth. From the
    // sixth on, the ring moves its five oldest lines to the end instead of creating more.
    for (int added = 0; added < kLinesPerDisplay; ++added)
        AddQgButtonLine();
}

void QGPanel::OnHide()
{
    msgInputField->submitted.Disconnect(*this);
    UIPanel::OnHide();
}

void QGPanel::ChangeTab(std::string_view a_tabName)
{
    Node& tab = Require(currentTab->Parent()->Find(a_tabName));
    if (&tab == currentTab)
        return;
    // Only the tab held in currentTab is hidden, so that one has to be the visible tab from the
    // start.
    currentTab->SetActive(false);
    currentTab = &tab;
    tab.SetActive(true);
}

void QGPanel::QGButtonClicked(const QGButton& a_button)
{
    // An information line that comes from above makes the pressed line move up as it leaves.
    const int pressed = a_button.line->LineIndex();
    DisplayQgInfoLine(pressed < infoLine->LineIndex() ? pressed + 1 : pressed);
}

void QGPanel::DisplayQgInfoLine(int a_index)
{
    infoLine->GetNode().SetSiblingIndex(a_index);
    // Also brings back a line that was closed through HideInfoLine.
    infoLine->SetActive(true);
}

void QGPanel::SubmitMessage(const std::string& a_text)
{
    if (!a_text.empty())
        DisplayMessage(Self().Name(), a_text);
}

void QGPanel::DisplayMessage(const std::string& a_name, const std::string& a_text)
{
    // From the 26th message on this is a line already in use, so both texts have to be set again.
    ChanLine& line = m_chanList.Next(*messageTemplate, *chanContainerTrsf);
    line.nameText->SetLiteral(a_name);
    line.msgText->SetLiteral(a_text);
    msgInputField->SetText("");
    // The scroll view is optional: without one among the parents, the message is still added.
    if (ScrollView* channel = chanContainerTrsf->GetInParents<ScrollView>())
        channel->ScrollToBottom();
}

} // namespace cb
