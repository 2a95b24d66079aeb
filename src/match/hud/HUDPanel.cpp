/*
 * Lays out the match HUD for a hand on the left or on the right, and decides which of its parts
 * are visible. ChangeCardSide places and mirrors the columns and the corner widgets, then passes
 * the covered widths to the camera. Two flags hold what should be seen of the hand and the ping
 * column; callers change a flag and let RefreshColumns combine them. Manage repeats the camera
 * step when the screen ratio changes, and the quick view buttons step the camera through lists of
 * entities.
 */
#include "match/hud/HUDPanel.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/panels/UIManager.h"
#include "engine/render/Screen.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Canvas.h"
#include "match/GameMode.h"
#include "match/hud/IncomeDisplayer.h"
#include "match/hud/Mirroring.h"
#include "match/hud/hand/BoosterHUD.h"
#include "match/hud/hand/EmojiCard.h"
#include "match/hud/hand/HandHUD.h"
#include "match/hud/pause/GameMenuPanel.h"
#include "match/hud/widgets/HUDWidgetManager.h"
#include "match/players/PlayerManager.h"
#include "match/world/camera/CameraManager.h"

namespace cb {
namespace {

// With 1000 thousandths to a cell, the gauge is full at an income of 10000.
constexpr int kIncomeCells = 10;

// Columns and corner widgets are authored for one side, and mirrored as a whole on the other.
void PlaceColumn(Node& a_column, bool a_isOnRight, bool a_isMirrored)
{
    // Side and mirroring are separate because the booster column is authored for the right: it
    // stands there unmirrored while the hand is on the left, and goes to the left mirrored when
    // the hand changes side.
    AnchoredRect& rect = AnchoredRect::Of(a_column);
    const float edge = a_isOnRight ? 1 : 0;
    // Equal x anchors pin the column to one edge, and y from 0 to 1 stretches it over the full
    // height.
    rect.SetAnchors({edge, 0}, {edge, 1});
    rect.SetX(0);
    MirrorNode(a_column, a_isMirrored);
}

void PlaceCornerWidget(EHudWidgetType a_type, bool a_isOnRight)
{
    HUDWidget* widget = Core::Instance().hudWidgetManager->GetWidget(a_type);
    if (!widget)
        return;
    const Vec2 corner(a_isOnRight ? 1 : 0, 1);
    widget->rtrsf->SetAnchors(corner, corner);
    widget->rtrsf->SetPosition(Vec2(0));
    // Corner widgets are authored for the left, so here being on the right is itself what calls
    // for mirroring.
    MirrorNode(widget->GetNode(), a_isOnRight);
    widget->Mirror(a_isOnRight);
}

// The index is checked before use because the list may have shrunk since the last click. With 3
// entities, clicks give 0, 1, 2, then 3 wraps to 0. It advances even when the entity is null, so
// the next click tries the following one.
void FollowNext(int& a_index, int a_count, FunctionRef<Entity*(int)> a_entityAt)
{
    if (a_index >= a_count)
        a_index = 0;
    if (Entity* entity = a_entityAt(a_index++))
        Require(CameraManager::Instance()).SetTarget(*entity);
}

} // namespace

void HUDPanel::Describe(Type<HUDPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("handHUD", &HUDPanel::handHUD);
    a_type.Field("boosterHUD", &HUDPanel::boosterHUD);
    a_type.Field("emojiHUD", &HUDPanel::emojiHUD);
    a_type.Field("incomeDisplayer", &HUDPanel::incomeDisplayer);
    a_type.Field("stratMapButton", &HUDPanel::stratMapButton);
    a_type.Field("overtimeBorder", &HUDPanel::overtimeBorder);
    a_type.Field("attackPopup", &HUDPanel::attackPopup);
    a_type.Field("spectatorBar", &HUDPanel::spectatorBar);
    a_type.Field("mapWindow", &HUDPanel::mapWindow);
    a_type.Action("ChangeCardSide", &HUDPanel::ChangeCardSide);
    a_type.Action("SwitchEmojiInterface", &HUDPanel::SwitchEmojiInterface);
    a_type.Action("OnAttackButtonClicked", &HUDPanel::OnAttackButtonClicked);
    a_type.Action("OnSpectatorQuit", &HUDPanel::OnSpectatorQuit);
    a_type.Action("OnQuickDefenseViewClicked", &HUDPanel::OnQuickDefenseViewClicked);
    a_type.Action("OnQuickAttackViewClicked", &HUDPanel::OnQuickAttackViewClicked);
}

void HUDPanel::OnDisplay()
{
    UIPanel::OnDisplay();
    incomeDisplayer->SetCellCount(kIncomeCells);
    incomeDisplayer->SetIncome(Core::Instance().playerManager->Income());
    // Each display starts again with the hand on the left, whatever side was chosen before.
    ChangeCardSide(kHandOnLeft);
    overtimeBorder->SetActive(false);
    // Called directly because the event only reports later changes, and the spectator bar must be
    // right from the start.
    OnSelfPlayerUpdate();
}

void HUDPanel::RegisterEvents()
{
    UIPanel::RegisterEvents();
    Core::Instance().eventManager->RegisterEvent("OnSelfPlayerUpdate", *this, &HUDPanel::OnSelfPlayerUpdate);
}

void HUDPanel::UnregisterEvents()
{
    UIPanel::UnregisterEvents();
    Core::Instance().eventManager->UnregisterEvent("OnSelfPlayerUpdate", *this);
}

void HUDPanel::Manage()
{
    handHUD->ManageCards();
    // The stored ratio starts at 0 and is updated only when a camera exists, so this keeps trying
    // until there is one, and then runs only when the ratio changes.
    if (m_boundsRatio != Screen::Aspect())
        RefreshCameraBounds();
}

void HUDPanel::DisplayParts(bool a_displayCards, bool a_displayBoosters, bool a_displayIncome)
{
    if (!a_displayCards)
        DraggableObject::CancelSelectedObject();
    // Kept rather than applied directly: if cards are allowed while the pings are open, the hand
    // appears only once the pings close.
    m_displayCards = a_displayCards;
    RefreshColumns();
    boosterHUD->SetActive(a_displayBoosters);
    incomeDisplayer->SetActive(a_displayIncome);
    stratMapButton->SetActive(a_displayIncome);
    for (const EHudWidgetType view : {EHudWidgetType::QuickDefenseView, EHudWidgetType::QuickAttackView})
        Core::Instance().hudWidgetManager->DisplayWidget(view, a_displayIncome);
}

void HUDPanel::ChangeCardSide(int a_side)
{
    if (a_side != kHandOnLeft && a_side != kHandOnRight)
        return;
    m_isHandOnRight = a_side == kHandOnRight;
    PlaceColumn(handHUD->GetNode(), m_isHandOnRight, m_isHandOnRight);
    PlaceColumn(emojiHUD->GetNode(), m_isHandOnRight, m_isHandOnRight);
    PlaceColumn(boosterHUD->GetNode(), !m_isHandOnRight, m_isHandOnRight);
    handHUD->MirrorObjects(m_isHandOnRight);
    boosterHUD->MirrorObjects(m_isHandOnRight);
    MirrorNodes(emojiHUD->objsToMirror, m_isHandOnRight);
    // The tier widget shares the hand's side; the timer and the quick views take the other one,
    // with the boosters.
    PlaceCornerWidget(EHudWidgetType::Tier, m_isHandOnRight);
    for (const EHudWidgetType type :
         {EHudWidgetType::Timer, EHudWidgetType::QuickDefenseView, EHudWidgetType::QuickAttackView})
        PlaceCornerWidget(type, !m_isHandOnRight);
    if (auto* menu = Core::Instance().uiManager->FindPanel<GameMenuPanel>("GameMenuPanel"))
        menu->SetMenuButtonSide(!m_isHandOnRight);
    // Comes after m_isHandOnRight is set, since that flag decides which column's width counts as
    // left.
    RefreshCameraBounds();
}

void HUDPanel::RefreshCameraBounds()
{
    // Widths are read whether or not the columns are shown, so hiding the cards does not resize
    // the map window.
    const float left = (m_isHandOnRight ? boosterHUD->rtrsf : handHUD->rtrsf)->BaseSize().x;
    const float right = (m_isHandOnRight ? handHUD->rtrsf : boosterHUD->rtrsf)->BaseSize().x;
    mapWindow->SetOffsets({left, 0}, {-right, 0});
    if (CameraManager* camera = CameraManager::Instance()) {
        m_boundsRatio = Screen::Aspect();
        // The camera takes each width as a share of half the canvas: a column 200 wide on a canvas
        // 1600 wide gives 200 / 800 = 0.25.
        const float halfWidth = Canvas::kHeight * m_boundsRatio / 2;
        camera->SetCameraBoundOffset(left / halfWidth, right / halfWidth, 0, 0, true);
    }
}

void HUDPanel::DisplayEmojiInterface(bool a_display)
{
    m_displayEmojis = a_display;
    // The columns are switched first, so that both have their new state when their objects are
    // positioned.
    RefreshColumns();
    handHUD->ForceObjectsPosition();
    emojiHUD->ForceObjectsPosition();
}

void HUDPanel::RefreshColumns()
{
    // An open ping column stays through a clip or the strategic map, and the hand does not come back under it.
    handHUD->SetActive(m_displayCards && !m_displayEmojis);
    emojiHUD->SetActive(m_displayEmojis);
}

void HUDPanel::SwitchEmojiInterface()
{
    // Cancelled before the switch, so that no card stays selected in a column that is about to be
    // hidden.
    DraggableObject::CancelSelectedObject();
    DisplayEmojiInterface(!m_displayEmojis);
}

void HUDPanel::DisplayEmojisSwitch(bool a_display)
{
    // Passing true opens nothing: it only leaves the ping column as it is, while false closes it
    // and may bring back the hand.
    if (!a_display)
        DisplayEmojiInterface(false);
}

void HUDPanel::OnSelfPlayerUpdate()
{
    const bool isSpectator = Core::Instance().playerManager->isSpectator;
    spectatorBar->SetActive(isSpectator);
    DisplayEmojisSwitch(!isSpectator);
}

void HUDPanel::OnAttackButtonClicked()
{
    // The panel only announces the click; acting on it is left to the listeners.
    Core::Instance().eventManager->FireEvent("OnEntityClickedValidate");
}

void HUDPanel::OnSpectatorQuit()
{
    Require(GameMode::Current()).exitReason = GameMode::EExitReason::None;
    // Not through the start state, which would wait for a login that has already taken place.
    GameMode::Leave(GameMode::EExitReason::None);
}

void HUDPanel::OnQuickDefenseViewClicked()
{
    const PlayerManager& player = *Core::Instance().playerManager;
    // Each view has its own index, so using one does not lose the place reached in the other.
    FollowNext(m_quickDefenseViewIndex, player.GetDefenseEntityCount(),
               [&](int a_index) { return player.GetDefenseEntity(a_index); });
}

void HUDPanel::OnQuickAttackViewClicked()
{
    const PlayerManager& player = *Core::Instance().playerManager;
    FollowNext(m_quickAttackViewIndex, player.GetAttackEntityCount(),
               [&](int a_index) { return player.GetAttackEntity(a_index); });
}

} // namespace cb
