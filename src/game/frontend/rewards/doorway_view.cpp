#include "game/frontend/rewards/doorway_view.h"

#include <optional>

#include "engine/graphics/bounds.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"

namespace klomb {
namespace {

constexpr float kFarOff = 1e3f;        // units beyond the door that the view through it reaches
constexpr float kDoorstep = 0.1f;      // units before the door within which all is drawn
constexpr float kLowestLight = 0.05f;  // a light this near level casts shadows too long to follow

bool Overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

/// The way the key light shines, or none.
std::optional<Vec3> KeyDirection(Scene& scene) {
    const Light* key = nullptr;
    scene.ForEach<Light>([&](const Light& light) {
        if (light.kind != Light::Kind::Directional || light.intensity <= 0) return;
        if (!key || light.intensity > key->intensity) key = &light;
    });
    if (!key) return std::nullopt;
    return key->Owner().Forward();
}

/// What the camera can see from inside the room.
struct Sight {
    Mat4 toRoom;      ///< from the world into the room's space
    Bounds interior;  ///< in the room's space
    Frustum door;     ///< the world beyond the door, as seen through it
    Vec3 light;       ///< the way the key light shines, downwards

    /// Whether the mesh, or its shadow cast down to the floor, may show in the room or through
    /// its door.
    bool MayShow(const MeshRenderer& renderer) const {
        const Bounds bounds = renderer.WorldBounds();
        if (bounds.IsEmpty()) return true;
        Bounds reach = bounds;
        const Vec3 drop = light * (std::max(bounds.max.y, 0.0f) / -light.y);
        reach.Add(bounds.min + drop);
        reach.Add(bounds.max + drop);
        return Overlap(reach.Transformed(toRoom), interior) || door.Touches(reach);
    }
};

}  // namespace

void DoorwayView::Describe(Schema<DoorwayView>& schema) {
    schema.Field("interiorMin", &DoorwayView::interiorMin);
    schema.Field("interiorMax", &DoorwayView::interiorMax);
    schema.Field("doorMin", &DoorwayView::doorMin);
    schema.Field("doorMax", &DoorwayView::doorMax);
}

void DoorwayView::LateUpdate() {
    const Ref<Camera> camera = Camera::Main(GetScene());
    if (!camera) return ShowAll();
    const Mat4 toRoom = glm::inverse(Owner().Matrix());
    const Vec3 eye = toRoom * Vec4(camera->Owner().Position(), 1);
    // On the doorstep the view through the door would take in nearly all before it anyway.
    const Vec3 doorstep{0, 0, kDoorstep};
    const bool inside = glm::all(glm::greaterThan(eye, interiorMin)) &&
                        glm::all(glm::lessThan(eye, interiorMax - doorstep));
    const std::optional<Vec3> light = KeyDirection(GetScene());
    if (!inside || !light || light->y > -kLowestLight) return ShowAll();

    // The view through the door: from the eye along +z, with the door's edges for its sides.
    // Looking along +z, the view's x runs along the room's -x.
    const Vec2 left = Vec2(eye) - doorMax, right = Vec2(eye) - doorMin;
    const Mat4 look = glm::lookAt(eye, eye + Vec3(0, 0, 1), Vec3(0, 1, 0));
    const Mat4 through =
        glm::frustum(left.x, right.x, -right.y, -left.y, interiorMax.z - eye.z, kFarOff);
    Sight sight{toRoom, {}, Frustum(through * look * toRoom), *light};
    sight.interior.Add(interiorMin);
    sight.interior.Add(interiorMax);

    std::vector<Ref<MeshRenderer>> hidden;
    for (const Ref<MeshRenderer>& renderer : _hidden) {
        if (!renderer) continue;
        if (sight.MayShow(*renderer)) {
            renderer->SetEnabled(true);
        } else {
            hidden.push_back(renderer);
        }
    }
    GetScene().ForEach<MeshRenderer>([&](MeshRenderer& renderer) {
        if (!sight.MayShow(renderer)) hidden.emplace_back(&renderer);
    });
    // Only those newly hidden are live still.
    for (const Ref<MeshRenderer>& renderer : hidden) renderer->SetEnabled(false);
    _hidden = std::move(hidden);
}

void DoorwayView::OnDisable() {
    ShowAll();
}

void DoorwayView::ShowAll() {
    for (const Ref<MeshRenderer>& renderer : _hidden) {
        if (renderer) renderer->SetEnabled(true);
    }
    _hidden.clear();
}

}  // namespace klomb
