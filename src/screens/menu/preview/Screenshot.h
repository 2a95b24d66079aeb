// One captioned picture of the PreviewPanel's gallery.
#pragma once

#include "engine/scene/Component.h"

namespace cb {

class Image;
class LocalizedText;
class PreviewPanel;

class Screenshot : public Component {
public:
    static void Describe(Type<Screenshot>& a_type);

    void OnClick();

    Ref<PreviewPanel> panel;
    Ref<LocalizedText> description;
    Ref<Image> image;
};

} // namespace cb
