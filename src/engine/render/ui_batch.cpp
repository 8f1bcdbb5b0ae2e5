/*
 * Collects rectangles as triangles on the CPU and draws them in runs that share a shader and a
 * texture. `Place` sets the matrix and the clip for the pieces that follow, `Add` cuts each piece
 * and appends it, and `Upload` must come between the last `Add` and `Draw`. Runs keep the order in
 * which pieces were added, so later ones are drawn over earlier ones.
 */
#include "engine/render/ui_batch.h"

#include "base/names.h"

namespace klomb {
namespace {

/// A rectangle with up to six pieces cut off.
struct Polygon {
    // A cut through a convex shape adds at most one corner: 4 of the rectangle and 6 cuts make 10.
    std::array<Vec2, 10> corners;
    size_t count = 0;

    void Cut(UiBatch::HalfPlane plane) {
        Polygon kept;
        for (size_t i = 0; i < count && kept.count + 2 <= corners.size(); ++i) {
            const Vec2 from = corners[i];
            const Vec2 to = corners[(i + 1) % count];
            const float here = glm::dot(plane, Vec3(from, 1));
            const float there = glm::dot(plane, Vec3(to, 1));
            if (here >= 0) kept.corners[kept.count++] = from;
            // The signed distances tell where the edge crosses the line: 3 and -1 give 3 / 4 of
            // the way. A corner right on the line has distance 0 and is kept once, without a
            // crossing.
            if (here * there < 0)
                kept.corners[kept.count++] = Lerp(from, to, here / (here - there));
        }
        *this = kept;
    }
};

Vec4 Premultiplied(const Color& color) {
    return Vec4(color.r, color.g, color.b, 1) * color.a;
}

}  // namespace

UiBatch::UiBatch()
    : _geometry(sizeof(Vertex), {{3, offsetof(Vertex, position)},
                                 {4, offsetof(Vertex, local)},
                                 {4, offsetof(Vertex, color)},
                                 {4, offsetof(Vertex, second)},
                                 {3, offsetof(Vertex, shape)}}) {
    for (const Shader shader : EnumValues<Shader>()) {
        _programs[static_cast<int>(shader)].emplace(UiVertexSource(), UiFragmentSource(shader));
    }
}

void UiBatch::Clear() {
    _vertices.clear();
    _indices.clear();
    _runs.clear();
    _runEnded = true;
}

void UiBatch::Place(const Mat4& toWorld, const Mat4& toClip, const std::optional<Box>& clip) {
    _toWorld = toWorld;
    _clip.clear();
    if (!clip) return;
    // Brings the clip into the widget's own plane, where z is 0, which is why column 2 of the
    // matrix plays no part. Each axis gives two planes: position - min and max - position, both
    // kept where not negative.
    for (const int axis : {0, 1}) {
        const HalfPlane along{toClip[0][axis], toClip[1][axis], toClip[3][axis]};
        _clip.push_back(along - HalfPlane(0, 0, clip->min[axis]));
        _clip.push_back(HalfPlane(0, 0, clip->max[axis]) - along);
    }
}

void UiBatch::Add(const Piece& piece, std::initializer_list<HalfPlane> cuts) {
    const Box& box = piece.box;
    if (box.IsEmpty()) return;
    Polygon polygon{{box.min, box.At({1, 0}), box.max, box.At({0, 1})}, 4};
    for (const HalfPlane plane : _clip) polygon.Cut(plane);
    for (const HalfPlane plane : cuts) polygon.Cut(plane);
    if (polygon.count < 3) return;

    // `_runEnded` is tested first because it is true whenever `_runs` is empty, and `back()` must
    // not be called then.
    if (_runEnded || _runs.back().shader != piece.shader || _runs.back().texture != piece.texture) {
        _runs.push_back({piece.shader, piece.texture, static_cast<int>(_indices.size())});
        _runEnded = false;
    }
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (std::uint32_t i = 0; i < polygon.count; ++i) {
        const Vec2 corner = polygon.corners[i];
        // Measured against the whole box, so a cut piece keeps the part of the picture and
        // gradient it would have shown uncut.
        const Vec2 fraction = (corner - box.min) / box.Size();
        _vertices.push_back(
            {_toWorld * Vec4(corner, 0, 1),
             {piece.uv.At(fraction), piece.detail, piece.blur},
             Lerp(Premultiplied(piece.bottom), Premultiplied(piece.top), fraction.y),
             Premultiplied(piece.second),
             piece.shape});
        // A fan round the first corner: five corners give 0 1 2, 0 2 3 and 0 3 4.
        if (i >= 2) _indices.insert(_indices.end(), {first, first + i - 1, first + i});
    }
    _runs.back().count = static_cast<int>(_indices.size()) - _runs.back().first;
}

int UiBatch::Mark() {
    // Forces the next piece into a new run even if it is like the last, so the number returned
    // serves as the end of one range and the start of the next.
    _runEnded = true;
    return static_cast<int>(_runs.size());
}

void UiBatch::Upload() {
    _geometry.Upload(_vertices, _indices);
}

void UiBatch::Draw(const Mat4& viewProjection, int firstRun, int endRun) const {
    for (const Run& run : std::span(_runs).subspan(firstRun, endRun - firstRun)) {
        const GlProgram& program = *_programs[static_cast<int>(run.shader)];
        program.Use();
        program.Set("viewProjection", viewProjection);
        if (run.texture) run.texture->Bind();
        _geometry.Draw(run.first, run.count);
    }
}

}  // namespace klomb
