/*
 * Turns effects into textured quads and draws them with one shared program, geometry buffer and
 * motif sheet. QueueWorld builds the quads of each visible effect and leaves a drawing job in the
 * blend queue; when the queue runs that job, Draw uploads the quads and issues the call. The index
 * list is kept between draws.
 */
#include "engine/render/effect_pass.h"

#include "engine/particles/emitter.h"
#include "engine/particles/quads.h"
#include "engine/particles/renderers.h"

namespace klomb {
namespace {

constexpr int kSheetLevels = 5;

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 onSheet;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
uniform vec4 tint;
out vec2 place;
out vec4 paint;
void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    place = onSheet;
    paint = color * tint;
})";

// A highlight is clamped before it is faded, so that it washes out and does not add light.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D sheet;
uniform float cover;
in vec2 place;
in vec4 paint;
out vec4 pixel;
void main() {
    vec4 motif = texture(sheet, place);
    pixel = vec4(min(paint.rgb * motif.r, motif.a), motif.a * cover) * paint.a;
})";

std::unique_ptr<GlTexture> MakeSheet() {
    const Pixels pixels = PaintMotifSheet();
    auto sheet = std::make_unique<GlTexture>(glm::ivec2{pixels.width, pixels.height}, GL_RGBA8,
                                             kSheetLevels);
    sheet->Write({0, 0}, sheet->Size(), pixels.data.data());
    // This acts on whichever texture is bound, so the sheet must still be bound after Write.
    glGenerateMipmap(GL_TEXTURE_2D);
    return sheet;
}

}  // namespace

EffectPass::EffectPass()
    : _program(kVertexShader, kFragmentShader),
      _geometry(sizeof(Quads::Corner), {{3, offsetof(Quads::Corner, position)},
                                        {2, offsetof(Quads::Corner, onSheet)},
                                        {4, offsetof(Quads::Corner, color), GL_UNSIGNED_BYTE}}),
      _sheet(MakeSheet()) {}

void EffectPass::QueueWorld(Scene& scene, const View& view, BlendQueue& queue) {
    const auto add = [&](const Effect& effect) {
        if (!view.ShowsLayer(effect.Owner().layer) || effect.Tint().a <= 0) return;
        Quads quads;
        // The quads are built before culling because their bounds come with them.
        effect.AddQuads(view, quads);
        const Bounds bounds = quads.bounds;
        if (bounds.IsEmpty() || !view.frustum.Touches(bounds)) return;
        queue.Add(effect.SortingKey(), bounds.Center(),
                  [this, &effect, &view, quads = std::move(quads)] { Draw(effect, quads, view); });
    };
    scene.ForEach<SpriteRenderer>(add);
    scene.ForEach<LineRenderer>(add);
    scene.ForEach<TrailRenderer>(add);
    scene.ForEach<Emitter>(add);
}

void EffectPass::Draw(const Effect& effect, const Quads& quads, const View& view) {
    // Four corners and six indices make a quad: 40 corners need 60 indices.
    const size_t indexCount = quads.corners.size() / 4 * 6;
    while (_indices.size() < indexCount) {
        // The list only grows, and each draw uses a prefix of it. With 12 indices present, two
        // quads are covered and the next starts at corner 8.
        const auto first = static_cast<std::uint32_t>(_indices.size() / 6 * 4);
        _indices.insert(_indices.end(),
                        {first, first + 1, first + 2, first + 2, first + 1, first + 3});
    }

    const bool additive = effect.Look().blend == Material::Blend::Additive;
    _program.Use();
    _program.Set("viewProjection", view.viewProjection);
    _program.Set("tint", effect.Tint().Vector() * Vec4(Vec3(kMotifBrightest), 1));
    // With premultiplied blending, a cover of 0 writes no alpha, so the background stays whole and
    // the colour is added to it. A glow of 0.25 gives a cover of 0.75, which hides part of what
    // lies behind.
    _program.Set("cover", additive ? 0 : 1 - effect.glow);
    _sheet->Bind();
    _geometry.Upload(quads.corners, std::span(_indices).first(indexCount));
    _geometry.Draw();
}

}  // namespace klomb
