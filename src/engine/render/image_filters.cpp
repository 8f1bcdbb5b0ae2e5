/*
 * Runs small fragment programs over a source texture, drawing into whichever target is active. The
 * public methods select a program and set its uniforms before Fill binds the source and draws a
 * shape. That shape is one oversized triangle, unless SmoothEdges has areas to leave out.
 */
#include "engine/render/image_filters.h"

#include <array>

#include "engine/render/draw_mode.h"

namespace klomb {
namespace {

// A corner is a share of the picture, serving both as texture coordinate and, stretched to -1..1,
// as position: 0.25 lands at -0.5.
constexpr std::string_view kVertex = R"(
layout(location = 0) in vec2 aCorner;
out vec2 vAt;
void main() {
    vAt = aCorner;
    gl_Position = vec4(aCorner * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr std::string_view kCopy = "void main() { fragment = texture(uSource, vAt); }";

// Brightness differences give the slope, and a quarter turn gives the edge's direction. For an
// upright edge with corner 0, across 1 and up 0, along starts as (0, -2), is clamped to -3 and
// ends as (0, -0.75), so the two last reads lie three quarters of a pixel to either side along the
// edge.
constexpr std::string_view kSmoothEdges = R"(
uniform vec2 uPixel;
vec3 At(vec2 offset) { return textureLod(uSource, vAt + offset * uPixel, 0.0).rgb; }
float Luma(vec3 color) { return dot(color, vec3(0.3, 0.55, 0.15)); }
void main() {
    // Three corners between them touch all four neighbours, and a software renderer pays for
    // each read.
    float corner = Luma(At(vec2(-0.5, -0.5)));
    float across = Luma(At(vec2(0.5, -0.5))), up = Luma(At(vec2(-0.5, 0.5)));
    vec2 along = vec2(up - corner, corner - across) * 2.0;
    // The nearer an edge is to level or upright, the longer its steps, and the further to reach.
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.03), -3.0, 3.0) * 0.25;
    fragment = vec4(0.5 * (At(along) + At(-along)), 1.0);
}
)";

// The nine weights run 1, 2, 3, 4, 5, 4, 3, 2, 1 and sum to 25, so brightness is kept.
constexpr std::string_view kSmear = R"(
uniform vec2 uReach;
void main() {
    fragment = vec4(0.0);
    for (float tap = -4.0; tap <= 4.0; ++tap) {
        fragment += texture(uSource, vAt + uReach * tap / 4.0) * (5.0 - abs(tap)) / 25.0;
    }
}
)";

constexpr std::string_view kTint = R"(
uniform sampler2D uMask;
uniform vec4 uColor;
uniform float uGain;
void main() {
    float strength = min(texture(uMask, vAt).r * uGain, 1.0) * uColor.a;
    fragment = vec4(mix(texture(uSource, vAt).rgb, uColor.rgb, strength), 1.0);
}
)";

GlProgram Filter(std::string_view body) {
    const std::string common = "uniform sampler2D uSource; in vec2 vAt; out vec4 fragment;\n";
    return GlProgram(kVertex, common + std::string(body));
}

}  // namespace

ImageFilters::ImageFilters()
    : _triangle(sizeof(Vec2), {{2, 0}}),
      _pieces(sizeof(Vec2), {{2, 0}}),
      _copy(Filter(kCopy)),
      _smoothEdges(Filter(kSmoothEdges)),
      _smear(Filter(kSmear)),
      _tint(Filter(kTint)) {
    // Legs of length 2 make the triangle cover the whole 0..1 square; the rest is clipped.
    _triangle.Upload(std::array{Vec2(0, 0), Vec2(2, 0), Vec2(0, 2)});
}

void ImageFilters::Copy(const GlTexture& source) {
    _copy.Use();
    Fill(source);
}

void ImageFilters::SmoothEdges(const GlTexture& source, std::span<const Box> skipped) {
    _smoothEdges.Use();
    _smoothEdges.Set("uPixel", 1.0f / Vec2(source.Size()));
    if (skipped.empty()) return Fill(source);
    // A software renderer pays for each of the filter's reads, of every pixel, however hidden.
    std::vector<Vec2> corners;
    const Vec2 pixel = 1.0f / Vec2(source.Size());
    for (const Box& piece : Box{{0, 0}, Vec2(source.Size())}.Without(skipped)) {
        // In a source 800 pixels wide, a piece from 200 to 400 spans 0.25 to 0.5.
        const Box shared{piece.min * pixel, piece.max * pixel};
        for (const Vec2 fraction :
             {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)})
            corners.push_back(shared.At(fraction));
    }
    _pieces.Upload(corners);
    Fill(source, _pieces);
}

void ImageFilters::Smear(const GlTexture& source, Vec2 reach) {
    _smear.Use();
    _smear.Set("uReach", reach);
    Fill(source);
}

void ImageFilters::Tint(const GlTexture& source, const GlTexture& mask, const Color& color,
                        float gain) {
    _tint.Use();
    // uSource is given no unit and so stays at 0, where samplers start; the mask needs another.
    _tint.Set("uMask", 1);
    _tint.Set("uColor", color);
    _tint.Set("uGain", gain);
    mask.Bind(1);
    Fill(source);
}

void ImageFilters::Fill(const GlTexture& source, const GlGeometry& shape) {
    SetDrawMode(DrawMode::Replace);
    source.Bind();
    shape.Draw();
}

}  // namespace klomb
