#pragma once

#include "engine/graphics/render_texture.h"
#include "engine/graphics/view.h"
#include "engine/scene/component.h"

namespace klomb {

/// Looks along its object's +z. Of the live cameras without a target, the one enabled last fills
/// the screen.
class Camera final : public Component {
public:
    bool orthographic = false;
    float size = 10;         ///< half the height of an orthographic view
    float fieldOfView = 50;  ///< vertical, in degrees
    float near = 0.5f;
    float far = 200;
    Color background = kBlack;
    Vec2 fog{0, 0};  ///< the depths between which things fade into the background, if they differ
    std::vector<int> hiddenLayers;
    bool depthTexture = false;  ///< keeps the picture's depth for the image effects

    std::optional<Mat4> projection;         ///< if set, stands in for the lens fields above
    std::shared_ptr<RenderTexture> target;  ///< what `Render` draws into

    static void Describe(Schema<Camera>& schema);
    /// The camera that fills the screen, if there is one.
    static Ref<Camera> Main(Scene& scene);

    /// The projection that the lens fields describe.
    Mat4 Lens(float aspect) const;
    View GetView() const;

    /// Screen points are those of the pointer: `kDesignSize`, from the top left.
    Ray ScreenToRay(Vec2 point) const;
    Vec2 WorldToScreen(Vec3 point) const;

    /// Draws into the target now, image effects included, whether it is enabled or not.
    void Render();
};

/// For a component beside a camera that changes or records its pictures.
class ImageEffect {
public:
    /// Must fill `destination`, if only with a copy of `source`.
    virtual void OnRenderImage(const RenderTexture& source, const RenderTexture& destination) = 0;

protected:
    ~ImageEffect() = default;
};

}  // namespace klomb
