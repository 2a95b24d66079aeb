// The counters of thunes, mojo and lives. They leave out what is still to be revealed or in the air, so that rewards
// are seen to arrive. The template "CurrencyBar" carries it.
// Implemented by "InventoryItemDetailPanel".
#pragma once

#include "core/panels/UIPanel.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Task.h"

namespace cb {

class AnchoredRect;
class ParticleEffect;
class Text;

class LifeDetailView {
public:
    virtual ~LifeDetailView() = default;

    virtual void SetLifeData() = 0;
};

class CurrencyTab : public Component {
public:
    static void Describe(Type<CurrencyTab>& a_type);

    void Self_ResourcesUpdated();
    void Self_LifeUpdated();

    // For the bar's buttons.
    void GoToShop();
    void GoToLifeInventory();
    void ClosePopUp(std::string_view a_panelName);
    void FireEvent(std::string_view a_name);
    void PlayFx(std::string_view a_name);

    Ref<AnchoredRect> thuneRectTrsfr;
    Ref<AnchoredRect> mojoRectTrsfr;
    // All the rest are optional.
    Ref<AnchoredRect> lifeRectTrsfr;
    Ref<Text> playerThune;
    Ref<Text> playerMojo;
    Ref<Text> playerLife;
    Ref<Text> playerTimerLife;
    Ref<ParticleEffect> thunePSys;
    Ref<ParticleEffect> mojoPSys;

private:
    struct Counter {
        uint32_t displayed = 0;
        uint32_t target = 0;
        Tween count;
    };

    void OnEnable() override;
    void OnDisable() override;
    Task RunLifeTimer();
    void ShowAmount(Counter& a_counter, uint32_t a_amount, Text* a_text, ParticleEffect* a_sparks);
    static void HideOtherPanel(std::string_view a_panelName);

    TaskHandle m_timerRoutine;
    bool m_init = false; // Until the balances are known, a change is shown without counting.
    Counter m_thune;
    Counter m_mojo;
};

// A panel that only carries a bar.
class ResourcesBarPanel : public UIPanel {};

} // namespace cb
