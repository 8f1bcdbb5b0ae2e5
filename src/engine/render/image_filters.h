#pragma once

#include "engine/render/gl.h"
#include "engine/ui/box.h"

namespace klomb {

/// Work on whole pictures. Each fills the active target.
class ImageFilters {
public:
    ImageFilters();

    void Copy(const GlTexture& source);
    /// Copies, blurring each jagged edge along its own direction, all but the pixels of `skipped`.
    void SmoothEdges(const GlTexture& source, std::span<const Box> skipped = {});
    /// Blurs along one direction; `reach` is in shares of the picture.
    void Smear(const GlTexture& source, Vec2 reach);
    /// Lays `color` over `source` as strongly as `mask` times `gain` says.
    void Tint(const GlTexture& source, const GlTexture& mask, const Color& color, float gain);

private:
    /// Runs the program in use over `shape`, the whole target unless told.
    void Fill(const GlTexture& source, const GlGeometry& shape);
    void Fill(const GlTexture& source) { Fill(source, _triangle); }

    GlGeometry _triangle;
    GlGeometry _pieces;  ///< of a picture left partly alone
    GlProgram _copy;
    GlProgram _smoothEdges;
    GlProgram _smear;
    GlProgram _tint;
};

}  // namespace klomb
