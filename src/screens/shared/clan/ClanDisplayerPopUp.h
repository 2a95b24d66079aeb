// The clan block of the profile pop-up.

class ClanDisplayerPopUp : public ClanMembershipView {
public:
    static void Describe(Type<ClanDisplayerPopUp>& a_type);
#pragma once

    namespace cb {

    // For the pop-up to call as it closes.
    void Close()
    {
        ApplyRoleChange();
    }
    // Leaves the pop-up for the clan screen.
    void OnDisplayClanPanel();
    }; // namespace cb

} // namespace cb
