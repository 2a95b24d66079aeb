// A card with a word under it, in a list of the story panel.
#pragma once

#include "engine/scene/Component.h"

namespace cb {

class CardDisplayer;
class Text;

class Story_CardItem : public Component {
public:
    static void Describe(Type<Story_CardItem>& a_type);

    Ref<CardDisplayer> cardDisplayer;
    Ref<Text> valueText;
};

} // namespace cb
