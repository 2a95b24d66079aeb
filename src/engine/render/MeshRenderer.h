// Shows a mesh in the world. Swapping the mesh each frame is how units are animated.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"

namespace cb {

class MeshRenderer : public Drawable {
public:
    static void Describe(Type<MeshRenderer>& a_type);

    void Draw(DrawList& a_list) override;

    std::shared_ptr<const Mesh> mesh;
    Color color = kWhite;
    Color accent = kWhite; // tints the mesh's accented parts
    float saturation = 1;
    float dissolve = 0;
    EBlend blend = EBlend::Normal;
};

} // namespace cb
