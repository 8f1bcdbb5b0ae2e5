/*
 * Builds the mesh of a single solid. Most round solids are a profile of points and normals that is
 * turned about the y axis, while boxes, extrusions and tubes lay out rows of their own. The rows
 * are joined into a sheet, so they must all have the same number of vertices, and flat caps close
 * what stays open. Segment counts follow from size and scale and are lower for shadows.
 */
#include "engine/graphics/solids.h"

#include <utility>

namespace klomb {
namespace {

using Profile = std::vector<RimPoint>;  // x is the distance from the y axis

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

// Adds both ends, so `steps` gives one point more: -90 to 0 in 2 steps is -90, -45, 0. With a
// radius of 0 the points coincide but their normals still differ, which makes a sharp edge.
void AddArc(Profile& profile, Vec2 center, float radius, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const Vec2 normal = Heading(Map(step, 0, steps, from, to));
        profile.push_back({center + normal * radius, normal});
    }
}

/// Fills `outline`, laid out along the axes `x` and `y` from `origin`.
void AddCap(Mesh& mesh, const Outline& outline, Vec3 origin, Vec3 x, Vec3 y, Vec3 normal) {
    // Triangulate counts from the start of the outline, so its indices are shifted past the
    // vertices already there.
    const std::uint32_t first = mesh.vertices.size();
    for (const Vec2 point : outline) mesh.AddVertex(origin + x * point.x + y * point.y, normal);
    for (const auto [a, b, c] : Triangulate(outline)) {
        mesh.AddTriangle(first + a, first + b, first + c);
    }
}

Outline OutlineOf(const Profile& profile) {
    Outline outline;
    for (const RimPoint& point : profile) {
        // Rounding makes points equal that differ only by float error, such as both ends of a full
        // circle, so that Tidied can drop one.
        outline.push_back(glm::round(point.position * 1e5f) / 1e5f);
    }
    return Tidied(outline);
}

/// Narrows the solid towards its top.
void Taper(Mesh& mesh, Vec2 taper, float height) {
    // The change of width for each unit of height. A taper of 0.5 over a height of 2 gives -0.25,
    // so the share falls from 1 at the bottom to 0.5 at the top.
    const Vec2 slope = (taper - 1.0f) / height;
    for (Vertex& vertex : mesh.vertices) {
        Vec3 &p = vertex.position, &n = vertex.normal;
        // The floor keeps the division below finite where the solid narrows to a point.
        const Vec2 share = glm::max(1.0f + slope * (p.y + height / 2), 1e-4f);
        const Vec2 side = Vec2(n.x, n.z) / share;
        // Must come before the position is scaled, since it needs the old one. A wall that leans
        // inwards turns its normal up: at x = 1 with slope -0.25 and share 1, a normal along x
        // gains 0.25 in y.
        n = glm::normalize(Vec3(side.x, n.y - glm::dot(side, slope * Vec2(p.x, p.z)), side.y));
        p *= Vec3(share.x, 1, share.y);
    }
}

class SolidBuilder {
public:
    SolidBuilder(const Shape& shape, float scale, Detail detail)
        : _shape(shape), _scale(scale), _coarse(detail == Detail::Shadow) {}

    Mesh Build() const {
        const Vec3 half = _shape.size / 2.0f;
        switch (_shape.kind) {
            case Shape::Kind::Group: return {};
            case Shape::Kind::Box: return Box(half);
            case Shape::Kind::Plane: return Plane(half);
            case Shape::Kind::Cylinder: return Rounded(half, _shape.bevel, BevelSteps());
            // A capsule is a cylinder whose bevel takes up the whole radius, so its height
            // includes both round ends.
            case Shape::Kind::Capsule: return Rounded(half, half.x, Quarter(half.x));
            case Shape::Kind::Cone:
                // The rim also runs back down the axis, but turned about it that edge has no area.
                return Revolve(Rim({{0, -half.y}, {half.x, -half.y}, {0, half.y}}), half.x);
            case Shape::Kind::Sphere: return Ball(half, -90);
            case Shape::Kind::Dome: return Ball(half, 0);
            case Shape::Kind::Torus: return Revolve(Ring({half.x, 0}), half.x + _shape.radius);
            case Shape::Kind::Lathe:
                return Revolve(Rim(_shape.outline),
                               std::ranges::max(_shape.outline, {}, &Vec2::x).x);
            case Shape::Kind::Extrude: return Extrusion(half.z);
            case Shape::Kind::Tube: return Tube();
        }
        return {};
    }

private:
    /// The fewest segments that make a whole circle of this radius look round.
    int FrugalSegments(float radius) const {
        // Grows with the square root of the size: a radius of 0.25 at scale 1 gives 6, so 12
        // segments, and 8 for shadows. The result is even and stays within 6 to 32.
        const float wanted = (2 + 8 * std::sqrt(radius * _scale)) * (_coarse ? 0.65f : 1);
        return 2 * std::clamp<int>(std::lround(wanted), 3, 16);
    }
    int Segments(float radius) const {
        return _shape.segments > 0 ? _shape.segments : FrugalSegments(radius);
    }
    int Quarter(float radius) const { return std::max((Segments(radius) + 1) / 4, 1); }
    /// One step is enough for a small bevel: the normals alone make it look round.
    int BevelSteps() const {
        const float bevel = _shape.bevel * _scale;
        return bevel < 0.12f ? 1 : bevel < 0.3f || _coarse ? 2 : 3;
    }

    Profile Ring(Vec2 center) const {
        Profile ring;
        // Uses the frugal count even if the shape sets its segments, which then apply only to the
        // way round the torus.
        AddArc(ring, center, _shape.radius, 0, 360, std::max(FrugalSegments(_shape.radius) - 2, 5));
        return ring;
    }

    /// Eight corners, each an eighth of a ball, stitched together.
    Mesh Box(Vec3 half) const {
        float bevel = std::min({_shape.bevel, half.x, half.y, half.z});
        // For a box, `segments` counts the steps across each bevel and not round the whole solid.
        const int steps = _shape.segments > 0 ? _shape.segments : BevelSteps();
        // For shadows a small bevel is dropped, and the box shrinks by a third of it on each side
        // instead.
        if (_coarse && steps == 1) half -= std::exchange(bevel, 0) / 3;
        Profile profile;
        // The profile's x is the distance from the inner rectangle's corner here, not from the
        // axis.
        AddArc(profile, {0, bevel - half.y}, bevel, -90, 0, steps);
        AddArc(profile, {0, half.y - bevel}, bevel, 0, 90, steps);

        Mesh mesh;
        const Vec2 inner{half.x - bevel, half.z - bevel};
        // Each corner has its own first and last column, and one more column repeats the first to
        // close the ring: 9 columns for 1 step.
        const int columns = 4 * (steps + 1) + 1;
        for (const auto& [at, normal, mitre] : profile) {
            for (int column = 0; column < columns; ++column) {
                const int side = column / (steps + 1);  // a whole quarter turn each
                const float quarter = side * 90.0f;
                const Vec2 out = Heading(quarter + 90.0f * (column % (steps + 1)) / steps);
                // The diagonal of each quarter gives the signs of its corner: 45 degrees is (1, 1)
                // and 135 is (-1, 1).
                const Vec2 p = inner * glm::sign(Heading(quarter + 45)) + out * at.x;
                mesh.AddVertex({p.x, at.y, p.y}, {out.x * normal.x, normal.y, out.y * normal.x});
            }
        }
        mesh.AddSheet(profile.size(), columns);
        // The arcs start and end on the edge of the inner rectangle, so this is all that is left
        // open.
        for (const Vec3 side : {kUp, -kUp}) AddRectangle(mesh, inner, side * half.y, side);
        Taper(mesh, _shape.taper, _shape.size.y);
        return mesh;
    }

    static void AddRectangle(Mesh& mesh, Vec2 half, Vec3 center, Vec3 normal) {
        AddCap(mesh, {-half, {half.x, -half.y}, half, {-half.x, half.y}}, center, kRight, kForward,
               normal);
    }

    static Mesh Plane(Vec3 half) {
        Mesh mesh;
        AddRectangle(mesh, {half.x, half.z}, kZero, kUp);
        return mesh;
    }

    /// A cylinder whose two rims are rounded off by `bevel`.
    Mesh Rounded(Vec3 half, float bevel, int steps) const {
        // A bevel above half the width or height would make the two arcs overlap.
        bevel = std::min({bevel, half.x, half.y});
        // Starting and ending on the axis makes the flat ends part of the sheet, so they need no
        // caps.
        Profile profile{{{0, -half.y}, {0, -1}}};
        AddArc(profile, {half.x - bevel, bevel - half.y}, bevel, -90, 0, steps);
        AddArc(profile, {half.x - bevel, half.y - bevel}, bevel, 0, 90, steps);
        profile.push_back({{0, half.y}, {0, 1}});
        Mesh mesh = Revolve(profile, half.x);
        Taper(mesh, _shape.taper, _shape.size.y);
        return mesh;
    }

    /// An ellipsoid from `latitude` up, closed with a flat bottom.
    Mesh Ball(Vec3 radii, float latitude) const {
        const float radius = (radii.x + radii.y + radii.z) / 3;
        Profile profile;
        // The flat bottom needs a point of its own at the edge, because the arc's first point
        // faces outwards and not down.
        if (latitude == 0) profile = {{{0, 0}, {0, -1}}, {{radius, 0}, {0, -1}}};
        const int arcSteps = static_cast<int>(Quarter(radius) * (90 - latitude) / 90);
        AddArc(profile, {0, 0}, radius, latitude, 90.0f, arcSteps);
        Mesh mesh;
        // Turned as a true ball of the mean radius and then stretched: radii (1, 2, 3) give a
        // radius of 2 and scales of 0.5, 1 and 1.5.
        mesh.Append(Revolve(profile, radius), PoseMatrix(kZero, kNoRotation, radii / radius), {});
        return mesh;
    }

    /// Turns the profile about y, from +x towards +z.
    Mesh Revolve(const Profile& profile, float radius) const {
        Mesh mesh;
        // A part turn gets its share of the segments: a quarter of 20 is 5. The last step lands on
        // the arc's end, which for a full turn repeats the first column.
        const int steps = std::max<int>(std::ceil(Segments(radius) * _shape.arc / 360), 2);
        for (const auto& [at, normal, mitre] : profile) {
            for (int step = 0; step <= steps; ++step) {
                const Vec2 out = Heading(_shape.arc * step / steps);
                mesh.AddVertex({out.x * at.x, at.y, out.y * at.x},
                               {out.x * normal.x, normal.y, out.y * normal.x});
            }
        }
        mesh.AddSheet(profile.size(), steps + 1);
        // A part turn leaves two cut faces, one at the start and one at the end, which are filled
        // with the profile itself.
        if (_shape.arc < 360) {
            const Vec2 end = Heading(_shape.arc);
            AddCap(mesh, OutlineOf(profile), kZero, kRight, kUp, -kForward);
            AddCap(mesh, OutlineOf(profile), kZero, {end.x, 0, end.y}, kUp, {-end.y, 0, end.x});
        }
        return mesh;
    }

    Mesh Extrusion(float halfDepth) const {
        const float bevel = std::min(_shape.bevel, halfDepth);
        const Profile rim = Rim(_shape.outline);
        Mesh mesh;
        Profile face;
        // The mitre moves each edge in by the bevel: the corner (1, 1) of a square goes to (0.9,
        // 0.9) for 0.1.
        for (const RimPoint& point : rim) face.push_back({point.position - point.mitre * bevel});
        for (const RimPoint& point : face) mesh.AddVertex({point.position, -halfDepth}, -kForward);
        // With no bevel these rows lie on the face rows, and the differing normals keep the edge
        // sharp.
        for (const float z : {bevel - halfDepth, halfDepth - bevel}) {
            for (const RimPoint& point : rim)
                mesh.AddVertex({point.position, z}, {point.normal, 0});
        }
        for (const RimPoint& point : face) mesh.AddVertex({point.position, halfDepth}, kForward);
        mesh.AddSheet(4, rim.size());
        for (const Vec3 side : {kForward, -kForward}) {
            AddCap(mesh, OutlineOf(face), side * halfDepth, kRight, kUp, side);
        }
        return mesh;
    }

    Mesh Tube() const {
        const std::vector<Vec3>& path = _shape.path;
        Profile ring;
        AddArc(ring, {0, 0}, _shape.radius, 0, 360, Segments(_shape.radius));
        const auto leg = [&](std::size_t i) {
            // The ends borrow their neighbour's leg, so the first and last rings do not bend and
            // stand square to the path.
            i = std::clamp<std::size_t>(i, 1, path.size() - 1);
            return glm::normalize(path[i] - path[i - 1]);
        };

        Mesh mesh;
        const Quat start = Quat(kForward, leg(0));
        Quat frame = start;
        for (std::size_t i = 0; i < path.size(); ++i) {
            // Each ring is the last one turned as little as possible, so the tube never twists.
            const Quat bend(leg(i), leg(i + 1));
            // The ring at a corner stands halfway between its legs: at 45 degrees for a right
            // angle. `frame` then takes the whole bend for the next leg.
            const Quat here = Lerp(kNoRotation, bend, 0.5f) * frame;
            for (const RimPoint& point : ring) {
                mesh.AddVertex(path[i] + here * Vec3(point.position, 0),
                               here * Vec3(point.normal, 0));
            }
            frame = bend * frame;
        }
        mesh.AddSheet(path.size(), ring.size());
        // The first cap needs the frame from before the loop, while `frame` has by now reached the
        // last leg.
        AddCap(mesh, OutlineOf(ring), path.front(), start * kRight, start * kUp, start * -kForward);
        AddCap(mesh, OutlineOf(ring), path.back(), frame * kRight, frame * kUp, frame * kForward);
        return mesh;
    }

    const Shape& _shape;
    float _scale;
    bool _coarse;
};

}  // namespace

Mesh BuildSolid(const Shape& shape, float scale, Detail detail) {
    const Mesh mesh = SolidBuilder(shape, scale, detail).Build();
    return (shape.faceted ? mesh.Faceted() : mesh).Welded();
}

}  // namespace klomb
