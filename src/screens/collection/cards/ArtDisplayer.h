// Places a card's art in up to three images.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace cb {

class Image;
class Sprite;

// A position is in fractions of the image's parent.
struct ArtData : Asset {
    static void Describe(Type<ArtData>& a_type);

    std::shared_ptr<const Sprite> art;
    Vec2 fadeArtPos{0};
    float fadeArtScale = 1;
    Color fadeColor{1, 1, 1, 0.5f};
    Vec2 artPos{0};
    float artScale = 1;
    Vec2 shopArtPos{0};
    float shopArtScale = 1;
};

class ArtDisplayer : public Component {
public:
    static void Describe(Type<ArtDisplayer>& a_type);

    // Null hides the images.
    void LoadArtData(const ArtData* a_artData);

    Ref<Image> fadeArtImage;
    Ref<Image> artImage;
    Ref<Image> shopPreviewImage;
};

} // namespace cb
