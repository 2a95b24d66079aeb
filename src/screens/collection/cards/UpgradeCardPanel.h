// Celebrates a card's upgrade, one characteristic after the other. What the upgrade earned is shown once it closes.
#pragma once

#include "core/panels/UIPanel.h"
#include "engine/animation/Tween.h"

namespace cb {

class Card;
class CardDisplayer;
class CharacInfoItem;
class ClipPlayer;
class Image;
class LocalizedText;

class UpgradeCardPanel : public UIPanel {
public:
    static void Describe(Type<UpgradeCardPanel>& a_type);

    void OnDisplay() override;
    void OnHide() override;

    // With the level before the upgrade.
    void SetCard(std::shared_ptr<Card> a_card, uint8_t a_currentLevel, const std::string& a_xpToNotify);
    // Two events of the view's clip.
    void UpgradeLevelText();
    void DisplayCharacteristics();
    // Hurries the lines on and, after the last, closes.
    void OnClick();

    Ref<LocalizedText> title;
    Ref<Image> background;
    Ref<Node> view;
    Ref<LocalizedText> xpGainText;
    Ref<CardDisplayer> cardDisplayer;
    Ref<LocalizedText> levelText;
    Ref<Node> closeHint;
    std::vector<Ref<CharacInfoItem>> characInfoLines; // Each has a ClipPlayer that brings it in.
    float timeBetweenCharacAnim = 0.7f;
    float bgAlphaEndValue = 0.9f;
    float bgFadeDuration = 0.25f;

private:
    enum class EPhase { Opening, Revealing, Closable, Closing };

    Task RevealLines();
    // False when no line is still moving.
    bool FinishLastLine();
    void ShowLevel(int a_level);
    Tween FadeBackground(float a_alpha);

    EPhase m_phase = EPhase::Opening;
    int m_displayedLevel = 1;
    size_t m_lineCount = 0;
    size_t m_shownLines = 0;
    bool m_isHurried = false;
};

} // namespace cb
