#include "screens/collection/options/RedeemCodePanel.h"

#include "engine/scene/Type.h"
#include "engine/ui/InputField.h"
#include "online/ApiManager.h"
#include "playerdata/Announce.h"

namespace cb {

void RedeemCodePanel::Describe(Type<RedeemCodePanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("codeInputField", &RedeemCodePanel::codeInputField);
    a_type.Action("RedeemCode", &RedeemCodePanel::RedeemCode);
    a_type.Action("Close", &RedeemCodePanel::Close);
}

void RedeemCodePanel::RedeemCode()
{
    // The code is a step of the request's path, where these three would lead somewhere else.
    const std::string& code = codeInputField->GetText();
    if (code.empty() || code == "." || code == "..")
        return Announce::Refusal("KEY_REDEEM_CODE_INVALID");
    Api().RequestAPI(EApiRequest::RedeemCode, {code});
}

} // namespace cb
