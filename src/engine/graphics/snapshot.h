#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/mesh.h"
#include "engine/graphics/view.h"

namespace klomb {

class Camera;
class MeshRenderer;
class Model;
struct Material;
struct Sprite;

/// Everything that one picture of meshes is made from, apart from the scene that it was read from.
struct Snapshot {
    struct Item {
        static Item Of(const MeshRenderer& renderer);

        std::shared_ptr<const Mesh> mesh;
        const Model* caster = nullptr;  ///< whose shadow it casts, if any
        Mat4 pose{1};
        Bounds bounds;
        const Material* material = nullptr;
        Color color;  ///< the renderer's own
        int sortingKey = 0;
    };

    /// Any light but the key light. A directional one stands very far off.
    struct Lamp {
        Vec3 position;
        float range;
        Vec3 color;
        Vec3 aim;
        float angle;  ///< degrees across its cone; 360 shines all round
    };

    /// The camera's scene, with every mesh that its layers show, in sight or not.
    static Snapshot Of(const Camera& camera);
    /// The sprite's subject, framed and under studio lights.
    static Snapshot Of(const Sprite& sprite);

    View view;
    std::vector<Item> items;
    Vec3 ambient = kZero;
    Vec3 keyColor = kZero;
    Vec3 keyDirection = -kUp;
    bool shadows = false;
    std::vector<Lamp> lamps;
    Color background = kClear;
    Vec2 fog{0, 0};
};

}  // namespace klomb
