/*
 * Registers the card view and the text of a list row, which whoever adds the row fills in.
 */
#include "story/overlay/Story_CardItem.h"

#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "match/hud/cardview/CardDisplayer.h"

namespace cb {

void Story_CardItem::Describe(Type<Story_CardItem>& a_type)
{
    a_type.Field("cardDisplayer", &Story_CardItem::cardDisplayer);
    a_type.Field("valueText", &Story_CardItem::valueText);
}

} // namespace cb
