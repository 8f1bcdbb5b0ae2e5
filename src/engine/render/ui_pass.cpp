#include "engine/render/ui_pass.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/ui/text.h"
#include "platform/input.h"

namespace klomb {
namespace {

constexpr float kScreenDepth = 1e4f;  // widgets may be turned out of the screen's plane

bool IsInSight(const View& view, const Object& object, Vec2 reach) {
    const Bounds bounds{{-reach, 0}, {reach, 0}};
    return view.ShowsLayer(object.layer) &&
           view.frustum.Touches(bounds.Transformed(object.Matrix()));
}

}  // namespace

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
