/*
 * Keeps vertices and optional indices in GPU buffers and draws them as triangles. The constructor
 * records the layout in a vertex array, UploadBytes replaces the contents and sets the corner
 * count, and Draw relies on that count. All geometries add to one triangle counter.
 */
#include <utility>

#include "engine/render/gl.h"

namespace klomb {
namespace {

int trianglesDrawn = 0;

const void* BufferOffset(std::size_t bytes) {
    // With a buffer bound, OpenGL reads this pointer argument as an offset in bytes.
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

GlGeometry::GlGeometry(std::size_t vertexSize, std::initializer_list<Attribute> layout)
    : _vertexSize(vertexSize) {
    glGenVertexArrays(1, &_array);
    glGenBuffers(2, _buffers);
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    // The vertex array remembers this binding, so it must be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    for (GLuint location = 0; const Attribute& attribute : layout) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.components, attribute.type,
                              attribute.type != GL_FLOAT, vertexSize,
                              BufferOffset(attribute.offset));
    }
}

GlGeometry::~GlGeometry() {
    glDeleteVertexArrays(1, &_array);
    glDeleteBuffers(2, _buffers);
}

void GlGeometry::UploadBytes(std::span<const std::byte> vertices,
                             std::span<const std::uint32_t> indices) {
    _indexed = !indices.empty();
    // Without indices, 60 bytes at 20 per vertex make 3 corners.
    _corners = _indexed ? indices.size() : vertices.size() / _vertexSize;
    // Also brings back the index buffer that the upload below writes to.
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, vertices.size(), vertices.data(), GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_DYNAMIC_DRAW);
}

void GlGeometry::Draw(int first, int count) const {
    if (count < 0) count = _corners - first;
    if (count == 0) return;
    trianglesDrawn += count / 3;
    glBindVertexArray(_array);
    if (_indexed) {
        // The offset is in bytes: starting at index 6 means 24.
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                       BufferOffset(first * sizeof(std::uint32_t)));
    } else {
        glDrawArrays(GL_TRIANGLES, first, count);
    }
}

int GlGeometry::TakeTriangleCount() {
    return std::exchange(trianglesDrawn, 0);
}

}  // namespace klomb
