// The clan block of the profile pop-up.
#pragma once

#include "screens/shared/clan/ClanMembershipView.h"

namespace cb {

class ClanDisplayerPopUp : public ClanMembershipView {
public:
    static void Describe(Type<ClanDisplayerPopUp>& a_type);

    // For the pop-up to call as it closes.
    void Close() { ApplyRoleChange(); }
    // Leaves the pop-up for the clan screen.
    void OnDisplayClanPanel();
};

} // namespace cb
