/*
 * Walks the widgets of a canvas in order and turns their images and texts into batch pieces.
 * `Place` comes first for each widget, since it sets the matrix and clip of the pieces that
 * follow. An image becomes an icon glyph, or a panel or picture with a shadow beneath it where it
 * has one; a text becomes one piece for each letter in each layer. Nothing is drawn here: the
 * order of the `Add` calls decides what covers what.
 */
#include "engine/render/ui_painter.h"

#include "engine/graphics/sprite.h"
#include "engine/render/texture_store.h"
#include "engine/ui/image.h"
#include "engine/ui/part.h"
#include "engine/ui/text.h"

namespace klomb {
namespace {

using Piece = UiBatch::Piece;
using Shader = UiBatch::Shader;

constexpr float kFringe = 1.5f;      // room for a smoothed edge
constexpr float kLetterFringe = 5;   // the same in texels of the atlas
constexpr float kShadowDrop = 0.4f;  // of its reach
constexpr Color kShadowColor{0.08f, 0.09f, 0.18f, 0.32f};

Color Grey(const Color& color) {
    const float level = glm::dot(Vec3(color.Vector()), {0.3f, 0.59f, 0.11f});
    return {level, level, level, color.a};
}

/// The colour as it shows on this widget.
Color Shown(Color color, const Widget& widget) {
    // Fades first and darkens second, so a widget that is both disabled and held shows both. The
    // alpha is carried through each blend and scaled by the widget's own only at the end.
    if (widget.disabled) color = Lerp(Grey(color), Color{0.84f, 0.86f, 0.9f, color.a}, 0.45f);
    if (widget.held) color = Lerp(color, kBlack.WithAlpha(color.a), 0.12f);
    return color.WithAlpha(color.a * widget.alpha);
}

/// The part `box` of a rounded rectangle that fills `area`.
Piece Rounded(const Box& area, float radius, const Box& box) {
    // `uv` is measured from the centre of `area`, not of `box`, so a strip or an enlarged box
    // still shows its own part of the same shape. The radius is capped at half the shorter side,
    // which makes the ends round at most.
    const Vec2 half = area.Size() / 2.0f;
    return {.shader = Shader::Panel,
            .box = box,
            .uv = box.Moved(-area.Centre()),
            .shape = {half, std::min({radius, half.x, half.y})}};
}

Box CentredSquare(const Box& area) {
    return Box::Around(area.Centre(), Vec2(std::min(area.Size().x, area.Size().y)));
}

}  // namespace

void UiPainter::Paint(const Canvas& canvas) {
    const Mat4 worldToCanvas = glm::inverse(canvas.Owner().Matrix());
    for (const Widget& widget : canvas.Widgets()) {
        const Image* image = PartOf<Image>(*widget.object);
        const Text* text = PartOf<Text>(*widget.object);
        if ((!image && !text) || widget.area.IsEmpty()) continue;

        const Mat4 toCanvas = worldToCanvas * widget.object->Matrix();
        // Room for what is painted outside the area. A shadow reaches 1 + 0.4 times its size
        // downwards, so twice the size is enough to keep a widget whose shadow alone is within the
        // clip.
        const Box reach = widget.area.Grown(Vec2(image ? 2 * image->shadow + image->blur : 0));
        if (widget.clip && reach.Transformed(toCanvas).Within(*widget.clip).IsEmpty()) continue;
        _batch.Place(widget.object->Matrix(), toCanvas, widget.clip);
        if (image) PaintImage(*image, widget);
        if (text) PaintText(*text, widget);
    }
}

void UiPainter::Paint(const Text& text) {
    // With no clip, `Place` returns before it reads the second matrix.
    _batch.Place(text.Owner().Matrix(), {}, {});
    PaintText(text, {&text.Owner(), Box::Around({0, 0}, text.box)});
}

void UiPainter::PaintImage(const Image& image, const Widget& widget) {
    const bool shows = image.color.a > 0 || image.gradient || image.border > 0;
    if (!shows || image.fill <= 0) return;
    const Sprite* sprite = image.texture ? nullptr : image.sprite.Get();
    Box area = sprite ? CentredSquare(widget.area) : widget.area;
    if (sprite && sprite->icon) return PaintIcon(image, area, widget);

    const bool isPanel = !sprite && !image.texture;
    if (isPanel && image.fillMode != Image::FillMode::Round) {
        // A bar gets shorter and keeps its round end.
        const int axis = image.fillMode == Image::FillMode::Up;
        // The bool serves as an index: 1 is y for Up, 0 is x otherwise. A bar from 0 to 200 with a
        // fill of 0.25 ends at 50.
        area.max[axis] = Lerp(area.min[axis], area.max[axis], image.fill);
    }
    if (image.shadow > 0 && !sprite) PaintShadow(image, area, widget.alpha);

    // A sharp panel needs no margin and can take the plain shader, which does no edge work.
    // Anything else gets a larger box, because half of its smoothed edge lies outside the area.
    const bool sharp = image.radius == 0 && image.blur == 0 && image.border == 0;
    Piece piece =
        Rounded(area, image.radius, area.Grown(Vec2(sharp ? 0 : kFringe + image.blur / 2)));
    piece.top = Shown(image.color, widget);
    piece.bottom = Shown(image.gradient.value_or(image.color), widget);
    piece.second = Shown(image.borderColor, widget);
    piece.detail = image.patternSize;
    piece.blur = image.blur;
    if (!isPanel) {
        const bool grey = widget.disabled || (image.material && image.material->greyscale);
        piece.shader = Shader::Picture;
        piece.texture = sprite ? &_textures.Of(*sprite) : &_textures.Of(*image.texture);
        // The picture shader reads red as the share of grey: white gives 1, black 0.
        piece.second = grey ? kWhite : kBlack;
    } else if (image.pattern != Image::Pattern::None) {
        piece.shader = image.pattern == Image::Pattern::Rays ? Shader::Rays : Shader::Stripes;
    } else {
        if (sharp) piece.shader = Shader::Plain;
        // The panel shader blends towards `second` along the edge even at a border width of 0, so
        // a leftover border colour would tint it.
        if (image.border == 0) piece.second = kClear;
        piece.detail = image.border;
    }
    // `area` has already been shortened for such a panel; `AddFilled` would take the fill off a
    // second time.
    const bool shortened = isPanel && image.fillMode != Image::FillMode::Round;
    shortened ? _batch.Add(piece) : AddFilled(piece, image, area);
}

void UiPainter::PaintShadow(const Image& image, const Box& area, float alpha) {
    const Box cast = area.Moved({0, -image.shadow * kShadowDrop});
    const Box outer = cast.Grown(Vec2(image.shadow));
    // Four strips: most of it would be painted over anyway.
    const float corner = Rounded(area, image.radius, area).shape.z;
    // If the panel is see-through, the hole shrinks to a point and the strips cover the whole
    // shadow. Otherwise its sides lie far enough in to stay under the rounded corners: a radius of
    // 20 gives 20 * 0.3 + 1.5 = 7.5.
    const Box hole = image.color.a * alpha < 1 ? Box::Around(area.Centre(), {0, 0})
                                               : area.Grown(Vec2(-corner * 0.3f - kFringe));
    // Below, above, left and right of the hole. The strips meet without overlapping, as a
    // translucent shadow would turn darker where two of them lay over each other.
    for (const Box& strip :
         {Box{outer.min, {outer.max.x, hole.min.y}}, Box{{outer.min.x, hole.max.y}, outer.max},
          Box{{outer.min.x, hole.min.y}, hole.At({0, 1})},
          Box{hole.At({1, 0}), {outer.max.x, hole.max.y}}}) {
        Piece piece = Rounded(cast, corner + image.shadow / 2, strip);
        piece.top = piece.bottom = kShadowColor.WithAlpha(kShadowColor.a * image.color.a * alpha);
        piece.second = kClear;
        // The blur is centred on the edge, so half of it falls outside: a shadow of 10 gets a blur
        // of 20 and fades out 10 beyond `cast`, about where `outer` ends.
        piece.blur = 2 * image.shadow;
        _batch.Add(piece);
    }
}

void UiPainter::PaintIcon(const Image& image, const Box& square, const Widget& widget) {
    const float em = square.Size().x;
    // Sets the baseline so that the middle of the icon font falls on the centre of the square.
    const Vec2 pen{square.min.x, square.Centre().y - Font::Of(Typeface::Icons).Middle() * em};
    const auto paint = [&](float grow, Color color) {
        if (image.material && image.material->greyscale) color = Grey(color);
        AddFilled(Letter(Typeface::Icons, *image.sprite->icon, pen, em, grow, Shown(color, widget)),
                  image, square);
    };
    // The fattened glyph goes first, and the icon then covers all but its rim. The width is turned
    // into ems: 4 on a square of 100 is 0.04.
    if (image.border > 0) paint(image.border / em, image.borderColor);
    paint(0, image.color);
}

void UiPainter::PaintText(const Text& text, const Widget& widget) {
    if (text.color.a <= 0) return;
    const TextBlock& block = text.SetIn(widget.area.Size());
    const Vec2 origin = widget.area.At(text.align);
    // Capitals stand in the middle of their line.
    const float firstBaseline =
        block.extent.y * (1 - text.align.y) - (1 + Font::Of(text.font).CapHeight()) / 2;

    // Layer by layer, so that no outline covers a neighbouring letter.
    const auto paint = [&](float drop, float grow, const Color& color) {
        // Heights are in ems until `block.em` scales the pen. With an extent of 1, capitals of 0.7
        // and `align.y` at 0.5, the first baseline is 0.5 - 0.85 = -0.35, so the capitals span
        // -0.35 to 0.35 about the origin.
        float y = firstBaseline - drop;
        for (const TextBlock::Line& line : block.lines) {
            for (const auto [glyph, x] : line.letters) {
                // Each line is aligned by its own width: at `align.x` 0 it starts at the origin,
                // at 1 it ends there.
                const Vec2 pen = origin + Vec2(x - line.width * text.align.x, y) * block.em;
                _batch.Add(Letter(text.font, glyph, pen, block.em, grow, Shown(color, widget)));
            }
            y -= text.lineHeight;
        }
    };
    // The outline and shadow fade along with the text.
    const Color under = text.outlineColor.WithAlpha(text.outlineColor.a * text.color.a);
    // From back to front. The shadow is as fat as the outline, so it matches the outlined letter
    // above it.
    if (text.shadow != 0) paint(text.shadow, text.outline, under);
    if (text.outline > 0) paint(0, text.outline, under);
    paint(0, 0, text.color);
}

Piece UiPainter::Letter(Typeface font, Glyph glyph, Vec2 pen, float em, float grow, Color color) {
    const auto [ems, uv] = _atlas.Find(font, glyph);
    // Held 2 texels short of the field's reach, since beyond it there is no distance left to
    // smooth the edge with.
    const float texels =
        std::min(grow * DistanceField::kTexelsPerEm, DistanceField::kSpread - 2.0f);
    // The field reaches further than most letters need.
    const float spare = std::max(DistanceField::kSpread - texels - kLetterFringe, 0.0f);
    // The box, in ems, and the `uv`, as a fraction of the atlas, shrink by the same number of
    // texels, so the glyph keeps its size and place while fewer empty pixels are drawn.
    const Box trimmed = ems.Grown(Vec2(-spare / DistanceField::kTexelsPerEm));
    return {.shader = Shader::Letter,
            .texture = &_atlas.Texture(),
            .box = {pen + trimmed.min * em, pen + trimmed.max * em},
            .uv = uv.Grown(Vec2(-spare / GlyphAtlas::kSide)),
            .top = color,
            .bottom = color,
            .detail = texels};
}

void UiPainter::AddFilled(const Piece& piece, const Image& image, const Box& area) {
    if (image.fill >= 1) return _batch.Add(piece);
    // What lies behind a line through `point`, looking along `facing`.
    const auto behind = [](Vec2 point, Vec2 facing) {
        // Not negative where dot(point - p, facing) is not: for the point (50, 0) facing (1, 0)
        // that is 50 - x, which keeps everything left of 50.
        return UiBatch::HalfPlane(-facing, glm::dot(point, facing));
    };
    if (image.fillMode != Image::FillMode::Round) {
        const Vec2 facing = image.fillMode == Image::FillMode::Up ? Vec2(0, 1) : Vec2(1, 0);
        // The point lies on the diagonal of the area, but only its coordinate along `facing`
        // matters.
        return _batch.Add(piece, {behind(area.At(Vec2(image.fill)), facing)});
    }
    // The fill runs clockwise from the top. A quarter gives an angle of 90 degrees, where `swept`
    // keeps the upper half, and with `right` that leaves the upper right quarter.
    const float angle = image.fill * 2 * kPi;
    const UiBatch::HalfPlane right = behind(area.Centre(), {-1, 0});
    const UiBatch::HalfPlane swept = behind(area.Centre(), {std::cos(angle), -std::sin(angle)});
    // Two half-planes can't enclose more than half a turn, so a larger fill takes two pieces. For
    // 0.75 this is the whole right half, and the next call adds the lower left quarter.
    if (image.fill > 0.5f) _batch.Add(piece, {right});
    _batch.Add(piece, {image.fill > 0.5f ? -right : right, swept});
}

}  // namespace klomb
