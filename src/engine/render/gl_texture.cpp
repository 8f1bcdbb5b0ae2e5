#include "engine/render/gl.h"

namespace klomb {
namespace {

constexpr int kSamples = 4;  // the count that every OpenGL ES 3 device supports

void ActivateFramebuffer(GLuint framebuffer, glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

}  // namespace

GlTexture::GlTexture(glm::ivec2 size, GLenum format, int levels) : _size(size), _format(format) {
    glGenTextures(1, &_id);
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTexture::~GlTexture() {
    glDeleteTextures(1, &_id);
}

void GlTexture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _id);
}

void GlTexture::Write(glm::ivec2 corner, glm::ivec2 size, const void* texels) const {
    const GLenum channels = _format == GL_R8 ? GL_RED : _format == GL_RGB8 ? GL_RGB : GL_RGBA;
    Bind();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, channels,
                    GL_UNSIGNED_BYTE, texels);
}

GlTarget::GlTarget(glm::ivec2 size, GLenum format, int levels) : GlTexture(size, format, levels) {
    const bool isDepth = format == GL_DEPTH_COMPONENT16;
    if (isDepth) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glGenFramebuffers(1, &_framebuffer);
    Activate();
    glFramebufferTexture2D(GL_FRAMEBUFFER, isDepth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0,
                           GL_TEXTURE_2D, Id(), 0);
}

GlTarget::~GlTarget() {
    glDeleteFramebuffers(1, &_framebuffer);
}

void GlTarget::Activate() const {
    ActivateFramebuffer(_framebuffer, Size());
}

GlCanvas::GlCanvas(glm::ivec2 size, GLenum format) : _size(size) {
    glGenFramebuffers(1, &_framebuffer);
    glGenRenderbuffers(2, _buffers);
    Activate();
    const auto attach = [&](GLuint buffer, GLenum storage, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, storage, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(_buffers[0], format, GL_COLOR_ATTACHMENT0);
    attach(_buffers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

GlCanvas::~GlCanvas() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(2, _buffers);
}

void GlCanvas::Activate() const {
    ActivateFramebuffer(_framebuffer, _size);
}

void GlCanvas::Resolve(const GlTarget& target) const {
    target.Activate();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

}  // namespace klomb
