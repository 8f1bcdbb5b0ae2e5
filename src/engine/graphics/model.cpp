/*
 * Reads a tree of shapes and flattens it into single meshes. `AddShape` walks down the tree,
 * passing pose, colour, glow and detail from each copy to its children. The full and shadow meshes
 * are built when first asked for and then kept, so `Open` has to come before either.
 */
#include "engine/graphics/model.h"

#include "engine/content/content.h"
#include "engine/graphics/shape_reader.h"
#include "engine/graphics/solids.h"

namespace klomb {
namespace {

constexpr float kCloseUpDetail = 8;

/// What a shape takes from the groups round it.
struct Setting {
    Mat4 pose{1};
    Color color = kWhite;
    float glow = 0;
    float detail = 1;
};

float LargestScale(const Mat4& pose) {
    // The first three columns are the posed axes, so their lengths are the scales.
    return std::max(
        {glm::length(Vec3(pose[0])), glm::length(Vec3(pose[1])), glm::length(Vec3(pose[2]))});
}

/// Whether its shadow would be more than a texel or two of blur.
bool IsWorthAShadow(const Mesh& solid, float scale) {
    const Vec3 size = solid.bounds.Size() * scale;
    // The largest face of the bounding box: 0.3 x 0.2 = 0.06 is enough, 0.2 x 0.2 = 0.04 is not.
    const float broadestSide = std::max({size.x * size.y, size.y * size.z, size.z * size.x});
    return broadestSide > 0.045f;
}

void AddShape(Mesh& mesh, const Shape& shape, const Setting& group, Detail detail) {
    const bool forShadow = detail == Detail::Shadow;
    // Returning here leaves out the children too.
    if (forShadow && (!shape.castsShadow || shape.kind == Shape::Kind::Plane)) return;

    // One solid serves every copy, so the first copy's scale sets its detail. There must be at
    // least one copy.
    const float scale = LargestScale(group.pose * shape.copies.front().pose);
    const float closeness = group.detail * shape.detail;
    const Mesh solid = BuildSolid(shape, forShadow ? scale : scale * closeness, detail);
    // A shape without triangles of its own goes on, since its children may still cast shadows.
    if (forShadow && !solid.indices.empty() && !IsWorthAShadow(solid, scale)) return;

    for (const Shape::Copy& copy : shape.copies) {
        const Setting own{group.pose * copy.pose,
                          shape.colors.empty()
                              ? group.color
                              : shape.colors[copy.colorIndex % shape.colors.size()],
                          shape.glow.value_or(group.glow), closeness};
        // Alpha says how much light matters, so a glow of 1 is stored as 0.
        mesh.Append(solid, own.pose, Pixel::FromColor(own.color.WithAlpha(1 - own.glow)));
        for (const Shape& child : shape.children) AddShape(mesh, child, own, detail);
    }
}

std::shared_ptr<const Mesh> Merge(const Shape& root, Detail detail, float closeness = 1) {
    const auto mesh = std::make_shared<Mesh>();
    AddShape(*mesh, root, {.detail = closeness}, detail);
    return mesh;
}

}  // namespace

void Model::Open(const Json& source, Content& content) {
    const Json definition = source.IsArray() ? source : content.Definition(source);
    // A bare list of shapes is wrapped as the "shapes" of a root, so `ReadShape` gets one form.
    _root = ReadShape(
        definition.IsArray() ? definition.With(Json::Members{{"shapes", definition}}) : definition,
        content);
}

const std::shared_ptr<const Mesh>& Model::FullMesh() const {
    if (!_full) _full = Merge(_root, Detail::Full);
    return _full;
}

const std::shared_ptr<const Mesh>& Model::ShadowMesh() const {
    if (!_shadow) _shadow = Merge(_root, Detail::Shadow);
    return _shadow;
}

std::shared_ptr<const Mesh> Model::BuildCloseUp() const {
    // Not kept: each call builds a new mesh.
    return Merge(_root, Detail::Full, kCloseUpDetail);
}

}  // namespace klomb
