#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/bounds.h"
#include "engine/graphics/pixels.h"

namespace klomb {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Pixel color;  ///< alpha is how much light matters: 255 fully lit, 0 glowing by itself
};

/// Indexed triangles, clockwise when seen from outside.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }

    /// Returns the new vertex's index.
    std::uint32_t AddVertex(Vec3 position, Vec3 normal, Pixel color = {});
    /// Winds the triangle to face the way its normals do; drops it if it has no area.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Stitches the last `rows` x `columns` vertices into a sheet.
    void AddSheet(int rows, int columns);
    /// Adds a posed copy of `part` in one colour. The pose may mirror or stretch it.
    void Append(const Mesh& part, const Mat4& pose, Pixel color);

    /// The same surface with every distinct, used vertex stored once.
    Mesh Welded() const;
    /// The same surface with flat faces.
    Mesh Faceted() const;
};

}  // namespace klomb
