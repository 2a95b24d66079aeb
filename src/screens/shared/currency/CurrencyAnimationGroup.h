// Sends the bursts of one resource, an item each fixed step, and counts the amount that is in the air.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

#include <optional>

namespace cb {

class AnchoredRect;
class CurrencyAnimation;

class CurrencyAnimationGroup : public Component {
public:
    struct Burst {
        Ref<AnchoredRect> fromRtrsf;
        Ref<AnchoredRect> toRtrsf;
        int count = 0;             // The amount still to send.
        int factor = 1;            // The amount on each item.
        float randomRange = 0;     // How far the items scatter.
        Callback<> endingCallback; // Runs once the last item has left.
    };

    static void Describe(Type<CurrencyAnimationGroup>& a_type);

    // What does not fill a whole item is not sent. The newest burst goes first.
    void SetBurst(Burst a_burst);
    void Recycle(CurrencyAnimation& a_item);
    // Drops the bursts and the items in the air, whose amounts then count at once.
    void Clear();

    // Those waiting behind the one that is being sent.
    int BurstsCount() const { return static_cast<int>(m_bursts.size()); }

    Ref<CurrencyAnimation> itemTemplate;
    Ref<AnchoredRect> canvasRtrsf;
    std::string eventToCall; // Fired as each item lands.
    int leftToAnimateCount = 0;

private:
    void FixedUpdate() override;
    void SendItem(Burst& a_burst);
    CurrencyAnimation& TakeItem();
    void Deliver(int a_amount);

    std::optional<Burst> m_currentBurst;
    std::vector<Burst> m_bursts;
    std::vector<Ref<CurrencyAnimation>> m_unused;
};

} // namespace cb
