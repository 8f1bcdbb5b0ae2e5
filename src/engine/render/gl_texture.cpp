/*
 * Creates 2D textures and framebuffers that draw into them, and frees both with their objects. A
 * target is itself a texture: the base constructor leaves it bound, and the derived one relies on
 * that to set it up and attach it. Construction and Activate change the bound framebuffer and
 * viewport without restoring them.
 */
#include "engine/render/gl.h"

namespace klomb {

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
    // Rows are packed tightly. Under OpenGL's default alignment of 4, a single-channel row 5
    // texels wide would be read as 8 bytes, skewing the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, channels,
                    GL_UNSIGNED_BYTE, texels);
}

GlTarget::GlTarget(glm::ivec2 size, GLenum format, int levels) : GlTexture(size, format, levels) {
    const bool isDepth = format == GL_DEPTH_COMPONENT16;
    if (isDepth) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glGenFramebuffers(1, &_framebuffer);
    // The attachment call below acts on the bound framebuffer.
    Activate();
    glFramebufferTexture2D(GL_FRAMEBUFFER, isDepth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0,
                           GL_TEXTURE_2D, Id(), 0);
}

GlTarget::~GlTarget() {
    glDeleteFramebuffers(1, &_framebuffer);
}

void GlTarget::Activate() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, Size().x, Size().y);
}

}  // namespace klomb
