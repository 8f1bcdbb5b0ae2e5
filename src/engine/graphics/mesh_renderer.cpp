/*
 * Picks the mesh to show and places its bounds in the world.
 */
#include "engine/graphics/mesh_renderer.h"

namespace klomb {

void MeshRenderer::Describe(Schema<MeshRenderer>& schema) {
    schema.Inherit<Drawable>();
    schema.Field("model", &MeshRenderer::model);
}

std::shared_ptr<const Mesh> MeshRenderer::ShownMesh() const {
    // With neither, this returns the empty `ownMesh`.
    return ownMesh || !model ? ownMesh : model->FullMesh();
}

Bounds MeshRenderer::WorldBounds() const {
    const auto mesh = ShownMesh();
    // Without a mesh the bounds are default ones.
    return mesh ? mesh->bounds.Transformed(Owner().Matrix()) : Bounds{};
}

}  // namespace klomb
