/*
 * Answers two opposite questions: which widget lies under a screen point, and at which screen
 * point a given widget can be reached. HitTest walks canvases and widgets from front to back and
 * stops at the first hit. AccessTo goes the other way: it picks spots on the visible part of a
 * widget and confirms them with HitTest. Both depend on the order of Canvas::InOrder and
 * Canvas::Widgets, from back to front.
 */
#include "engine/ui/hit_test.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/part.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"
#include "platform/input.h"

namespace klomb {
namespace {

// Stands for "no such point": it lies far outside a box of ordinary size, so Contains fails
// without a separate error case.
constexpr Vec2 kNowhere{-1e6f};

Vec2 ScreenToLocal(const Canvas& canvas, const Object& object, Vec2 point) {
    Ray ray{{point, 0}, kForward};
    if (canvas.space == Canvas::Space::World) {
        const Ref<Camera> camera = Camera::Main(canvas.GetScene());
        if (!camera) return kNowhere;
        ray = camera->ScreenToRay(FlipVertically(point));
    }
    const Vec3 normal = object.Forward();
    // Where the ray meets the object's plane. A ray parallel to the plane divides by zero, which
    // the isfinite check below catches.
    const float distance =
        glm::dot(object.Position() - ray.origin, normal) / glm::dot(ray.direction, normal);
    const Vec3 scale = object.Scale();
    if (!std::isfinite(distance) || scale.x * scale.y == 0) return kNowhere;
    // Undoes position, rotation and scale in turn: for an unrotated object at x 100 with scale 2,
    // a point at x 140 becomes 20.
    return Vec2(glm::inverse(object.Rotation()) * (ray.At(distance) - object.Position())) /
           Vec2(scale);
}

Vec2 CanvasToScreen(const Canvas& canvas, Vec2 point) {
    const Vec3 world = canvas.Owner().PointToWorld({point, 0});
    if (canvas.space == Canvas::Space::Screen) return world;
    const Ref<Camera> camera = Camera::Main(canvas.GetScene());
    return camera ? FlipVertically(camera->WorldToScreen(world)) : kNowhere;
}

bool Listens(const Object& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        return component->IsLive() && dynamic_cast<const PointerListener*>(component.get());
    });
}

bool IsHit(const Canvas& canvas, const Widget& widget, Vec2 point) {
    const Object& object = *widget.object;
    if (!widget.takesInput || !widget.area.Contains(ScreenToLocal(canvas, object, point)))
        return false;
    // The clip is in the canvas's space, not the widget's, so the point is converted a second
    // time.
    if (widget.clip && !widget.clip->Contains(ScreenToLocal(canvas, canvas.Owner(), point))) {
        return false;
    }
    const Image* image = PartOf<Image>(object);
    // An image that blocks input is hit even if nothing listens, and so shields what lies behind
    // it. Other widgets without a listener let the point through.
    return (image && image->blocksInput) || Listens(object);
}

/// The part of a widget that is in sight, in its canvas's space.
Box VisiblePart(const Canvas& canvas, const Widget& widget) {
    // For a rotated widget this is the upright box around it, so it can be larger than the widget
    // itself.
    Box box =
        widget.area.Transformed(glm::inverse(canvas.Owner().Matrix()) * widget.object->Matrix());
    if (canvas.space == Canvas::Space::Screen) box = box.Within(canvas.Area());
    return box.Within(widget.clip.value_or(box));
}

Access AccessTo(const Canvas& canvas, const Widget& widget) {
    const Box visible = VisiblePart(canvas, widget);
    if (visible.IsEmpty()) return {};
    const Ref<Object> listener = ListenerOf(widget.object);
    // The centre comes first, then points halfway towards each edge, so a partly covered widget
    // can still be reached. A visible box of 200 by 100 at the origin is tried at (100, 50), (100,
    // 25), (100, 75), (50, 50) and (150, 50).
    for (const Vec2 spot :
         {Vec2(0.5f), {0.5f, 0.25f}, {0.5f, 0.75f}, {0.25f, 0.5f}, {0.75f, 0.5f}}) {
        const Vec2 point = CanvasToScreen(canvas, visible.At(spot));
        // Compares listeners, not widgets, so a label on a button counts as reached when the
        // button would get the press.
        if (ListenerOf(HitTest(canvas.GetScene(), point)) != listener) continue;
        return {widget.disabled ? Access::State::Disabled : Access::State::Open, point};
    }
    return {Access::State::Covered, CanvasToScreen(canvas, visible.Centre())};
}

template <class Filter>
Access BestAccess(Scene& scene, Filter wanted) {
    Access best;
    for (const Canvas* canvas : Canvas::InOrder(scene)) {
        for (const Widget& widget : canvas->Widgets()) {
            if (!wanted(*widget.object)) continue;
            const Access access = AccessTo(*canvas, widget);
            // At equal state the later widget wins, which is the one drawn further in front.
            // Without a match the default Access is returned.
            if (access.state >= best.state) best = access;
        }
    }
    return best;
}

}  // namespace

Vec2 FlipVertically(Vec2 point) {
    return {point.x, kDesignSize.y - point.y};
}

// The widget must belong to a canvas, since the result of GetAbove is used without a check.
Vec2 ScreenToWidget(const Object& widget, Vec2 point) {
    return ScreenToLocal(*widget.GetAbove<Canvas>(), widget, point);
}

Ref<Object> HitTest(Scene& scene, Vec2 point) {
    const std::vector<Canvas*> canvases = Canvas::InOrder(scene);
    // The last drawn is on top. Reverse iterators, not views, so that clang builds it too.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const std::vector<Widget> widgets = (*canvas)->Widgets();
        // Children follow their parent in the list, so backwards they are tested before it.
        for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget) {
            if (IsHit(**canvas, *widget, point)) return widget->object;
        }
    }
    return nullptr;
}

// Starts with the widget itself and climbs; empty if nothing up to the root listens.
Ref<Object> ListenerOf(Ref<Object> widget) {
    while (widget && !Listens(*widget)) widget = widget->Parent();
    return widget;
}

Access AccessTo(Scene& scene, std::string_view name) {
    return BestAccess(scene, [&](const Object& object) { return object.name == name; });
}

Access AccessToMainControl(Scene& scene) {
    return BestAccess(scene, &PartOf<MainControl>);
}

// Lists texts in drawing order. Clipping counts, but a text covered by another widget is still
// listed, as no hit test is made.
std::vector<std::string> VisibleTexts(Scene& scene) {
    std::vector<std::string> texts;
    for (const Canvas* canvas : Canvas::InOrder(scene)) {
        if (canvas->space != Canvas::Space::Screen) continue;
        for (const Widget& widget : canvas->Widgets()) {
            const Text* text = PartOf<Text>(*widget.object);
            if (!text || text->text.empty() || text->color.a == 0) continue;
            if (!VisiblePart(*canvas, widget).IsEmpty()) texts.push_back(text->text);
        }
    }
    return texts;
}

}  // namespace klomb
