/*
 * Sets the two buttons anew at each display, the Android one shown and the iOS one hidden,
 * whatever state they were left in.
 */
#include "screens/collection/options/AccountPopupPanel.h"

#include "engine/scene/Node.h"
#include "engine/scene/Type.h"

namespace cb {

void AccountPopupPanel::Describe(Type<AccountPopupPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("androidButton", &AccountPopupPanel::androidButton);
    a_type.Field("iosButton", &AccountPopupPanel::iosButton);
}

void AccountPopupPanel::OnDisplay()
{
    UIPanel::OnDisplay();
    androidButton->SetActive(true);
    iosButton->SetActive(false);
}

} // namespace cb
