#pragma once

#include <optional>

#include "engine/render/image_filters.h"
#include "engine/render/quality.h"

namespace klomb {

/// Colour and depth that a view is drawn into, and from which it comes out with smooth edges.
class ViewCanvas : GlObject {
public:
    ViewCanvas(glm::ivec2 size, GLenum format, Quality quality);
    ~ViewCanvas();

    glm::ivec2 Size() const { return _size; }
    Quality GetQuality() const { return _jagged ? Quality::Thrifty : Quality::Full; }
    void Activate() const;
    /// Writes the picture to a target of the same size and format. Where it will be covered,
    /// the pixels of its `cover` may be left as they are.
    void Resolve(const GlTarget& target, ImageFilters& filters,
                 std::span<const Box> cover = {}) const;

private:
    glm::ivec2 _size;
    GLuint _framebuffer = 0;
    GLuint _buffers[2] = {};
    std::optional<GlTexture> _jagged;  ///< the colour, if it is not multisampled
};

}  // namespace klomb
