/*
 * Frames a sprite's subject under fixed studio lights for an orthographic picture. The items are
 * gathered with close-up meshes and measured along the camera's axes, and the camera is centred on
 * the box they fill. Only then are camera and items lifted, by the same amount, so the framing
 * holds.
 */
#include <fmt/format.h>

#include "base/log.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/snapshot.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/template.h"

namespace klomb {
namespace {

constexpr float kMargin = 1.06f;
constexpr float kLift = 10;  // clear of the shade that gathers near the floor
constexpr float kCameraDistance = 30;
constexpr Vec3 kStudioAmbient{0.72f, 0.73f, 0.8f};
constexpr Vec3 kStudioKey{0.42f, 0.38f, 0.3f};
constexpr Vec3 kStudioKeyDirection{0.5f, -0.6f, 0.62f};  // as the camera sees it

std::vector<Snapshot::Item> ItemsBelow(const Object& object) {
    std::vector<Snapshot::Item> items;
    for (const Ref<MeshRenderer>& renderer : object.AllBelow<MeshRenderer>()) {
        if (!renderer->IsEnabled() || !renderer->model) continue;
        items.push_back(Snapshot::Item::Of(*renderer));
        // Replaces the mesh that the renderer shows in the scene with the rounder one.
        items.back().mesh = renderer->model->BuildCloseUp();
    }
    return items;
}

std::vector<Snapshot::Item> Subject(const Sprite& sprite) {
    // A bare model stands at the origin in the plain material, unless the sprite brings its own.
    if (sprite.model) {
        return {{.mesh = sprite.model->BuildCloseUp(), .material = &Material::Plain()}};
    }
    // A template's own icon loads before the template is whole, so the path is checked only now.
    const Object& root = sprite.subject->Prototype();
    const std::string& path = sprite.frame;
    const Ref<Object> part = path.empty() ? nullptr : root.Find(path);
    if (!part && !path.empty()) {
        LogWarning(fmt::format("\"{}\" has no \"{}\" to frame", root.name, path));
    }
    // A part that cannot be found only warns, and the whole subject is framed instead.
    return ItemsBelow(part ? *part : root);
}

/// The box round the items' surfaces, along the axes of a camera with that rotation.
Bounds SeenFrom(const Quat& rotation, const std::vector<Snapshot::Item>& items) {
    Bounds seen;
    for (const Snapshot::Item& item : items) {
        // Undoes the camera's rotation but not its place, which is worked out from this box later.
        // Going through the vertices gives a tighter box than turning the bounds would.
        const Mat4 toCamera = glm::mat4_cast(glm::inverse(rotation)) * item.pose;
        for (const Vertex& vertex : item.mesh->vertices) {
            seen.Add(toCamera * Vec4(vertex.position, 1));
        }
    }
    // Nothing to frame still gives a box 2 wide, so the picture's size does not become 0.
    return seen.IsEmpty() ? Bounds{-kOne, kOne} : seen;
}

}  // namespace

Snapshot Snapshot::Of(const Sprite& sprite) {
    const Quat rotation = FromEuler({sprite.angle, 0});
    std::vector<Item> items = Subject(sprite);
    const Bounds seen = SeenFrom(rotation, items);
    // Half the longer side and a little margin: a subject 2 by 1 gives 1.06, or 0.53 at zoom 2.
    const float half = std::max(seen.Size().x, seen.Size().y) / 2 * kMargin / sprite.zoom;
    // Still along the camera's axes. An offset of 1 shifts the subject by a whole picture, as the
    // camera moves the other way.
    const Vec3 eye = seen.Center() - Vec3(sprite.offset * 2.0f * half, kCameraDistance);

    Snapshot snapshot{.view = View(rotation * eye + kUp * kLift, rotation,
                                   OrthographicMatrix(half, 1, 0, 2 * kCameraDistance)),
                      .items = std::move(items),
                      .ambient = kStudioAmbient,
                      .keyColor = kStudioKey,
                      .keyDirection = rotation * kStudioKeyDirection};
    for (Item& item : snapshot.items) {
        item.pose[3].y += kLift;
        // Computed afresh, because both the mesh and the pose have changed since the item was
        // made.
        item.bounds = item.mesh->bounds.Transformed(item.pose);
        if (sprite.material) item.material = sprite.material.Get();
    }
    return snapshot;
}

}  // namespace klomb
