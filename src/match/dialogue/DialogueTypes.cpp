/*
 * Adds the four dialogue types to a registry in one call, and describes DialoguePanel, which has
 * nothing beyond its UIPanel base.
 */
#include "match/dialogue/DialogueTypes.h"

#include "engine/scene/Type.h"
#include "match/dialogue/Dialogue.h"
#include "match/dialogue/DialogueController.h"
#include "match/dialogue/DialogueData.h"
#include "match/dialogue/DialoguePanel.h"

namespace cb {

void DialoguePanel::Describe(Type<DialoguePanel>& a_type)
{
    a_type.Base<UIPanel>();
}

void RegisterDialogueTypes(TypeRegistry& a_types)
{
    a_types.Add<DialogueData, Dialogue, DialogueController, DialoguePanel>();
}

} // namespace cb
