/*
 * Builds the GLSL for the batch: one vertex shader for all pieces, and a fragment shader for each
 * kind, put together from two constants, shared helpers and a short body. The bodies find how deep
 * a pixel lies inside a shape and turn that into coverage. Colours arrive premultiplied, so
 * scaling all four channels by the coverage is enough to smooth an edge.
 */
#include <fmt/format.h>

#include "engine/render/glyph_atlas.h"
#include "engine/render/ui_batch.h"

// One small program for each kind of piece: a software rasteriser pays for every branch of a
// large one, taken or not.

namespace klomb {
namespace {

// The locations follow the order of the attributes in the constructor of `UiBatch`. The flat
// values are the same at all corners of a piece, so they need no interpolation.
constexpr std::string_view kVertex = R"(
uniform mat4 viewProjection;
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec4 inLocal;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inSecond;
layout(location = 4) in vec3 inShape;
out vec2 uv;
out vec4 color;
flat out vec4 second;
flat out vec3 shape;
flat out float detail;
flat out float blur;

void main() {
    gl_Position = viewProjection * vec4(inPosition, 1.0);
    uv = inLocal.xy;
    detail = inLocal.z;
    blur = inLocal.w;
    color = inColor;
    second = inSecond;
    shape = inShape;
})";

// `Depth` is 0 on the outline and positive inside: for a shape of (50, 20, 10) it is 0 at (50, 0)
// and 20 at the centre. `Cover` is one half on the outline and reaches 0 and 1 at half of `edge`
// to either side.
constexpr std::string_view kShared = R"(
uniform sampler2D image;
in vec2 uv;
in vec4 color;
flat in vec4 second;
flat in vec3 shape;
flat in float detail;
flat in float blur;
out vec4 result;

// The width of a pixel in the units of uv.
float Pixel() {
    vec2 x = dFdx(uv);
    vec2 y = dFdy(uv);
    return sqrt((dot(x, x) + dot(y, y)) * 0.5);
}

// How far inside the rounded rectangle this pixel lies.
float Depth() {
    vec2 beyond = abs(uv) - shape.xy + shape.z;
    return shape.z - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
}

float Cover(float depth, float edge) {
    float ramp = clamp(depth / edge + 0.5, 0.0, 1.0);
    return ramp * ramp * (3.0 - 2.0 * ramp);
}
)";

std::string_view Body(UiBatch::Shader shader) {
    switch (shader) {
        case UiBatch::Shader::Plain: return "result = color;";
        // Down to a depth of `detail` the border colour shows, and further in the fill.
        case UiBatch::Shader::Panel:
            return R"(
                float depth = Depth();
                float edge = Pixel() * 1.4 + blur;
                result = mix(second * Cover(depth, edge), color, Cover(depth - detail, edge));)";
        // 0.3536 is 1 / (2 * sqrt(2)): measured across the diagonal, the pattern repeats every 2 *
        // `detail`, so each stripe is `detail` wide. Multiplying `phase` by the same length makes
        // it a distance that `Cover` can smooth.
        case UiBatch::Shader::Stripes:
            return R"(
                float edge = Pixel() * 1.4;
                float phase = abs(fract((uv.x - uv.y) * 0.3536 / detail) - 0.5) - 0.25;
                result = mix(second, color, Cover(phase * 2.0 * detail, edge)) * Cover(Depth(), edge);)";
        // 0.15915 is 1 / (2 * pi), so `detail` rays fit into a full turn. `phase` is scaled by the
        // arc length at this radius, which keeps the edges equally soft all along a ray.
        case UiBatch::Shader::Rays:
            return R"(
                float radius = length(uv);
                float phase = abs(fract(atan(uv.y, uv.x) * detail * 0.15915) - 0.5) - 0.25;
                float fade = clamp(1.0 - radius / shape.x, 0.0, 1.0);
                result = color * fade * Cover(phase * radius * 6.283 / detail, Pixel() * 1.4 + blur);)";
        case UiBatch::Shader::Picture:
            return R"(
                vec4 texel = texture(image, uv / shape.xy * 0.5 + 0.5);
                texel.rgb = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), second.r);
                result = texel * color * Cover(Depth(), Pixel() * 1.4);)";
        // The texel is 0.5 on the glyph's outline, and `detail` moves the edge outwards. The limit
        // on `edge` makes the coverage reach exactly 0 where the field ends, so a small letter
        // shows no box round it.
        case UiBatch::Shader::Letter:
            return R"(
                float depth = (textureLod(image, uv, 0.0).r - 0.5) * 2.0 * kSpread;
                float edge = min(Pixel() * kAtlasSide * 1.4, 2.0 * (kSpread - detail));
                result = color * Cover(depth + detail, edge);)";
    }
    return {};
}

}  // namespace

std::string_view UiVertexSource() {
    return kVertex;
}

std::string UiFragmentSource(UiBatch::Shader shader) {
    // Only the format string itself is parsed, so the braces in the inserted GLSL need no
    // doubling. The added `.0` makes the integers floats, as GLSL ES converts nothing by itself.
    return fmt::format(
        "const float kSpread = {}.0;\nconst float kAtlasSide = {}.0;\n{}void main() {{ {} }}",
        DistanceField::kSpread, GlyphAtlas::kSide, kShared, Body(shader));
}

}  // namespace klomb
