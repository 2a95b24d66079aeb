/*
 * Adds the widget types to the registry that the caller passes in, and keeps nothing itself. The
 * includes bring in the definition of each listed type, and some headers supply more than one,
 * such as Tab and TabGroup.
 */
#include "core/widgets/WidgetTypes.h"

#include "core/widgets/AvatarAssets.h"
#include "core/widgets/ButtonExtend.h"
#include "core/widgets/CyclicButton.h"
#include "core/widgets/FillFollowers.h"
#include "core/widgets/FlexibleGridLayout.h"
#include "core/widgets/GifViewer.h"
#include "core/widgets/ImageExtend.h"
#include "core/widgets/LazyImage.h"
#include "core/widgets/OptimizedScrollView.h"
#include "core/widgets/ProfileAvatar.h"
#include "core/widgets/ScrollHider.h"
#include "core/widgets/ScrollViewEventHandler.h"
#include "core/widgets/SliderValue.h"
#include "core/widgets/SmartGridLayout.h"
#include "core/widgets/SpinningScrollGears.h"
#include "core/widgets/TabGestion.h"
#include "core/widgets/TabGroup.h"
#include "core/widgets/ToggleExtend.h"
#include "core/widgets/TouchZone.h"
#include "core/widgets/UIRate.h"
#include "engine/scene/Type.h"

namespace cb {

// A new shared widget that content is to use needs a place in one of these lists; declaring its
// class is not enough.
void RegisterWidgetTypes(TypeRegistry& a_types)
{
    a_types.Add<ButtonExtend, ToggleExtend, CyclicButton, Tab, TabGroup, TabGestion, UIRate, SliderValue, TouchZone>();
    a_types.Add<ProfileAvatar, AvatarFrame, AvatarPortrait, LazyImage, ImageExtend, GifViewer, GifData>();
    a_types.Add<SmartGridLayout, FlexibleGridLayout, FillBarTracker, Image_FillToSliced>();
    // GearData and OSV_Test are components in their own right, so they are listed beside the
    // widgets they work with.
    a_types.Add<ScrollHider, ScrollViewEventHandler, SpinningScrollGears, GearData, OptimizedScrollView, OSV_Test>();
}

} // namespace cb
