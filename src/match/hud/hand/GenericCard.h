// What the hand's cards and the boosters share: the placement preview, the drop, and the server's answer.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Task.h"
#include "match/hud/hand/DraggableObject.h"
#include "match/players/SpawnRequestData.h"

namespace cb {

class GenericCardHUD;
class HUDPanel;

class GenericCard : public Component {
public:
    static void Describe(Type<GenericCard>& a_type);

    virtual void Manage() = 0;
    void MirrorObjects(bool a_isMirrored);
    void SelectCard() { draggableObject->SelectObject(); }
    void UnselectCard() { draggableObject->UnselectObject(); }
    // The end of this card's request.
    virtual void OnCardSpawn(bool a_success);

    Ref<DraggableObject> draggableObject;
    std::vector<Ref<Node>> objsToMirror;
    int slotID = 0; // Its place in its column, and on the wire.

protected:
    struct Preview {
        std::string visual;
        float radius = 0;
        int count = 1;
        std::optional<ESpawnFlag> spawnFlag; // Without one, the template's holds.
    };
    struct Sounds {
        std::string_view select;
        std::string_view refuse;
    };

    virtual Preview GetPreview() const = 0;
    virtual Sounds GetSounds() const = 0;
    // Asks for the spawn, or warns and returns false. The request has its preview and its places.
    virtual bool SpawnCard(SpawnRequestData a_request) = 0;
    virtual void OnCardSelected();
    virtual void OnCardUnselected();
    virtual void OnLongPointerClicked(bool /*a_isHeld*/) {}
    virtual void OnObjectStateSelected() {}

    void OnDestroy() override;

    // Runs the routine that fills the card, in place of one still running. It goes on while the card is hidden.
    void Refill(int a_slotID, Task a_routine);
    // The end of such a routine: the card unfolds, then can be played.
    Task Unfold();
    static void Warn(std::string_view a_key, float a_seconds);
    HUDPanel& Hud() const;

    static constexpr float kFoldSeconds = 0.5f;

    bool m_isPlayable = false;

private:
    GenericCardHUD& Column() const;
    void RegisterEvents();
    void OnCardDrag(bool a_isOverMap, Vec2 a_pointer);
    void OnCardPlaced(bool a_isOverMap, Vec2 a_pointer);
    bool CheckGhostSpawn();

    Ref<Ghost> m_ghost; // of the present selection; once it is placed, it belongs to the request
    bool m_eventRegistred = false;
    TaskHandle m_setCardRoutine;
};

} // namespace cb
