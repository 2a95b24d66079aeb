/*
 * Builds a match world with four cards and three deployment areas, and lays the HUD over it on
 * request. The constructor prepares only cards and terrain, so a test that needs the panels, the
 * camera view and a dealt hand calls ShowHud() first. The touch helpers each post one event and
 * then run a step, and Drag() chains three of them. On() and Over() turn a node or a cell into the
 * pixel that those helpers take.
 */
#include "tests/match/hud/HudTest.h"

namespace cb {
namespace {

CardData MakeCard(const std::string& a_name, ECardType a_type, uint8_t a_cost, float a_radius, uint8_t a_count = 1)
{
    return {.name = a_name,
            .label = a_name,
            .type = a_type,
            .rarity = a_name == "Colossus" ? ERarity::Legendary : ERarity::Common,
            .incomeCost = a_cost,
            .cooldown = 4000,
            .ghostVisual = "Ghost_" + a_name,
            .ghostRadius = a_radius,
            .spawnCount = a_count,
            .cardVisual = "Art_" + a_name,
            .upgradeData = {{.cardPiecesCost = 4}, {.cardPiecesCost = 10}}};
}

stc_MatchData::ActionAreaData MakeArea(uint32_t a_id, ESpawnFlag a_flags, Rect a_rect)
{
    // The rectangle is stored relative to the centre, hence the zero offset: {{-15, -9}, {0, 9}}
    // becomes position (-7.5, 0), width 15 and height 18.
    return {.actionAreaId = a_id,
            .position = a_rect.Center(),
            .flags = a_flags,
            .rectangleAreaDataList = {{Vec2(0), a_rect.Width(), a_rect.Height()}}};
}

} // namespace

HudTest::HudTest()
{
    using enum ECardType;
    // ShowHud() deals the card list by index and ESlot names the slots in this same order, so the
    // two must change together.
    core().cardManager->SetCards({MakeCard("Deputy", Unit, 3, 0.5f), MakeCard("Colossus", Unit, 7, 1),
                                  MakeCard("Scarabs", Unit, 3, 0.3f, 5), MakeCard("PowderKeg", Spell, 3, 2.5f)});

    // The third area, which touches the first, is closed. A rock covers the cells from (-9, -1) to (-7, 1).
    stc_MatchData match;
    match.actionAreas = {MakeArea(1, ESpawnFlag::Unit | ESpawnFlag::BoosterUnit, {{-15, -9}, {0, 9}}),
                         MakeArea(2, ESpawnFlag::Spell, {{-15, -9}, {15, 9}}),
                         MakeArea(3, ESpawnFlag::Unit, {{0, 0}, {6, 9}})};
    match.staticColliders = {{{-8, 0}, {0, 2, 2}}};
    match.mapTemplateName = "Map_Flats";
    terrain().Build(match);
    // These calls follow Build(), which brings in the areas that the ids refer to. Id 3 gets no
    // call and so stays closed.
    terrain().SetActionAreaUsability(1, true);
    terrain().SetActionAreaUsability(2, true);
}

void HudTest::ShowHud()
{
    UIManager& panels = *core().uiManager;
    for (const char* name : {"MessagePanel", "HUDWidgetPanel", "HUDPanel"}) {
        panels.LoadPanel(name);
        panels.DisplayPanel(name);
    }
    camera().SetCameraAreas({{.width = 30, .height = 20, .zoomLevels = {1}, .cameraMode = ECameraMode::EnvelopeArea}});
    Input::SetMultiTouch(true);

    Hand& hand = core().teamManager->GetPlayerById(0)->hand;
    const auto& cards = core().cardManager->GetCardList();
    hand.SetHandSize(cards.size());
    for (int slot = 0; slot < hand.CardCount(); ++slot)
        hand.SetCardInSlot(slot, cards[slot]);
    // hud() dereferences this reference, so it has to be set before the hand is refreshed through
    // it.
    player().hudPanelRef = panels.GetPanel<HUDPanel>("HUDPanel");
    player().SetIncome(PlayerManager::kMaxIncome, 0);
    hud().handHUD->UpdateCards();
    Pass(1);
}

Vec2 HudTest::On(std::string_view a_path)
{
    return AnchoredRect::Of(NodeAt(a_path)).ScreenRect().Center();
}

Vec2 HudTest::Over(Vec2 a_cell)
{
    // The pointer sits below the cell by 6% of the screen height, which is 43.2 pixels on a screen
    // 720 high.
    return camera().mainCamera->WorldToScreen(a_cell) - Vec2(0, 0.06f * static_cast<float>(Screen::Size().y));
}

void HudTest::Press(Vec2 a_pixel, int a_finger)
{
    Input::PostTouchDown(a_finger, a_pixel);
    Step();
}

void HudTest::Move(Vec2 a_pixel, int a_finger)
{
    Input::PostTouchMove(a_finger, a_pixel);
    Step();
}

void HudTest::Release(Vec2 a_pixel, int a_finger)
{
    Input::PostTouchUp(a_finger, a_pixel);
    Step();
}

void HudTest::Drag(Vec2 a_from, Vec2 a_to)
{
    Press(a_from);
    Move(a_to);
    Release(a_to);
}

} // namespace cb
