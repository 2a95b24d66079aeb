// The match's layer for the map's dialogue, above the HUD.
#pragma once

#include "core/panels/UIPanel.h"

namespace cb {

class DialoguePanel : public UIPanel {
public:
    static void Describe(Type<DialoguePanel>& a_type);
};

} // namespace cb
