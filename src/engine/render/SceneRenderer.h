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
    // Kept small, as the sort moves thousands of them each frame.
    struct Turn {
        uint64_t group; // pass, sorting layer and order
        uint64_t serial;
        Drawable* drawable;
        float depth;
        uint32_t source; // index among the enabled drawables
        uint16_t bytes;  // of the drawable that drawing it reads
        uint8_t layer;   // of its node
    };

    void SortDrawables();
    bool FollowLastOrder();
    static bool Before(const Turn& a_left, const Turn& a_right);
    void SortCameras();
    static void Draw(DrawList& a_list, const Affine& a_view, Drawable& a_drawable);

    std::vector<Turn> m_turns;
    // Last frame's order, as the enabled drawables' indices: it barely changes from one frame to the next.
    std::vector<uint32_t> m_lastSources;
    size_t m_lastEnabledCount = 0;
    std::vector<uint32_t> m_turnOfSource;
    std::vector<Turn> m_guess;
    std::vector<const Camera*> m_cameras;
};

} // namespace cb
