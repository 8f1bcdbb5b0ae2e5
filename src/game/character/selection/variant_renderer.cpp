/*
 * Swaps the material of the renderer on its own object between silver, gold and the one it started
 * with. `OnCreate` collects all three, so it has to run before any switch.
 */
#include "game/character/selection/variant_renderer.h"

#include "engine/graphics/mesh_renderer.h"
#include "game/core/game_controller.h"
#include "game/model/character_instance.h"

namespace klomb {
namespace {

constexpr int kSlots = 1;

}  // namespace

void VariantRenderer::Describe(Schema<VariantRenderer>& schema) {
    schema.Field("switchIndices", &VariantRenderer::switchIndices);
    schema.Method("SwitchVariant", &VariantRenderer::SwitchVariant);
}

void VariantRenderer::OnCreate() {
    _goldMat = Tuning().goldMaterial;
    _silverMat = Tuning().silverMaterial;
    _rend = Owner().Get<MeshRenderer>();
    // Remembered before a switch can replace it, as `ApplyDefaultMats` has no other source.
    _defaultMaterials = _rend->material;
    if (switchIndices.empty()) {
        for (int slot = 0; slot < kSlots; ++slot) switchIndices.push_back(slot);
    }
}

void VariantRenderer::SwitchVariant(int ind) {
    // The way back to the default ignores `switchIndices` and restores the renderer's material
    // directly.
    if (ind != CharacterInstance::kSilverVariant && ind != CharacterInstance::kGoldVariant) {
        return ApplyDefaultMats();
    }
    for (const int slot : switchIndices) {
        Apply(slot, ind == CharacterInstance::kGoldVariant ? _goldMat : _silverMat);
    }
}

void VariantRenderer::ApplyDefaultMats() {
    _rend->material = _defaultMaterials;
}

void VariantRenderer::Apply(int slot, Asset<Material> material) {
    // Slots other than 0 are skipped silently, so `switchIndices` of 0 and 3 changes slot 0 only.
    if (slot >= 0 && slot < kSlots) _rend->material = material;
}

}  // namespace klomb
