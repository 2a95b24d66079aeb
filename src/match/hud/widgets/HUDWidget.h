// The base of the HUD's informative widgets, which the HUDWidgetManager finds by kind.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace cb {

class AnchoredRect;

enum class EHudWidgetType { None, QuickDefenseView, QuickAttackView, Score, NextWave, Timer, Skip, Tier };

// A widget's Describe starts with a_type.Base<HUDWidget>().
class HUDWidget : public Component {
public:
    static void Describe(Type<HUDWidget>& a_type);

    virtual EHudWidgetType WidgetType() const { return EHudWidgetType::None; }
    virtual void Registred() {}
    virtual void Unregistred() {}
    virtual void Display(bool a_display);
    virtual void Mirror(bool a_isMirrored);

    Ref<AnchoredRect> rtrsf;
    std::vector<Ref<Node>> rtrsfsToMirror; // What must stay readable when the widget is flipped.
    bool widgetActive = false;

protected:
    void OnDestroy() override;
};

} // namespace cb
