/*
 * Adds the story's types to the caller's registry: the state, panel and home button first, then
 * the map, its steps, the pop-ups and their items. The tutorial keeps a list of its own, which is
 * added to the same registry at the end. A new story type needs its header included above and a
 * place in one of these calls.
 */
#include "story/StoryTypes.h"

#include "engine/scene/Type.h"
#include "story/MainMenu_StoryButton.h"
#include "story/StoryPanel.h"
#include "story/StoryState.h"
#include "story/map/RegionObject.h"
#include "story/map/RegionSeparator.h"
#include "story/map/RegionStrip.h"
#include "story/map/RegionsDisplayer.h"
#include "story/map/StepObject.h"
#include "story/map/StepObject_Data.h"
#include "story/map/StepObject_Star.h"
#include "story/map/StoryScrollTouch.h"
#include "story/overlay/Story_CardItem.h"
#include "story/overlay/Story_RegionInfo.h"
#include "story/overlay/Story_RegionUnlockedPopUp.h"
#include "story/overlay/Story_RewardClaimedPopUp.h"
#include "story/overlay/Story_SimpleItem.h"
#include "story/overlay/Story_TollPopUp.h"
#include "story/tutorial/TutoTypes.h"

namespace cb {

void RegisterStoryTypes(TypeRegistry& a_types)
{
    a_types.Add<StoryState, StoryPanel, MainMenu_StoryButton>();
    a_types.Add<RegionsDisplayer, RegionStrip, RegionObject, RegionSeparator, StoryScrollTouch>();
    a_types.Add<StepObject, StepObject_Star, StepObject_Data>();
    a_types.Add<Story_RegionInfo, Story_RegionUnlockedPopUp, Story_TollPopUp, Story_RewardClaimedPopUp>();
    a_types.Add<Story_SimpleItem, Story_CardItem>();
    RegisterTutoTypes(a_types);
}

} // namespace cb
