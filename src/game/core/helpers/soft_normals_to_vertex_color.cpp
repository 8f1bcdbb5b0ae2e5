/*
 * Writes smoothed normals into vertex colours. Vertices are grouped by rounded position, their
 * weighted normals are summed per group, and each vertex is painted with the direction of its
 * group's sum. The component picks the weights, either equal or by corner angle, and gives the
 * renderer a painted copy of the mesh.
 */
#include "game/core/helpers/soft_normals_to_vertex_color.h"

#include <map>

#include "base/log.h"
#include "engine/graphics/mesh_renderer.h"

namespace klomb {
namespace {

/// Vertices that are this close stand in one point.
constexpr float kTolerance = 0.001f;

using Point = std::array<long, 3>;

Point PointOf(const Vertex& vertex) {
    const Vec3 cell = vertex.position / kTolerance;
    return {std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)};
}

/// For each vertex, the sum of the angles that triangles have at it.
std::vector<float> CornerAngles(const Mesh& mesh) {
    std::vector<float> angles(mesh.vertices.size());
    for (size_t i = 0; i < mesh.indices.size(); ++i) {
        const auto corner = [&](size_t step) {
            // Finds the corners of the triangle that index i belongs to, starting at i itself. For
            // i = 7, steps 0, 1 and 2 read indices 7, 8 and 6. The index count must be a multiple
            // of three.
            return mesh.vertices[mesh.indices[i - i % 3 + (i + step) % 3]].position;
        };
        const Vec3 one = corner(1) - corner(0);
        const Vec3 other = corner(2) - corner(0);
        // This form needs no unit vectors and yields 0 to pi. An edge of no length gives 0, so a
        // collapsed corner adds no weight.
        angles[mesh.indices[i]] +=
            std::atan2(glm::length(glm::cross(one, other)), glm::dot(one, other));
    }
    return angles;
}

Mesh PaintedWithNormals(Mesh mesh, const std::vector<float>& weights) {
    std::map<Point, Vec3> sums;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vertex& vertex = mesh.vertices[i];
        // The zero goes in only for the first vertex of a point; later ones add to the same sum.
        sums.try_emplace(PointOf(vertex), kZero).first->second += vertex.normal * weights[i];
    }
    // Needs a second pass, because a sum is complete only after all vertices have been added.
    for (Vertex& vertex : mesh.vertices) {
        const Vec3 sum = sums.at(PointOf(vertex));
        // Normals that cancel out, or weights of 0, leave no direction to normalise, so the vertex
        // keeps its own.
        const Vec3 normal = sum == kZero ? vertex.normal : glm::normalize(sum);
        // A normal of (0, 1, 0) becomes the colour (0.5, 1, 0.5).
        vertex.color = Pixel::FromColor(Color::FromVector({normal * 0.5f + 0.5f, 1}));
    }
    return mesh;
}

}  // namespace

void SoftNormalsToVertexColor::Describe(Schema<SoftNormalsToVertexColor>& schema) {
    schema.Field("method", &SoftNormalsToVertexColor::method);
    schema.Field("generateOnAwake", &SoftNormalsToVertexColor::generateOnAwake);
    schema.Field("generateNow", &SoftNormalsToVertexColor::generateNow);
}

void SoftNormalsToVertexColor::OnCreate() {
    if (generateOnAwake) Generate();
}

void SoftNormalsToVertexColor::Update() {
    // Clears the request as it reads it, so one request generates once.
    if (std::exchange(generateNow, false)) Generate();
}

void SoftNormalsToVertexColor::Generate() {
    const Ref<MeshRenderer> renderer = Owner().Get<MeshRenderer>();
    const std::shared_ptr<const Mesh> mesh = renderer ? renderer->ShownMesh() : nullptr;
    if (!mesh) {
        LogWarning(Owner().name + " has no mesh to take normals from");
        return;
    }
    const std::vector<float> weights = method == Method::Simple
                                           ? std::vector<float>(mesh->vertices.size(), 1)
                                           : CornerAngles(*mesh);
    renderer->ownMesh = std::make_shared<Mesh>(PaintedWithNormals(*mesh, weights));
    LogInfo("Wrote the soft normals of " + Owner().name + " into its colours");
}

}  // namespace klomb
