/*
 * Reads a widget's box from content, tells a layout how much room it wants, and places its object
 * in the slot it is given. Widths come before heights throughout, as wrapped contents get their
 * height from their width. `Place` settles the size, stores the area around the object's origin
 * and then moves the object, remembering where it put it so that a later move from outside can be
 * told apart.
 */
#include "engine/ui/rect.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/part.h"
#include "engine/ui/text.h"

namespace klomb {
namespace {

// `Read` takes the row and column from the number, so the names must stay in rows of three from
// the bottom: `TopLeft` is 6, row 2 and column 0, which gives (0, 1).
enum class AnchorName {
    BottomLeft,
    Bottom,
    BottomRight,
    Left,
    Center,
    Right,
    TopLeft,
    Top,
    TopRight
};

/// A width and a height as content writes them: each a number, "fill" or "fit".
struct Sides {
    Vec2 value;
};

float ReadSide(const Json& json) {
    // Negative lengths are refused because the negative values -1 and -2 mean "fill" and "fit".
    if (json.IsNumber() && json.AsFloat() >= 0) return json.AsFloat();
    if (json.IsString() && json.AsString() == "fill") return Rect::kFill;
    if (json.IsString() && json.AsString() == "fit") return Rect::kFit;
    json.Fail(R"(expected a length, "fill" or "fit")");
}

void Read(const Json& json, Sides& sides, const Reader&) {
    if (json.IsArray() && json.AsArray().size() == 2) {
        sides.value = {ReadSide(json.AsArray()[0]), ReadSide(json.AsArray()[1])};
    } else {
        sides.value = Vec2(ReadSide(json));
    }
}

}  // namespace

void Read(const Json& json, Anchor& anchor, const Reader& reader) {
    if (!json.IsString()) return Read(json, static_cast<Vec2&>(anchor), reader);
    AnchorName name{};
    Read(json, name, reader);
    const auto [row, column] = std::div(static_cast<int>(name), 3);
    anchor = {column / 2.0f, row / 2.0f};
}

void Rect::Describe(Schema<Rect>& schema) {
    schema.Field("anchor", &Rect::anchor);
    schema.Field("pivot", &Rect::pivot);
    schema.Field("inset", &Rect::inset);
    schema.Field("offset", &Rect::offset);
    schema.Field("loose", &Rect::loose);
    schema.Property(
        "size", [](Rect& rect) { return Sides{rect.size}; },
        [](Rect& rect, Sides sides) { rect.size = sides.value; });
    for (const int axis : {0, 1}) {
        schema.Property(
            axis == 0 ? "width" : "height", [axis](Rect& rect) { return rect.size[axis]; },
            [axis](Rect& rect, float length) { rect.size[axis] = std::max(length, 0.0f); });
    }
}

void Rect::LayOutNow() {
    if (const Ref<Canvas> canvas = Owner().GetAbove<Canvas>()) canvas->LayOut(Reach::Everything);
}

float Rect::WantedWidth() const {
    // Both special sizes are negative, so a side that fills or fits asks for its contents here.
    return (size.x >= 0 ? size.x : ContentWidth()) + inset.x + inset.z;
}

float Rect::WantedHeight(float slotWidth) const {
    const float height = size.y >= 0 ? size.y : ContentHeight(Width(slotWidth - inset.x - inset.z));
    return height + inset.y + inset.w;
}

bool Rect::Yields(int axis) const {
    return size[axis] == kFit && PartOf<Text>(Owner());
}

void Rect::Place(const Box& slot) {
    const Box room = slot.Inset(inset);
    const float width = Width(room.Size().x);
    const Vec2 extent{width, Height(width, room.Size().y)};
    // The object's origin lies at the pivot: an extent of (100, 40) with a centred pivot covers
    // (-50, -20) to (50, 20).
    _area = Box{Vec2(0), extent}.Moved(-extent * Vec2(pivot));

    // Where the object goes before its offset. Along x, a room from 0 to 300, a width of 100, a
    // centred pivot and an anchor of 1 give 300 - 50 = 250, so the box ends at the right edge.
    const Vec2 home = room.At(anchor) - _area.At(anchor);
    const Vec3 position = Owner().LocalPosition();
    // The object is no longer where the last placement left it, so something else moved it. The
    // move is kept as the new offset, unless a `Layout` deals out the slot: then the old offset
    // stands and the object goes back to its slot.
    if (Vec2(position) != _placedAt) {
        const Layout* layout = Owner().Parent() ? PartOf<Layout>(*Owner().Parent()) : nullptr;
        if (loose || !layout) offset = Vec2(position) - home;
    }
    _placedAt = home + offset;
    if (Vec2(position) != _placedAt) Owner().SetLocalPosition({_placedAt, position.z});
}

float Rect::Width(float room) const {
    if (size.x != kFit) return size.x == kFill ? room : size.x;
    // A fitted text gives way to a narrower room: 180 wanted in 120 becomes 120, and its height is
    // then measured at that width.
    return Yields(0) ? std::min(ContentWidth(), room) : ContentWidth();
}

float Rect::Height(float width, float room) const {
    if (size.y != kFit) return size.y == kFill ? room : size.y;
    return Yields(1) ? std::min(ContentHeight(width), room) : ContentHeight(width);
}

float Rect::ContentWidth() const {
    // A `Layout` takes precedence over a `Text` on the same object; with neither, the contents
    // count as 0.
    if (const Layout* layout = PartOf<Layout>(Owner())) return layout->WantedWidth();
    const Text* text = PartOf<Text>(Owner());
    return text ? text->SetIn({0, 0}).Size().x : 0;
}

float Rect::ContentHeight(float width) const {
    if (const Layout* layout = PartOf<Layout>(Owner())) return layout->WantedHeight(width);
    const Text* text = PartOf<Text>(Owner());
    return text ? text->SetIn({width, 0}).Size().y : 0;
}

}  // namespace klomb
