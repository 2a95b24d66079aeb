/*
 * Offers the skip of a cinematic and shows the tally of votes. SkipCinematic sends the wish to the
 * game server and does not touch the label or the button; those change through UpdateSkipCount and
 * SetButtonActive.
 */
#include "match/hud/widgets/SkipWidget.h"

#include "core/Core.h"
#include "core/localization/LocalizationManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamelink/PacketManager.h"
#include "gamelink/protocol/ClientMessages.h"
#include "match/world/terrain/TerrainManager.h"

namespace cb {

void SkipWidget::Describe(Type<SkipWidget>& a_type)
{
    a_type.Base<HUDWidget>();
    a_type.Field("button", &SkipWidget::button);
    a_type.Field("skipText", &SkipWidget::skipText);
    a_type.Action("SkipCinematic", &SkipWidget::SkipCinematic);
}

void SkipWidget::Display(bool a_display)
{
    HUDWidget::Display(a_display);
    // A maximum of 0 removes the tally of an earlier vote. With 2 and 4 the label would end in
    // "(2/4)".
    UpdateSkipCount(0, 0);
    SetButtonActive(true);
}

void SkipWidget::UpdateSkipCount(int a_count, int a_max)
{
    const std::string label = Loc("KEY_GENERIC_SKIP");
    skipText->SetText(a_max > 0 ? Format("{0} ({1}/{2})", label, a_count, a_max) : label);
}

void SkipWidget::SetButtonActive(bool a_active)
{
    button->SetInteractable(a_active);
}

void SkipWidget::SkipCinematic()
{
    const Core& core = Core::Instance();
    core.packetManager->SendClientToServerInfo(EServerType::Game, cts_SkipCinematic{});
    // The message goes out in any case; the local skip needs a terrain manager, which may be
    // absent.
    if (core.terrainManager)
        core.terrainManager->SkipTuto();
}

} // namespace cb
