/*
 * Gathers what a camera needs for one picture: its view, the renderers on the layers it shows, and
 * the scene's lights. The strongest directional light becomes the key light, which has fields of
 * its own and turns shadows on, and the other lights become lamps.
 */
#include "engine/graphics/snapshot.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"

namespace klomb {
namespace {

constexpr float kFarOff = 1e4f;

Vec3 Brightness(const Light& light) {
    return Vec3(light.color.Vector()) * light.intensity;
}

Snapshot::Lamp LampOf(const Light& light) {
    const Vec3 position = light.Owner().Position(), aim = light.Owner().Forward();
    if (light.kind == Light::Kind::Directional) {
        // Stands 10000 units back against its aim, so its rays are nearly parallel across a scene
        // close to the origin. The range is a hundred times that distance.
        return {-aim * kFarOff, 100 * kFarOff, Brightness(light), aim, 360};
    }
    const float angle = light.kind == Light::Kind::Spot ? light.spotAngle : 360;
    return {position, light.range, Brightness(light), aim, angle};
}

void AddLights(Snapshot& snapshot, Scene& scene) {
    scene.ForEach<AmbientLight>(
        [&](const AmbientLight& light) { snapshot.ambient = light.color.Vector(); });

    const Light* key = nullptr;
    scene.ForEach<Light>([&](const Light& light) {
        if (light.intensity <= 0 || light.range <= 0) return;
        const Light* lamp = &light;
        const bool outshinesKey = !key || light.intensity > key->intensity;
        // After the swap `lamp` holds the dethroned key, or null the first time. With directional
        // lights of strength 1 and then 3, the first ends up among the lamps. On a tie the earlier
        // one stays.
        if (light.kind == Light::Kind::Directional && outshinesKey) std::swap(key, lamp);
        if (lamp) snapshot.lamps.push_back(LampOf(*lamp));
    });
    // Without a key light its colour stays black and shadows stay off.
    if (!key) return;
    snapshot.keyColor = Brightness(*key);
    snapshot.keyDirection = key->Owner().Forward();
    snapshot.shadows = true;
}

}  // namespace

// The mesh is shared, but caster and material are bare pointers that must stay alive while the
// item is in use.
Snapshot::Item Snapshot::Item::Of(const MeshRenderer& renderer) {
    return {.mesh = renderer.ShownMesh(),
            .caster = renderer.castShadows ? renderer.model.Get() : nullptr,
            .pose = renderer.Owner().Matrix(),
            .bounds = renderer.WorldBounds(),
            .material = &renderer.Look(),
            .color = renderer.color,
            .sortingKey = renderer.SortingKey()};
}

Snapshot Snapshot::Of(const Camera& camera) {
    Snapshot snapshot{
        .view = camera.GetView(), .background = camera.background.WithAlpha(1), .fog = camera.fog};
    camera.GetScene().ForEach<MeshRenderer>([&](const MeshRenderer& renderer) {
        if (!snapshot.view.ShowsLayer(renderer.Owner().layer)) return;
        if (Item item = Item::Of(renderer); item.mesh) snapshot.items.push_back(std::move(item));
    });
    AddLights(snapshot, camera.GetScene());
    return snapshot;
}

}  // namespace klomb
