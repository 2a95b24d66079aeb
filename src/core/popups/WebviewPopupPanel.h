// The frame of a web page: an address field and a busy indicator. It shows no page by itself.
#pragma once

#include "core/panels/UIPanel.h"

namespace cb {

class InputField;

class WebviewPopupPanel : public UIPanel {
public:
    static void Describe(Type<WebviewPopupPanel>& a_type);

    void SetUrl(std::string_view a_url);
    void LoadURL();
    void OnWebviewSuccess();
    void Close();

    Ref<InputField> inputfield;
    Ref<Node> loadingCircleWebview;
};

} // namespace cb
