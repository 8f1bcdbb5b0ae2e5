#pragma once

#include "engine/render/glyph_atlas.h"
#include "engine/render/ui_batch.h"
#include "engine/ui/canvas.h"

namespace klomb {

class Image;
class Text;
class TextureStore;

/// Turns images and texts into the pieces of a `UiBatch`.
class UiPainter {
public:
    UiPainter(UiBatch& batch, TextureStore& textures) : _batch(batch), _textures(textures) {}

    void Paint(const Canvas& canvas);
    /// A text that is on no canvas.
    void Paint(const Text& text);

private:
    void PaintImage(const Image& image, const Widget& widget);
    void PaintShadow(const Image& image, const Box& area, float alpha);
    void PaintIcon(const Image& image, const Box& square, const Widget& widget);
    void PaintText(const Text& text, const Widget& widget);
    /// `grow` fattens it, in ems.
    UiBatch::Piece Letter(Typeface font, Glyph glyph, Vec2 pen, float em, float grow, Color color);
    /// Adds as much of the piece as the image's `fill` shows of `area`.
    void AddFilled(const UiBatch::Piece& piece, const Image& image, const Box& area);

    UiBatch& _batch;
    TextureStore& _textures;
    GlyphAtlas _atlas;
};

}  // namespace klomb
