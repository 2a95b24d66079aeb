/*
 * Hands one type registry to the registration function of each module, from the engine's drawing,
 * animation, audio, physics and UI up to the screens and the story. It names no component itself:
 * each module keeps its own list, and this is the place where the lists meet. A new module needs
 * both its header and its call here.
 */
#include "app/Types.h"

#include "core/CoreTypes.h"
#include "engine/DrawingTypes.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/ui/UiSystem.h"
#include "match/MatchTypes.h"
#include "match/debug/DebugTypes.h"
#include "match/dialogue/DialogueTypes.h"
#include "match/hud/HudTypes.h"
#include "match/hud/matchinfo/MatchInfoTypes.h"
#include "match/testscene/TestSceneTypes.h"
#include "match/world/WorldTypes.h"
#include "online/OnlineServices.h"
#include "playerdata/DisplayAssets.h"
#include "screens/collection/CollectionTypes.h"
#include "screens/collection/RewardTrackTypes.h"
#include "screens/menu/SocialTypes.h"
#include "screens/menu/ads/AdTypes.h"
#include "screens/menu/battle/BattleTypes.h"
#include "screens/menu/home/HomeTypes.h"
#include "screens/menu/instances/InstanceTypes.h"
#include "screens/menu/leagues/LeagueTypes.h"
#include "screens/menu/preview/PreviewTypes.h"
#include "screens/shared/clan/ClanWidgetTypes.h"
#include "screens/shared/rewards/RewardTypes.h"
#include "story/StoryTypes.h"

namespace cb {

// Game's constructor calls this before it loads the splash template, the first content of a run.
// The registry is filled in place, and nothing is returned.
void RegisterAllTypes(TypeRegistry& a_types)
{
    RegisterDrawingTypes(a_types);
    RegisterAnimationTypes(a_types);
    RegisterAudioTypes(a_types);
    RegisterPhysicsTypes(a_types);
    RegisterUiTypes(a_types);
    // This call also brings in the core's widgets through RegisterWidgetTypes, so they have no
    // line here.
    RegisterCoreTypes(a_types);
    RegisterPlayerDataTypes(a_types);
    RegisterOnlineTypes(a_types);
    RegisterMatchTypes(a_types);
    RegisterDebugTypes(a_types);
    RegisterDialogueTypes(a_types);
    RegisterTestSceneTypes(a_types);
    RegisterHudTypes(a_types);
    RegisterClanWidgetTypes(a_types);
    RegisterCollectionTypes(a_types);
    RegisterMatchInfoTypes(a_types);
    RegisterSocialTypes(a_types);
    RegisterHomeTypes(a_types);
    RegisterBattleTypes(a_types);
    RegisterAdTypes(a_types);
    RegisterInstanceTypes(a_types);
    RegisterLeagueTypes(a_types);
    RegisterPreviewTypes(a_types);
    RegisterWorldTypes(a_types);
    RegisterRewardTypes(a_types);
    RegisterRewardTrackTypes(a_types);
    RegisterStoryTypes(a_types);
}

} // namespace cb
