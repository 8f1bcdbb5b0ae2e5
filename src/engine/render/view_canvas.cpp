/*
 * Gives a view an off-screen framebuffer and smooths its edges in one of two ways. At full quality
 * the colour is a multisampled renderbuffer that `Resolve` averages with a blit; otherwise it is a
 * plain texture, because a filter has to read it.
 */
#include "engine/render/view_canvas.h"

namespace klomb {
namespace {

constexpr int kSamples = 4;  // the count that every OpenGL ES 3 device supports

}  // namespace

ViewCanvas::ViewCanvas(glm::ivec2 size, GLenum format, Quality quality) : _size(size) {
    glGenFramebuffers(1, &_framebuffer);
    glGenRenderbuffers(2, _buffers);
    Activate();
    // With 0 samples the same call makes ordinary storage. Depth must have as many samples as
    // colour, or the framebuffer is incomplete.
    const int samples = quality == Quality::Full ? kSamples : 0;
    const auto attach = [&](GLuint buffer, GLenum storage, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, storage, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(_buffers[0], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (quality == Quality::Full) {
        attach(_buffers[1], format, GL_COLOR_ATTACHMENT0);
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               _jagged.emplace(size, format).Id(), 0);
    }
}

ViewCanvas::~ViewCanvas() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(2, _buffers);
}

void ViewCanvas::Activate() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _size.x, _size.y);
}

void ViewCanvas::Resolve(const GlTarget& target, ImageFilters& filters,
                         std::span<const Box> cover) const {
    target.Activate();
    if (_jagged) return filters.SmoothEdges(*_jagged, cover);
    // Only the read side is rebound, so the target stays the one written to. Resolving samples in
    // OpenGL ES needs equal rectangles and formats, hence the rule that the target must match.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

}  // namespace klomb
