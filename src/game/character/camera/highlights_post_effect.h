#pragma once

#include "engine/graphics/camera.h"

namespace klomb {

class MeshRenderer;

/// Outlines or fills the tagged objects in its camera's picture.
class HighlightsPostEffect final : public Component, public ImageEffect {
public:
    enum class HighlightType { Glow, Solid };
    enum class SortingType { Overlay = 3, DepthFilter = 4 };
    enum class FillType { Fill, Outline };
    /// What the screen's size is divided by.
    enum class RTResolution { Full = 1, Half = 2, Quarter = 4 };

    HighlightType m_selectionType = HighlightType::Glow;
    SortingType m_sortingType = SortingType::DepthFilter;
    FillType m_fillType = FillType::Outline;
    RTResolution m_resolution = RTResolution::Full;
    std::string m_occludeesTag = "Occludee";  ///< what is highlighted
    std::string m_occludersTag = "Occluder";  ///< what hides the outline
    Color m_highlightColor{1, 0, 0, 0.65f};

    static void Describe(Schema<HighlightsPostEffect>& schema);
    void OnCreate() override;
    void OnRenderImage(const RenderTexture& source, const RenderTexture& destination) override;

private:
    std::vector<Ref<MeshRenderer>> FindRenderers(std::string_view tag) const;

    std::vector<Ref<MeshRenderer>> _highlightObjects;
    std::vector<Ref<MeshRenderer>> _cutOut;  ///< the highlighted objects and the occluders
};

/// Makes its camera keep the depth that image effects need.
class EnableCameraDepthInForward final : public Component {
public:
    void Start() override { Owner().Get<Camera>()->depthTexture = true; }
};

}  // namespace klomb
