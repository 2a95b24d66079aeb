// Fills a draw list with all that the cameras see, then with the overlays.
#pragma once

#include "engine/render/Drawable.h"

namespace cb {

class Camera;

class SceneRenderer {
public:
    // An exception in one drawable is reported, and the others are still drawn.
    void Build(DrawList& a_list);

private:
    struct Turn {
        uint64_t group; // pass, sorting layer and order
        float depth;
        int layer;
        uint64_t serial;
        Drawable* drawable;
        const Node* node;
    };

    void SortDrawables();
    void SortCameras();
    static void Draw(DrawList& a_list, const Affine& a_view, Drawable& a_drawable);

    std::vector<Turn> m_turns;
    std::vector<const Camera*> m_cameras;
};

} // namespace cb
