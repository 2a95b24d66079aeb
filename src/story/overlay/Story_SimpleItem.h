// A picture with its text, in a list of the story panel.
#pragma once

#include "engine/scene/Component.h"

namespace cb {

class Image;
class Text;

class Story_SimpleItem : public Component {
public:
    static void Describe(Type<Story_SimpleItem>& a_type);

    Ref<Image> image;
    Ref<Text> text;
};

} // namespace cb
