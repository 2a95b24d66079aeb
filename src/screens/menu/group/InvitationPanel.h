// Where a group comes together: invitations to and from clan mates, the group's codes, and joining by a code.
#pragma once

#include "core/panels/UIPanel.h"
#include "screens/menu/group/InvitationPanel_InvitationLine.h"
#include "screens/shared/ListRows.h"

namespace cb {

class InputField;
class LocalizedText;
class Text;

class InvitationPanel : public UIPanel {
public:
    static void Describe(Type<InvitationPanel>& a_type);

    void OnDisplay() override;
    void OnHide() override;

    void RequestGroupCode();
    // A row passes itself here from its invite button. The reference is not const, so the row's
    // OnInvitationSent can be called on it, which swaps the button for a message.
    void InvitePlayer(InvitationPanel_InvitationLine& a_line);
    void DisplayGroupJoinPopup(bool a_joinAsSpectator);
    void CloseGroupJoinPopup();
    void RequestJoinGroupWithCode();
    // Reached from a row's join button. The row is const here: JoinCode can be read from it, but
    // its sent mark can't be changed.
    void RequestJoinGroupWithInvitation(const InvitationPanel_InvitationLine& a_line);
    void Close();

    Ref<InvitationPanel_InvitationLine> invitationLineTemplate;
    Ref<Node> createGroupButton;
    Ref<Text> groupCodeText;
    Ref<LocalizedText> noClanText;
    Ref<Node> groupJoinPopup;
    Ref<InputField> joinGroupCodeField;

private:
    void Refresh();
    void RefreshGroupCode();

    KeyedRows<InvitationPanel_InvitationLine> m_lines;
    bool m_joinAsSpectator = false;
};

} // namespace cb
