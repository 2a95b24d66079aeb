/*
 * InitPool copies the template under this node for each record and queues the copies inactive;
 * Dequeue destroys the oldest.
 */
#include "screens/shared/reveal/RewardPanel_ChestPool.h"

#include "engine/scene/Type.h"
#include "screens/shared/chests/ChestObject.h"

namespace cb {

void RewardPanel_ChestPool::Describe(Type<RewardPanel_ChestPool>& a_type)
{
    a_type.Field("chestObjectTemplate", &RewardPanel_ChestPool::chestObjectTemplate);
}

void RewardPanel_ChestPool::InitPool(const std::vector<ChestRecord>& a_chests)
{
    // A further call adds to the queue and keeps what is there.
    for (const ChestRecord& record : a_chests) {
        ChestObject& chest = Instantiate(*chestObjectTemplate, &GetNode());
        chest.SetImgs(record.name);
        chest.SetActive(false);
        m_chestObjs.emplace_back(&chest);
    }
}

void RewardPanel_ChestPool::Dequeue()
{
    if (m_chestObjs.empty())
        return;
    // The node is destroyed first, while the queue still refers to it.
    m_chestObjs.front()->GetNode().Destroy();
    m_chestObjs.pop_front();
}

} // namespace cb
