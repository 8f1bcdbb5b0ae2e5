/*
 * Turns a camera's fields into the view that its other methods work from. `GetView` joins the
 * owner's pose with a projection, and both screen conversions go through it, so they agree
 * whatever the lens. `Render` only passes the camera and its target to the `Graphics` service.
 */
#include "engine/graphics/camera.h"

#include "engine/graphics/graphics.h"
#include "platform/input.h"

namespace klomb {

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("orthographic", &Camera::orthographic);
    schema.Field("size", &Camera::size);
    schema.Field("fieldOfView", &Camera::fieldOfView);
    schema.Field("near", &Camera::near);
    schema.Field("far", &Camera::far);
    schema.Field("background", &Camera::background);
    schema.Field("fog", &Camera::fog);
    schema.Field("hiddenLayers", &Camera::hiddenLayers);
    schema.Field("depthTexture", &Camera::depthTexture);
}

Ref<Camera> Camera::Main(Scene& scene) {
    Ref<Camera> main;
    scene.ForEach<Camera>([&](Camera& camera) {
        // Each match replaces the one before, so the last one visited wins; with none, the result
        // stays empty.
        if (!camera.target) main = camera;
    });
    return main;
}

Mat4 Camera::Lens(float aspect) const {
    return orthographic ? OrthographicMatrix(size, aspect, near, far)
                        : PerspectiveMatrix(fieldOfView, aspect, near, far);
}

View Camera::GetView() const {
    const Vec2 picture = target ? Vec2(target->Size()) : kDesignSize;
    View view(Owner().Position(), Owner().Rotation(),
              projection.value_or(Lens(picture.x / picture.y)));
    // The mask keeps the shift within 32 bits, so layer 33 sets bit 1.
    for (const int layer : hiddenLayers) view.hiddenLayers |= 1u << (layer & 31);
    return view;
}

Ray Camera::ScreenToRay(Vec2 point) const {
    // The top left (0, 0) becomes (-1, 1) and the middle becomes (0, 0); y flips because screen
    // points run downwards.
    return GetView().RayThrough((point / kDesignSize - 0.5f) * Vec2(2, -2));
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
    const Vec4 clip = GetView().viewProjection * Vec4(point, 1);
    return (Vec2(clip) / clip.w / Vec2(2, -2) + 0.5f) * kDesignSize;
}

void Camera::Render() {
    if (!target) ThrowMissing(TypeName<RenderTexture>());
    Service<Graphics>().Render(*this, *target);
}

}  // namespace klomb
