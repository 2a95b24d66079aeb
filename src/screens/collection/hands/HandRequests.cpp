/*
 * Turns the state of the active hand into save requests and chains them, so that each save waits
 * for the one before it.
 */
#include "screens/collection/hands/HandRequests.h"

#include "engine/base/Json.h"
#include "online/ApiManager.h"
#include "online/rest/ApiAnswer.h"
#include "playerdata/cards/ModeHands.h"

namespace cb {

namespace {

// The arguments are taken by value because the coroutine goes on after its caller has returned.
Task SendInTurn(TaskHandle a_previous, EApiRequest a_kind, ApiPath a_path, ApiFields a_fields)
{
    while (a_previous.IsRunning() || Api().IsInFlight(a_kind))
        co_await NextFrame();
    Api().RequestAPI(a_kind, std::move(a_path), std::move(a_fields));
}

} // namespace

void HandRequests::RetrieveMissing()
{
    Api().RequestApiIfNeverReceived(EApiRequest::RetrievePlayerCollections);
    Api().RequestApiIfNeverReceived(EApiRequest::RetrievePlayerHands, {kMe});
    Api().RequestApiIfNeverReceived(EApiRequest::RetrievePlayerActiveHandIndex, {kMe});
}

void HandRequests::SaveActiveHand(ModeHands& a_hands)
{
    HandRecord record;
    // An empty slot still adds an empty name, so that the names after it keep their places.
    for (const Hand::Slot& slot : a_hands.GetActiveHand().Slots())
        record.cards.push_back(slot.card ? slot.card->name : "");
    Send(EApiRequest::UpdateHand, a_hands, {{"cards", ToJson(record)}});
}

void HandRequests::SaveActiveHandIndex(const ModeHands& a_hands)
{
    Send(EApiRequest::UpdateActiveHandIndex, a_hands, {});
}

void HandRequests::Send(EApiRequest a_kind, const ModeHands& a_hands, ApiFields a_fields)
{
    // The old handle goes into the new task before it is overwritten, which makes the chain. The
    // hand index is read now, so a later switch of hand does not redirect a waiting save.
    m_lastSave = StartTask(
        Api(), SendInTurn(m_lastSave, a_kind, {std::to_string(a_hands.activeHandIndex)}, std::move(a_fields)));
}

} // namespace cb
