// The screen behind the login: the logo, and a sign that the client is connecting.
#pragma once

#include "core/panels/UIPanel.h"

namespace cb {

class StartPanel : public UIPanel {
public:
    static void Describe(Type<StartPanel>& a_type);

    void ShowLoading() { loadingObject->SetActive(true); }

    Ref<Node> loadingObject;
};

} // namespace cb
