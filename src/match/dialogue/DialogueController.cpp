/*
 * Picks the lines for a map layer and hands them to a Dialogue view, which does all the showing.
 * Init only queues them; DisplayNextStep has to be called for the first one to appear. Each call
 * goes through FindDialogue, which finds the view on first need and keeps it, and does nothing
 * when there is none.
 */
#include "match/dialogue/DialogueController.h"

#include "core/Core.h"
#include "core/panels/UIManager.h"
#include "core/panels/UIPanel.h"
#include "engine/scene/Type.h"
#include "match/dialogue/Dialogue.h"

namespace cb {

void DialogueController::Describe(Type<DialogueController>& a_type)
{
    a_type.Optional("dialogue", &DialogueController::dialogue);
    a_type.Field("data", &DialogueController::data);
    a_type.Field("data_Layer1", &DialogueController::data_Layer1);
    a_type.Field("data_Layer2", &DialogueController::data_Layer2);
    a_type.Field("data_Layer3", &DialogueController::data_Layer3);
    a_type.Field("data_Layer4", &DialogueController::data_Layer4);
    a_type.Field("data_Layer5", &DialogueController::data_Layer5);
    a_type.Field("data_Layer6", &DialogueController::data_Layer6);
    a_type.Field("data_Layer7", &DialogueController::data_Layer7);
    a_type.Field("data_Layer8", &DialogueController::data_Layer8);
    a_type.Action("DisplayNextStep", &DialogueController::DisplayNextStep);
    a_type.Action("StopDialogue", &DialogueController::StopDialogue);
    a_type.Action("SkipDialogue", &DialogueController::SkipDialogue);
}

// The pointer stays owned by this component and is null when the layer's data is not set, which
// Init handles.
const DialogueData* DialogueController::GetLayerData(EQuorvLayer a_layer) const
{
    switch (a_layer) {
    case EQuorvLayer::Layer1:
        return data_Layer1.get();
    case EQuorvLayer::Layer2:
        return data_Layer2.get();
    case EQuorvLayer::Layer3:
        return data_Layer3.get();
    case EQuorvLayer::Layer4:
        return data_Layer4.get();
    case EQuorvLayer::Layer5:
        return data_Layer5.get();
    case EQuorvLayer::Layer6:
        return data_Layer6.get();
    case EQuorvLayer::Layer7:
        return data_Layer7.get();
    case EQuorvLayer::Layer8:
        return data_Layer8.get();
    default:
        return data.get();
    }
}

void DialogueController::Init(EQuorvLayer a_layer)
{
    const DialogueData* lines = GetLayerData(a_layer);
    // A layer whose data exists but holds no steps counts as having none: an empty Layer3 plays
    // the default lines. If those are missing too, nothing is queued.
    if (!lines || lines->steps.empty())
        lines = data.get();
    Dialogue* view = FindDialogue();
    if (view && lines)
        view->AddDialogueData(*lines);
}

void DialogueController::DisplayNextStep()
{
    if (Dialogue* view = FindDialogue())
        view->DisplayNextStep();
}

void DialogueController::StopDialogue()
{
    if (Dialogue* view = FindDialogue())
        view->StopDialogue();
}

void DialogueController::SkipDialogue()
{
    // Drops the queued lines and hides the view at once, unlike StopDialogue, which goes on to the
    // next line.
    if (Dialogue* view = FindDialogue())
        view->CloseDialogue();
}

Dialogue* DialogueController::FindDialogue()
{
    if (!dialogue) {
        const UIManager* panels = Core::Instance().uiManager;
        UIPanel* panel = panels ? panels->FindPanel(kPanelName) : nullptr;
        if (!panel)
            return nullptr;
        // The first lookup brings up a hidden panel, whichever method asked for the view. Once the
        // view is kept, this is not repeated.
        if (!panel->isDisplay)
            Core::Instance().uiManager->DisplayPanel(panel);
        // A failed search leaves the reference empty, so the next call tries again.
        dialogue = panel->GetNode().GetInChildren<Dialogue>();
    }
    return dialogue.Get();
}

} // namespace cb
