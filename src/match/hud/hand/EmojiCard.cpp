/*
 * Lets the player drag a ping card onto the map and sends the chosen spot to the game server. The
 * signals of the card's DraggableObject, connected once at creation, drive it: selecting and
 * unselecting tell the hand's column, dragging moves the carried node, and a drop over the map
 * ends the selection and then sends the request. The column told is the one of the HUD panel, so
 * its dead zone serves these cards too.
 */
#include "match/hud/hand/EmojiCard.h"

#include "core/Core.h"
#include "core/audio/AudioManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "gamelink/PacketManager.h"
#include "match/hud/HUDPanel.h"
#include "match/hud/hand/HandHUD.h"
#include "match/world/camera/CameraManager.h"

namespace cb {

void EmojiCard::Describe(Type<EmojiCard>& a_type)
{
    a_type.Field("draggableObject", &EmojiCard::draggableObject);
    a_type.Field("emojiType", &EmojiCard::emojiType);
    a_type.Field("carried", &EmojiCard::carried);
}

void EmojiCard::OnCreate()
{
    m_hudPanelRef = GetNode().GetInParents<HUDPanel>();
    draggableObject->OnCardSelected.Connect(*this, &EmojiCard::OnCardSelected);
    draggableObject->OnCardUnselected.Connect(*this, &EmojiCard::OnCardUnselected);
    draggableObject->OnCardDrag.Connect(*this, &EmojiCard::OnCardDrag);
    draggableObject->OnCardPlaced.Connect(*this, &EmojiCard::OnCardPlaced);
}

void EmojiCard::OnCardSelected()
{
    if (DraggableObject::PlaysSelectionSound())
        PlayUiSound("DragCard");
    m_hudPanelRef->handHUD->CardSelected();
}

void EmojiCard::OnCardUnselected()
{
    carried->SetActive(false);
    m_hudPanelRef->handHUD->CardUnselected();
}

void EmojiCard::OnCardDrag(bool a_isOverMap, Vec2 a_pointer)
{
    carried->SetActive(a_isOverMap);
    carried->SetWorldPosition(a_pointer);
}

void EmojiCard::OnCardPlaced(bool a_isOverMap, Vec2 a_pointer)
{
    // A drop elsewhere sends no ping.
    if (!a_isOverMap)
        return;
    draggableObject->CancelObject();
    // The signal gives a place on the screen, while the request carries a place in the world,
    // hence the conversion through the main camera.
    SpawnCard(Require(CameraManager::Instance()).mainCamera->ScreenToWorld(a_pointer));
}

void EmojiCard::SpawnCard(Vec2 a_worldPosition)
{
    PlayUiSound("CardUp");
    cts_PingMapRequest request;
    request.position = a_worldPosition;
    request.type = emojiType;
    Core::Instance().packetManager->SendClientToServerInfo(EServerType::Game, request);
    m_hudPanelRef->DisplayEmojiInterface(false);
}

void EmojiHUD::Describe(Type<EmojiHUD>& a_type)
{
    a_type.Field("emojisCards", &EmojiHUD::emojisCards);
    a_type.Field("objsToMirror", &EmojiHUD::objsToMirror);
}

void EmojiHUD::ForceObjectsPosition()
{
    for (const Ref<EmojiCard>& card : emojisCards)
        card->draggableObject->ForceObjectPosition();
}

} // namespace cb
