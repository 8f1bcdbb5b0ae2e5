/*
 * Reads the world's settings and turns the listed pairs of layers into a bit mask for each layer,
 * which LayersMeet tests.
 */
#include "engine/physics/physics_settings.h"

namespace klomb {

void PhysicsSettings::Describe(Schema<PhysicsSettings>& schema) {
    schema.Field("gravity", &PhysicsSettings::gravity);
    schema.Field("apart", &PhysicsSettings::_apart);
}

void PhysicsSettings::Finish(const Json& where) {
    const auto isLayer = [](int layer) { return layer >= 0 && layer < kLayers; };
    for (const std::vector<int>& pair : _apart) {
        if (pair.size() != 2 || !std::ranges::all_of(pair, isLayer)) {
            where.At("apart").Fail("expected pairs of layers from 0 to 30");
        }
        // Set both ways, so LayersMeet may be asked in either order: {2, 5} sets bit 5 for layer 2
        // and bit 2 for layer 5.
        _apartFrom[pair[0]] |= 1u << pair[1];
        _apartFrom[pair[1]] |= 1u << pair[0];
    }
}

}  // namespace klomb
