// The lines of a map, by the layer of the map that a match is played on. The match's clips show them.
#pragma once

#include "engine/scene/Component.h"
#include "match/world/WorldViews.h"

#include <array>
#include <memory>

namespace cb {

class Dialogue;
class DialogueData;

class DialogueController : public Component, public MapDialogue {
public:
    static constexpr std::string_view kPanelName = "DialoguePanel";

    static void Describe(Type<DialogueController>& a_type);

    // Queues the layer's lines, or the default ones when the layer has none.
    void Init(EQuorvLayer a_layer) override;
    // The default lines for any value that is not a single layer.
    const DialogueData* GetLayerData(EQuorvLayer a_layer) const;
    void DisplayNextStep();
    void StopDialogue();
    void SkipDialogue() override;

    // When the map leaves it unbound, the one on the match's panel "DialoguePanel".
    Ref<Dialogue> dialogue;
    std::shared_ptr<const DialogueData> data;
    std::shared_ptr<const DialogueData> data_Layer1;
    std::shared_ptr<const DialogueData> data_Layer2;
    std::shared_ptr<const DialogueData> data_Layer3;
    std::shared_ptr<const DialogueData> data_Layer4;
    std::shared_ptr<const DialogueData> data_Layer5;
    std::shared_ptr<const DialogueData> data_Layer6;
    std::shared_ptr<const DialogueData> data_Layer7;
    std::shared_ptr<const DialogueData> data_Layer8;

private:
    Dialogue* FindDialogue();
};

} // namespace cb
