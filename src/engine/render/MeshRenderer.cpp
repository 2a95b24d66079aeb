/*
 * Hands the mesh to the draw list under the node's world transform, with the renderer's colours
 * and effects.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/Type.h"

namespace cb {

static_assert(sizeof(MeshRenderer) <= 128, "Drawing a mesh reads two cache lines besides the mesh");

void MeshRenderer::Describe(Type<MeshRenderer>& a_type)
{
    a_type.Base<Drawable>();
    a_type.Field("mesh", &MeshRenderer::mesh);
    a_type.Field("color", &MeshRenderer::color);
    a_type.Field("accent", &MeshRenderer::accent);
    a_type.Field("saturation", &MeshRenderer::saturation);
    a_type.Field("dissolve", &MeshRenderer::dissolve);
    a_type.Field("blend", &MeshRenderer::blend);
}

void MeshRenderer::Draw(DrawList& a_list)
{
    const Affine& transform = GetNode().World();
    // The bounds are in the mesh's own space, so the transform goes along. Without a mesh nothing
    // is drawn.
    if (mesh && a_list.IsVisible(transform, mesh->Bounds()))
        a_list.AddMesh(*mesh, transform, {color, saturation, dissolve, blend}, accent);
}

} // namespace cb
