#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include <GLES3/gl3.h>

#include "base/color.h"

// Owners of OpenGL objects. Each needs a current context for as long as it lives.

namespace klomb {

/// Keeps an owner from being copied or moved.
class GlObject {
public:
    GlObject() = default;
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
};

class GlProgram : GlObject {
public:
    /// The sources come without version and precision lines. Throws if they do not compile.
    GlProgram(std::string_view vertex, std::string_view fragment);
    ~GlProgram();

    void Use() const;
    /// These set a uniform of the program in use; one that the program lacks is ignored.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, Vec2 value) const;
    void Set(const char* name, Vec3 value) const;
    void Set(const char* name, Vec4 value) const;
    void Set(const char* name, const Color& value) const;
    void Set(const char* name, const glm::mat3& value) const;
    void Set(const char* name, const Mat4& value) const;
    void Set(const char* name, std::span<const Vec4> values) const;

private:
    GLint Location(const char* name) const;

    GLuint _id;
    mutable std::map<std::string, GLint, std::less<>> _locations;
};

/// A vertex buffer, an optional index buffer and their layout.
class GlGeometry : GlObject {
public:
    struct Attribute {
        int components;
        std::size_t offset;
        GLenum type = GL_FLOAT;  ///< integers are read as 0..1
    };

    /// The attributes take the locations 0, 1, 2... in order.
    GlGeometry(std::size_t vertexSize, std::initializer_list<Attribute> layout);
    ~GlGeometry();

    /// Replaces the contents. With no indices the vertices are drawn in order.
    template <class Vertices>
    void Upload(const Vertices& vertices, std::span<const std::uint32_t> indices = {}) {
        UploadBytes(std::as_bytes(std::span(vertices)), indices);
    }
    /// Draws `count` corners from `first` on, or all, as triangles.
    void Draw(int first = 0, int count = -1) const;

    /// How many triangles have been drawn since the last call.
    static int TakeTriangleCount();

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);

    GLuint _array = 0;
    GLuint _buffers[2] = {};
    std::size_t _vertexSize;
    int _corners = 0;
    bool _indexed = false;
};

/// A clamped, bilinear texture.
class GlTexture : GlObject {
public:
    /// `format` is GL_R8, GL_RGB8, GL_RGBA8 or GL_DEPTH_COMPONENT16.
    GlTexture(glm::ivec2 size, GLenum format, int levels = 1);
    ~GlTexture();

    GLuint Id() const { return _id; }
    glm::ivec2 Size() const { return _size; }
    GLenum Format() const { return _format; }

    void Bind(int unit = 0) const;
    /// Fills a rectangle from tightly packed rows, bottom row first.
    void Write(glm::ivec2 corner, glm::ivec2 size, const void* texels) const;

private:
    GLuint _id = 0;
    glm::ivec2 _size;
    GLenum _format;
};

/// A texture that can be drawn into.
class GlTarget : public GlTexture {
public:
    GlTarget(glm::ivec2 size, GLenum format, int levels = 1);
    ~GlTarget();

    GLuint Framebuffer() const { return _framebuffer; }
    /// Directs drawing and reading to the whole of it.
    void Activate() const;

private:
    GLuint _framebuffer = 0;
};

}  // namespace klomb
