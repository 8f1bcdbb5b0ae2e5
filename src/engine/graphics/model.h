#pragma once

#include <memory>

#include "base/json.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/shape.h"

namespace klomb {

class Content;

/// A list of shapes, merged into one mesh when it is first needed.
class Model {
public:
    /// `source` is a list of shapes, one shape (as a rule a group), or a file that holds either.
    void Open(const Json& source, Content& content);

    /// The group of all its shapes.
    const Shape& Root() const { return _root; }
    const std::shared_ptr<const Mesh>& FullMesh() const;
    /// A cheaper stand-in for the shadow pass, without the small shapes.
    const std::shared_ptr<const Mesh>& ShadowMesh() const;
    /// A new mesh with rounder curves, for a picture that is drawn once.
    std::shared_ptr<const Mesh> BuildCloseUp() const;

private:
    Shape _root;
    mutable std::shared_ptr<const Mesh> _full;
    mutable std::shared_ptr<const Mesh> _shadow;
};

}  // namespace klomb
