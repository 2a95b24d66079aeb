/*
 * Adds the interface's component types to a type registry in a single call for each kind.
 */
#include "engine/scene/Type.h"
#include "engine/ui/AspectFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasParticles.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/InputMarks.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace cb {

void RegisterUiTypes(TypeRegistry& a_types)
{
    // Shared bases such as Control and Graphic are not in these lists. A type built on one names
    // it in its own Describe, as Slider and Text do.
    a_types.Add<AnchoredRect, Canvas, CanvasGroup, ClipRect>();
    a_types.Add<Image, Text, HitArea, InputMarks, CanvasParticles>();
    a_types.Add<Row, Column, Grid, AspectFitter>();
    a_types.Add<Button, Toggle, ToggleGroup, Slider, Dropdown, InputField, ScrollView, Scrollbar>();
}

} // namespace cb
