// Chest pictures made in advance, one for each kind of chest, and thrown away in that order.
#pragma once

#include "engine/scene/Component.h"
#include "playerdata/records/ChestRecords.h"

#include <deque>

namespace cb {

class ChestObject;

class RewardPanel_ChestPool : public Component {
public:
    static void Describe(Type<RewardPanel_ChestPool>& a_type);

    void InitPool(const std::vector<ChestRecord>& a_chests);
    void Dequeue();

    Ref<ChestObject> chestObjectTemplate;

private:
    std::deque<Ref<ChestObject>> m_chestObjs;
};

} // namespace cb
