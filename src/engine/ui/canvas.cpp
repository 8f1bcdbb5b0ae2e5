/*
 * Walks the object tree below a canvas in two ways. LayOut hands areas down, so a parent has its
 * place before its children get theirs. Widgets flattens the tree into a list, parents first, and
 * passes clip, alpha and input state down by value, so siblings do not affect each other. It reads
 * the areas that LayOut set, so layout has to come first.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/part.h"
#include "engine/ui/toggle.h"
#include "platform/input.h"

namespace klomb {
namespace {

void LayOutBelow(const Object& parent, const Box& area, Reach reach) {
    const Layout* layout = PartOf<Layout>(parent);
    if (layout) layout->Arrange(area);
    for (const auto& child : parent.Children()) {
        if (reach == Reach::Active && !child->IsSwitchedOn()) continue;
        Rect* rect = PartOf<Rect>(*child);
        // A child that takes a slot in the layout is left to Arrange.
        if (rect && !(layout && Layout::TakesSlot(*rect))) rect->Place(area);
        LayOutBelow(*child, rect ? rect->Area() : area, reach);
    }
}

void Collect(Widget widget, const Mat4& worldToCanvas, std::vector<Widget>& all) {
    const Object& object = *widget.object;
    if (const Group* group = PartOf<Group>(object)) {
        widget.alpha *= Clamp01(group->alpha);
        widget.takesInput &= group->takesInput;
        // Returning before the push leaves out the whole subtree, for drawing and for the pointer.
        if (widget.alpha == 0) return;
    }
    if (PartOf<Mask>(object)) {
        const Box own = widget.area.Transformed(worldToCanvas * object.Matrix());
        // Nested masks intersect; the outermost one starts from its own box.
        widget.clip = own.Within(widget.clip.value_or(own));
    }
    const Button* button = PartOf<Button>(object);
    if (button || (button = PartOf<Toggle>(object))) {
        // `disabled` adds up on the way down, while `held` is set anew by each control. A button
        // with a face is not marked as held, since its face moves instead.
        widget.disabled |= !button->interactable;
        widget.held = button->IsHeld() && !button->face;
    }
    all.push_back(widget);

    for (const auto& child : object.Children()) {
        if (!child->IsSwitchedOn()) continue;
        Widget next = widget;
        next.object = child.get();
        if (const Rect* rect = PartOf<Rect>(*child)) next.area = rect->Area();
        Collect(next, worldToCanvas, all);
    }
}

}  // namespace

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Field("space", &Canvas::space);
    schema.Field("size", &Canvas::size);
    schema.Field("order", &Canvas::order);
}

std::vector<Canvas*> Canvas::InOrder(Scene& scene) {
    std::vector<Canvas*> canvases;
    scene.ForEach<Canvas>([&](Canvas& canvas) { canvases.push_back(&canvas); });
    // False sorts before true, so a world canvas of order 5 comes before a screen canvas of order
    // 0. Equal ones keep the order in which ForEach gave them.
    std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) {
        return std::pair(canvas->space == Space::Screen, canvas->order);
    });
    return canvases;
}

Box Canvas::Area() const {
    return space == Space::Screen ? Box{{0, 0}, kDesignSize} : Box::Around({0, 0}, size);
}

void Canvas::LayOut(Reach reach) {
    LayOutBelow(Owner(), Area(), reach);
}

std::vector<Widget> Canvas::Widgets() const {
    std::vector<Widget> widgets;
    Collect({&Owner(), Area()}, glm::inverse(Owner().Matrix()), widgets);
    return widgets;
}

void Group::Describe(Schema<Group>& schema) {
    schema.Field("alpha", &Group::alpha);
    schema.Field("takesInput", &Group::takesInput);
}

}  // namespace klomb
