// The two buttons that send the camera from one objective to the next.
#pragma once

#include "match/hud/widgets/HUDWidget.h"

namespace cb {

class QuickViewHudWidget : public HUDWidget {
public:
    static void Describe(Type<QuickViewHudWidget>& a_type);

    void JumpToNextEntity();

private:
    // The ids to step through, in order. JumpToNextEntity asks for them again each time, so the
    // list may change between jumps.
    virtual std::vector<uint32_t> ObjectiveIds() const = 0;

    // A position in the list, not an entity id: after the list changes, it may stand for another
    // objective.
    size_t m_curIndex = 0;
};

class QuickAttackViewHudWidget : public QuickViewHudWidget {
public:
    EHudWidgetType WidgetType() const override { return EHudWidgetType::QuickAttackView; }

private:
    std::vector<uint32_t> ObjectiveIds() const override;
};

class QuickDefenseViewHudWidget : public QuickViewHudWidget {
public:
    EHudWidgetType WidgetType() const override { return EHudWidgetType::QuickDefenseView; }

private:
    std::vector<uint32_t> ObjectiveIds() const override;
};

} // namespace cb
