#pragma once

#include "engine/scene/component.h"

namespace klomb {

class MeshRenderer;
struct Material;

/// Casts a character in silver or gold.
class VariantSwitcher final : public Component {
public:
    std::vector<Ref<MeshRenderer>> nonSwitchRends;  ///< these keep their own look

    static void Describe(Schema<VariantSwitcher>& schema);
    void OnCreate() override;

    void SwitchToSilverVariant();
    void SwitchToGoldVariant();
    void SwitchToDefaultVariant();

private:
    void SwitchTo(Asset<Material> metal);

    std::vector<std::pair<Ref<MeshRenderer>, Asset<Material>>> _defaultMaterials;
};

}  // namespace klomb
