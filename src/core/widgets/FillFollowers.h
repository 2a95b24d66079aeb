// Two components that follow the fill amount of a progress bar's image.
#pragma once

#include "engine/scene/Component.h"

namespace cb {

class AnchoredRect;
class Image;

// Keeps a rectangle on the end of the fill.
class FillBarTracker : public Component {
public:
    static void Describe(Type<FillBarTracker>& a_type);

    Ref<Image> image;
    Ref<AnchoredRect> rtrsf;

private:
    void LateUpdate() override;
};

// Widens a sliced image with its fill amount, so that its ends keep their shape.
class Image_FillToSliced : public Component {
public:
    static void Describe(Type<Image_FillToSliced>& a_type);

    Ref<Image> img;
    float minSize = 0; // The fraction of the width that shows when it is empty.

private:
    void LateUpdate() override;
};

} // namespace cb
