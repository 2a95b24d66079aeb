/*
 * Keeps the busy circle in step with a page load: SetUrl and LoadURL show it, and OnWebviewSuccess
 * hides it.
 */
#include "core/popups/WebviewPopupPanel.h"

#include "engine/scene/Type.h"
#include "engine/ui/InputField.h"

namespace cb {

void WebviewPopupPanel::Describe(Type<WebviewPopupPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("inputfield", &WebviewPopupPanel::inputfield);
    a_type.Field("loadingCircleWebview", &WebviewPopupPanel::loadingCircleWebview);
    a_type.Action("SetUrl", &WebviewPopupPanel::SetUrl);
    a_type.Action("LoadURL", &WebviewPopupPanel::LoadURL);
    a_type.Action("OnWebviewSuccess", &WebviewPopupPanel::OnWebviewSuccess);
    a_type.Action("Close", &WebviewPopupPanel::Close);
}

void WebviewPopupPanel::SetUrl(std::string_view a_url)
{
    // The field is filled without a notification, and LoadURL is called directly instead.
    inputfield->SetText(a_url, ENotify::No);
    LoadURL();
}

void WebviewPopupPanel::LoadURL()
{
    loadingCircleWebview->SetActive(true);
}

void WebviewPopupPanel::OnWebviewSuccess()
{
    // A success that arrives when the panel is not displayed leaves the circle as it is.
    if (isDisplay)
        loadingCircleWebview->SetActive(false);
}

void WebviewPopupPanel::Close()
{
    HideSelf();
}

} // namespace cb
