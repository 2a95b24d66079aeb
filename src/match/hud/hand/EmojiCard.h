// The cards with which a player marks a spot of the map for the team, and their column.
#pragma once

#include "gamelink/protocol/ProtocolEnums.h"
#include "match/hud/hand/DraggableObject.h"

#include <vector>

namespace cb {

class HUDPanel;

class EmojiCard : public Component {
public:
    static void Describe(Type<EmojiCard>& a_type);

    // Sends the ping, which shows when the server passes it on, and brings the hand back.
    void SpawnCard(Vec2 a_worldPosition);

    Ref<DraggableObject> draggableObject;
    EPingEmojiType emojiType = EPingEmojiType::Ping;
    Ref<Node> carried; // follows the pointer over the map

private:
    void OnCreate() override;
    void OnCardSelected();
    void OnCardUnselected();
    void OnCardDrag(bool a_isOverMap, Vec2 a_pointer);
    void OnCardPlaced(bool a_isOverMap, Vec2 a_pointer);

    Ref<HUDPanel> m_hudPanelRef;
};

class EmojiHUD : public Component {
public:
    static void Describe(Type<EmojiHUD>& a_type);

    void ForceObjectsPosition();

    std::vector<Ref<EmojiCard>> emojisCards;
    std::vector<Ref<Node>> objsToMirror;
};

} // namespace cb
