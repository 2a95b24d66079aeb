// What the hand editor asks of the server, and tells it.
#pragma once

#include "engine/scene/Task.h"
#include "playerdata/api/RequestSender.h"

namespace cb {

class ModeHands;

class HandRequests {
public:
    // Asks for whichever of the collection, the hands and the active index has never come.
    static void RetrieveMissing();

    // These go out in the order they are made. One that would be refused, because the last of its kind is still on its
    // way, waits for that one to end, even if the screen is gone by then.
    void SaveActiveHand(ModeHands& a_hands);
    void SaveActiveHandIndex(const ModeHands& a_hands);

private:
    void Send(EApiRequest a_kind, const ModeHands& a_hands, ApiFields a_fields);

    TaskHandle m_lastSave;
};

} // namespace cb
