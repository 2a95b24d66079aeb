/*
 * Switches the button between its two looks by turning one node on and the other off, so that they
 * do not show together.
 */
#include "screens/collection/hands/HandSelectorButton.h"

#include "engine/scene/Node.h"
#include "engine/scene/Type.h"

namespace cb {

void HandSelectorButton::Describe(Type<HandSelectorButton>& a_type)
{
    a_type.Field("selectedText", &HandSelectorButton::selectedText);
    a_type.Field("unselectedText", &HandSelectorButton::unselectedText);
}

void HandSelectorButton::SetSelected(bool a_isSelected)
{
    selectedText->SetActive(a_isSelected);
    unselectedText->SetActive(!a_isSelected);
}

} // namespace cb
