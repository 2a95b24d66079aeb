/*
 * Registers the picture and the text of a list row, which the pop-ups fill in.
 */
#include "story/overlay/Story_SimpleItem.h"

#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace cb {

void Story_SimpleItem::Describe(Type<Story_SimpleItem>& a_type)
{
    a_type.Field("image", &Story_SimpleItem::image);
    a_type.Field("text", &Story_SimpleItem::text);
}

} // namespace cb
