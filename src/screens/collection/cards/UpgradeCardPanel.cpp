/*
 * Runs the level-up screen through its phases. SetCard fills the lines without showing them, and
 * OnDisplay resets the view and fades the background in. The view's clip then calls
 * UpgradeLevelText and DisplayCharacteristics, which starts RevealLines to turn the lines on one
 * at a time. Clicks do nothing while the phase is Opening, hurry the reveal while it is Revealing
 * and can close the panel once it is Closable. SetCard has to run before the clip starts the
 * reveal, because it sets m_lineCount.
 */
#include "screens/collection/cards/UpgradeCardPanel.h"

#include "core/audio/AudioManager.h"
#include "core/localization/LocalizedText.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Lists.h"
#include "engine/scene/Node.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "match/hud/cardview/CardDisplayer.h"
#include "match/hud/cardview/CharacInfoItem.h"
#include "playerdata/cards/Card.h"
#include "playerdata/gains/GameUtility.h"

namespace cb {

void UpgradeCardPanel::Describe(Type<UpgradeCardPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("title", &UpgradeCardPanel::title);
    a_type.Field("background", &UpgradeCardPanel::background);
    a_type.Field("view", &UpgradeCardPanel::view);
    a_type.Field("xpGainText", &UpgradeCardPanel::xpGainText);
    a_type.Field("cardDisplayer", &UpgradeCardPanel::cardDisplayer);
    a_type.Field("levelText", &UpgradeCardPanel::levelText);
    a_type.Field("closeHint", &UpgradeCardPanel::closeHint);
    a_type.Field("characInfoLines", &UpgradeCardPanel::characInfoLines);
    a_type.Field("timeBetweenCharacAnim", &UpgradeCardPanel::timeBetweenCharacAnim);
    a_type.Field("bgAlphaEndValue", &UpgradeCardPanel::bgAlphaEndValue);
    a_type.Field("bgFadeDuration", &UpgradeCardPanel::bgFadeDuration);
    a_type.Action("UpgradeLevelText", &UpgradeCardPanel::UpgradeLevelText);
    a_type.Action("DisplayCharacteristics", &UpgradeCardPanel::DisplayCharacteristics);
    a_type.Action("OnClick", &UpgradeCardPanel::OnClick);
}

void UpgradeCardPanel::OnDisplay()
{
    UIPanel::OnDisplay();
    m_phase = EPhase::Opening;
    m_shownLines = 0;
    // Lines left on by an earlier upgrade would otherwise be visible before their turn.
    for (CharacInfoItem* line : characInfoLines)
        line->SetActive(false);
    closeHint->SetActive(false);
    background->SetAlpha(0);
    FadeBackground(bgAlphaEndValue);
    view->SetActive(true);
    PlayUiSound("UpgradeCard");
}

void UpgradeCardPanel::OnHide()
{
    UIPanel::OnHide();
    GameUtility::DisplayGainNotification();
}

void UpgradeCardPanel::SetCard(std::shared_ptr<Card> a_card, uint8_t a_currentLevel, const std::string& a_xpToNotify)
{
    title->SetKey(CardDisplayer::NameKeyOf(*a_card));
    xpGainText->SetKey("KEY_GENERIC_XP_GAIN", {a_xpToNotify});
    xpGainText->SetActive(!a_xpToNotify.empty());
    cardDisplayer->SetCardInfos(a_card, a_currentLevel, ECardDisplayPreset::Ingame);
    // Levels count from 0 but are shown from 1. For a_currentLevel 2 the text starts at 3, the old
    // level, and UpgradeLevelText turns it into 4.
    ShowLevel(a_currentLevel + 1);

    m_lineCount = 0;
    for (const CardCharacInfo& info : a_card->characInfos) {
        const CardCharacInfo::LevelValue* entry = ItemAt(info.values, a_currentLevel);
        // Skips characteristics without a value at this level and those for which no line is left,
        // so m_lineCount stays within characInfoLines.
        if (!entry || entry->value.empty() || m_lineCount == characInfoLines.size())
            continue;
        CharacInfoItem& line = *characInfoLines[m_lineCount++];
        line.SetInfo(info, a_currentLevel);
        line.DisplayDiff(true);
    }
}

void UpgradeCardPanel::UpgradeLevelText()
{
    ShowLevel(m_displayedLevel + 1);
}

void UpgradeCardPanel::DisplayCharacteristics()
{
    // Ends a reveal that is still running, as two of them would both advance m_shownLines.
    StopTasks();
    StartTask(RevealLines());
}

void UpgradeCardPanel::OnClick()
{
    if (m_phase == EPhase::Revealing) {
        FinishLastLine();
        m_isHurried = true;
    } else if (m_phase == EPhase::Closable && !FinishLastLine()) {
        m_phase = EPhase::Closing;
        view->SetActive(false);
        FadeBackground(0).OnComplete(*this, &UIPanel::HideSelf);
    }
}

Task UpgradeCardPanel::RevealLines()
{
    constexpr double kPassSeconds = 0.05;
    m_phase = EPhase::Revealing;
    m_isHurried = false;
    m_shownLines = 0;
    // Starting from the current time brings the first line in on the first pass.
    double nextLineAt = Time::RealSeconds();
    while (m_shownLines < m_lineCount) {
        // The exchange clears the flag as it reads it, so a click brings in one line early, not
        // all that remain.
        if (std::exchange(m_isHurried, false) || nextLineAt <= Time::RealSeconds()) {
            characInfoLines[m_shownLines++]->SetActive(true);
            nextLineAt = Time::RealSeconds() + timeBetweenCharacAnim;
            PlayUiSound("DisplayStats");
        }
        // Short passes let a click take effect long before timeBetweenCharacAnim is over.
        co_await WaitSeconds(kPassSeconds);
    }
    m_phase = EPhase::Closable;
    closeHint->SetActive(true);
}

bool UpgradeCardPanel::FinishLastLine()
{
    ClipPlayer* player = m_shownLines > 0 ? characInfoLines[m_shownLines - 1]->GetNode().Get<ClipPlayer>() : nullptr;
    if (!player || !player->IsPlaying())
        return false;
    // Jumping to the end before stopping leaves the line in its final pose, not halfway in.
    player->SampleAtFraction(1);
    player->Stop();
    return true;
}

void UpgradeCardPanel::ShowLevel(int a_level)
{
    m_displayedLevel = a_level;
    levelText->SetKey("KEY_GENERIC_LEVEL", {std::to_string(a_level)});
}

Tween UpgradeCardPanel::FadeBackground(float a_alpha)
{
    // A fade still running would compete with the new one for the same alpha.
    KillTweens(*background);
    return TweenTo(*background, &Image::Alpha, &Image::SetAlpha, a_alpha, bgFadeDuration);
}

} // namespace cb
