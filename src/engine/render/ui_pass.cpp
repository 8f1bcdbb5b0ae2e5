#include "engine/render/ui_pass.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/ui/image.h"
#include "engine/ui/part.h"
#include "engine/ui/text.h"
#include "platform/input.h"

namespace klomb {
namespace {

constexpr float kScreenDepth = 1e4f;  // widgets may be turned out of the screen's plane
constexpr float kCoverInset = 2;      // in design units: more than a panel's soft edge
constexpr float kLeastCover = 32;     // pixels; a smaller one saves less than it costs

bool IsInSight(const View& view, const Object& object, Vec2 reach) {
    const Bounds bounds{{-reach, 0}, {reach, 0}};
    return view.ShowsLayer(object.layer) &&
           view.frustum.Touches(bounds.Transformed(object.Matrix()));
}

/// The part of the screen, in design units, that a panel paints over opaquely, if it does.
std::optional<Box> OpaquePart(const Widget& widget) {
    const Image* image = PartOf<Image>(*widget.object);
    const bool opaque = image && !image->texture && !image->sprite && image->fill >= 1 &&
                        image->pattern == Image::Pattern::None && image->blur == 0 &&
                        image->color.a * widget.alpha >= 1 &&
                        image->gradient.value_or(kWhite).a >= 1;
    const Mat4& toScreen = widget.object->Matrix();
    const bool upright = toScreen[0][1] == 0 && toScreen[1][0] == 0;
    if (!opaque || !upright || widget.clip) return {};
    const Vec2 size = widget.area.Size();
    const float radius = std::min({image->radius, size.x / 2, size.y / 2});
    // A rectangle in from each side by 0.3 of the radius lies within the rounded corners.
    const Box inner = widget.area.Grown(-Vec2(0.3f * radius + image->border + kCoverInset));
    if (inner.IsEmpty()) return {};
    return inner.Transformed(toScreen);
}

}  // namespace

void UiPass::AddCover(Scene& scene, glm::ivec2 size, std::vector<Box>& cover) {
    const Vec2 pixelsPerUnit = Vec2(size) / kDesignSize;
    const Box screen{{0, 0}, Vec2(size)};
    for (const Canvas* canvas : Canvas::InOrder(scene)) {
        if (canvas->space != Canvas::Space::Screen) continue;
        for (const Widget& widget : canvas->Widgets()) {
            const std::optional<Box> part = OpaquePart(widget);
            if (!part) continue;
            const Box pixels =
                Box{part->min * pixelsPerUnit, part->max * pixelsPerUnit}.Within(screen);
            if (glm::all(glm::greaterThanEqual(pixels.Size(), Vec2(kLeastCover))))
                cover.push_back(pixels);
        }
    }
}

void UiPass::QueueWorld(Scene& scene, const View& view, BlendQueue& queue) {
    _batch.Clear();
    const auto add = [&](const auto& source, int order, Vec2 reach) {
        if (!IsInSight(view, source.Owner(), reach)) return;
        const int first = _batch.Mark();
        _painter.Paint(source);
        queue.Add(order, source.Owner().Position(), [this, &view, first, end = _batch.Mark()] {
            // Lettering may lie right on the surface of its sign.
            glEnable(GL_POLYGON_OFFSET_FILL);
            glPolygonOffset(-1, -4);
            _batch.Draw(view.viewProjection, first, end);
            glDisable(GL_POLYGON_OFFSET_FILL);
        });
    };
    scene.ForEach<Canvas>([&](const Canvas& canvas) {
        if (canvas.space == Canvas::Space::World) add(canvas, canvas.order, canvas.size);
    });
    scene.ForEach<Text>([&](const Text& text) {
        if (text.StandsInWorld()) add(text, 0, glm::max(text.box, text.SetIn(text.box).Size()));
    });
    _batch.Upload();
}

void UiPass::DrawOverlay(Scene& scene, glm::ivec2) {
    _batch.Clear();
    for (const Canvas* canvas : Canvas::InOrder(scene)) {
        if (canvas->space == Canvas::Space::Screen) _painter.Paint(*canvas);
    }
    _batch.Upload();
    _batch.Draw(glm::ortho(0.0f, kDesignSize.x, 0.0f, kDesignSize.y, -kScreenDepth, kScreenDepth),
                0, _batch.Mark());
}

}  // namespace klomb
