#pragma once

#include "engine/scene/component.h"

namespace klomb {

class MeshRenderer;
struct Material;

/// Casts the one renderer on its object in silver or gold, a finer tool than the runner's
/// `VariantSwitcher`. A renderer here has a single material slot, number 0.
class VariantRenderer final : public Component {
public:
    std::vector<int> switchIndices;  ///< the slots that change; empty for all

    static void Describe(Schema<VariantRenderer>& schema);
    void OnCreate() override;

    /// 1 silver, 2 gold, any other number the renderer's own material.
    void SwitchVariant(int ind);
    void ApplySilverMat(int slot) { Apply(slot, _silverMat); }
    void ApplyGoldMat(int slot) { Apply(slot, _goldMat); }
    void ApplyDefaultMats();

private:
    void Apply(int slot, Asset<Material> material);

    Asset<Material> _goldMat;
    Asset<Material> _silverMat;
    Ref<MeshRenderer> _rend;
    Asset<Material> _defaultMaterials;
};

}  // namespace klomb
