// Plays an animated picture.
#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

#include <vector>

namespace cb {

class AspectFitter;
class Image;
class Sprite;

struct GifData : Asset {
    struct Frame {
        static void Describe(Type<Frame>& a_type);

        std::shared_ptr<const Sprite> image;
        float timing = 0; // Real seconds.
    };

    static void Describe(Type<GifData>& a_type);

    std::vector<Frame> frames;
    float ratio = 1; // Width over height of what is shown: a wider picture is the middle band of its square frames.
};

class GifViewer : public Component {
public:
    static void Describe(Type<GifViewer>& a_type);

    // Null, or a picture without frames, shows nothing.
    void LoadGif(std::shared_ptr<const GifData> a_data);
    // Back to the first frame.
    void Reset();

    Ref<Image> rimg;
    Ref<AspectFitter> aspectRatioFitter;

private:
    void Update() override;
    void ShowFrame(size_t a_index);

    std::shared_ptr<const GifData> m_data;
    float m_timeleft = 0;
    size_t m_index = 0;
};

} // namespace cb
