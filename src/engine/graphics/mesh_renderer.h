#pragma once

#include "engine/graphics/drawable.h"
#include "engine/graphics/model.h"

namespace klomb {

/// Shows a model at its object's pose.
class MeshRenderer final : public Drawable {
public:
    Asset<Model> model;
    std::shared_ptr<const Mesh> ownMesh;  ///< shown in place of the model's, if set

    static void Describe(Schema<MeshRenderer>& schema);

    /// Empty if it has neither a model nor a mesh of its own.
    std::shared_ptr<const Mesh> ShownMesh() const;
    Bounds WorldBounds() const;
};

}  // namespace klomb
