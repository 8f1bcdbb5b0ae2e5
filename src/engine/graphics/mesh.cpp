/*
 * Builds triangle meshes and derives new ones from them. Vertices go in through `AddVertex`, which
 * keeps the bounds and unit normals right, and `AddSheet` goes through `AddTriangle`, which
 * settles the winding. `Append`, `Welded` and `Faceted` write indices directly and so keep the
 * winding that their source has.
 */
#include "engine/graphics/mesh.h"

#include <map>

namespace klomb {
namespace {

constexpr float kWeldGrid = 1e4f;  // steps per unit within which vertices count as one

/// Points out of the triangle's front; as long as twice its area.
Vec3 AreaNormal(const Vertex& a, const Vertex& b, const Vertex& c) {
    // Corners (0, 0, 0), (0, 1, 0), (1, 0, 0) give (0, 0, -1), towards a viewer who sees them run
    // clockwise.
    return glm::cross(b.position - a.position, c.position - a.position);
}

}  // namespace

std::uint32_t Mesh::AddVertex(Vec3 position, Vec3 normal, Pixel color) {
    // The normal may have any length but zero.
    vertices.push_back({position, glm::normalize(normal), color});
    bounds.Add(position);
    return vertices.size() - 1;
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 front = AreaNormal(vertices[a], vertices[b], vertices[c]);
    if (glm::length(front) < 1e-6f) return;
    const Vec3 outside = vertices[a].normal + vertices[b].normal + vertices[c].normal;
    if (glm::dot(front, outside) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void Mesh::AddSheet(int rows, int columns) {
    // The vertices must have been added row by row. In a sheet of 2 x 3 starting at 0, the first
    // cell becomes 0, 1, 4 and 0, 4, 3.
    const std::uint32_t first = vertices.size() - rows * columns;
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const std::uint32_t corner = first + row * columns + column;
            AddTriangle(corner, corner + 1, corner + columns + 1);
            AddTriangle(corner, corner + columns + 1, corner + columns);
        }
    }
}

void Mesh::Append(const Mesh& part, const Mat4& pose, Pixel color) {
    const std::uint32_t first = vertices.size();
    // The inverse transpose keeps normals upright on stretched surfaces: at double width, (1, 1,
    // 0) turns into (0.5, 1, 0). The pose needs an inverse, so no axis may be scaled to 0.
    const glm::mat3 normalPose = glm::transpose(glm::inverse(glm::mat3(pose)));
    for (const Vertex& vertex : part.vertices) {
        AddVertex(pose * Vec4(vertex.position, 1), normalPose * vertex.normal, color);
    }
    // Mirroring turns triangles inside out, so the corners are then taken as 0, 2, 1.
    const int mirrored = glm::determinant(normalPose) < 0;
    for (std::size_t i = 0; i < part.indices.size(); i += 3) {
        for (const int corner : {0, 1 + mirrored, 2 - mirrored}) {
            indices.push_back(first + part.indices[i + corner]);
        }
    }
}

Mesh Mesh::Welded() const {
    Mesh welded;
    std::map<std::array<int, 6>, std::uint32_t> known;
    for (const std::uint32_t index : indices) {
        const Vertex& vertex = vertices[index];
        // Rounding decides, not distance: 0.00004 goes to step 0 but 0.00006 to step 1.
        const glm::ivec3 p = glm::round(vertex.position * kWeldGrid);
        const glm::ivec3 n = glm::round(vertex.normal * kWeldGrid);
        const auto [entry, isNew] = known.try_emplace({p.x, p.y, p.z, n.x, n.y, n.z});
        // Colour is not part of the key, so the first vertex's colour stays.
        if (isNew) entry->second = welded.AddVertex(vertex.position, vertex.normal, vertex.color);
        welded.indices.push_back(entry->second);
    }
    return welded;
}

Mesh Mesh::Faceted() const {
    Mesh faceted;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const std::array corners{vertices[indices[i]], vertices[indices[i + 1]],
                                 vertices[indices[i + 2]]};
        // Corners are not shared between triangles, so each can carry its own face's normal.
        const Vec3 normal = AreaNormal(corners[0], corners[1], corners[2]);
        for (const Vertex& corner : corners) {
            faceted.indices.push_back(faceted.AddVertex(corner.position, normal, corner.color));
        }
    }
    return faceted;
}

}  // namespace klomb
