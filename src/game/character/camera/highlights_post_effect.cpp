/*
 * Draws a coloured glow over tagged objects, or just the rim around them. `OnCreate` gathers the
 * renderers once by tag; `OnRenderImage` then records mask, blur, optional cut-out and tint into
 * one command buffer and executes it at the end. The intermediate textures share one size, the
 * screen's divided by `m_resolution`.
 */
#include "game/character/camera/highlights_post_effect.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/mesh_renderer.h"

namespace klomb {
namespace {

constexpr float kGlowRadius = 8;  ///< screen pixels

}  // namespace

void HighlightsPostEffect::Describe(Schema<HighlightsPostEffect>& schema) {
    schema.Field("m_selectionType", &HighlightsPostEffect::m_selectionType);
    schema.Field("m_sortingType", &HighlightsPostEffect::m_sortingType);
    schema.Field("m_fillType", &HighlightsPostEffect::m_fillType);
    schema.Field("m_resolution", &HighlightsPostEffect::m_resolution);
    schema.Field("m_occludeesTag", &HighlightsPostEffect::m_occludeesTag);
    schema.Field("m_occludersTag", &HighlightsPostEffect::m_occludersTag);
    schema.Field("m_highlightColor", &HighlightsPostEffect::m_highlightColor);
}

void HighlightsPostEffect::OnCreate() {
    _highlightObjects = FindRenderers(m_occludeesTag);
    _cutOut = FindRenderers(m_occludersTag);
    // The highlighted objects cut themselves out too, so only the part of the glow beyond their
    // edges remains.
    _cutOut.insert(_cutOut.end(), _highlightObjects.begin(), _highlightObjects.end());
}

void HighlightsPostEffect::OnRenderImage(const RenderTexture& source,
                                         const RenderTexture& destination) {
    Graphics& graphics = Service<Graphics>();
    const Camera& camera = *Owner().Get<Camera>();
    const int divisor = static_cast<int>(m_resolution);
    const auto mask = graphics.Temporary(source.Size() / divisor);
    const auto blurred = graphics.Temporary(mask->Size());
    const auto outline = graphics.Temporary(mask->Size());
    const bool hiddenByScene = m_sortingType == SortingType::DepthFilter;
    const bool outlined = m_fillType == FillType::Outline;

    CommandBuffer commands;
    commands.push_back(MaskCommand{camera, _highlightObjects, *mask, hiddenByScene});
    // The radius is given in screen pixels, so it shrinks with the texture: 8 / 4 = 2 at
    // `Quarter`.
    commands.push_back(BlurCommand{*mask, *blurred, kGlowRadius / divisor});
    if (outlined) {
        // Reuses the mask texture, so it has to follow the blur, which reads the first mask.
        commands.push_back(MaskCommand{camera, _cutOut, *mask, hiddenByScene});
        commands.push_back(SubtractCommand{*blurred, *mask, *outline});
    }
    commands.push_back(TintCommand{source, outlined ? *outline : *blurred, destination,
                                   m_highlightColor, m_selectionType == HighlightType::Solid});
    graphics.Execute(commands);
}

std::vector<Ref<MeshRenderer>> HighlightsPostEffect::FindRenderers(std::string_view tag) const {
    std::vector<Ref<MeshRenderer>> renderers;
    // An empty tag selects nothing, so without an occluder tag the highlighted objects cut out
    // only themselves.
    if (tag.empty()) return renderers;
    for (const Ref<Object>& object : GetScene().FindTagged(tag)) {
        if (const auto renderer = object->Get<MeshRenderer>()) renderers.push_back(renderer);
    }
    return renderers;
}

}  // namespace klomb
