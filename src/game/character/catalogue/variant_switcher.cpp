/*
 * Records the material of each mesh renderer it finds below its object at creation, then swaps
 * these for silver or gold and back. A renderer added later is not in the list and keeps its look.
 */
#include "game/character/catalogue/variant_switcher.h"

#include "engine/graphics/mesh_renderer.h"
#include "game/core/game_controller.h"

namespace klomb {

void VariantSwitcher::Describe(Schema<VariantSwitcher>& schema) {
    schema.Field("nonSwitchRends", &VariantSwitcher::nonSwitchRends);
}

void VariantSwitcher::OnCreate() {
    for (const Ref<MeshRenderer>& renderer : Owner().AllBelow<MeshRenderer>(true)) {
        _defaultMaterials.emplace_back(renderer, renderer->material);
    }
}

void VariantSwitcher::SwitchToSilverVariant() {
    SwitchTo(Tuning().silverMaterial);
}

void VariantSwitcher::SwitchToGoldVariant() {
    SwitchTo(Tuning().goldMaterial);
}

void VariantSwitcher::SwitchToDefaultVariant() {
    for (const auto& [renderer, material] : _defaultMaterials) renderer->material = material;
}

void VariantSwitcher::SwitchTo(Asset<Material> metal) {
    // The recorded material is left alone, so going from silver to gold and then to default still
    // restores the first look.
    for (const auto& [renderer, material] : _defaultMaterials) {
        if (std::ranges::count(nonSwitchRends, renderer) == 0) renderer->material = metal;
    }
}

}  // namespace klomb
