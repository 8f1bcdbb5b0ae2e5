#pragma once

#include <array>

#include "game/core/boot_controller.h"

namespace klomb {

/// Keeps ground under the runner with two tiles that leap-frog. A tile's origin is its middle,
/// and its scale along x is its length.
class GroundResetter final : public BootController {
public:
    Asset<Template> floorSectionPrefab;  ///< the second tile; the first is in the scene

    static void Describe(Schema<GroundResetter>& schema);
    void Subscribe() override;

private:
    struct Tile {
        Ref<Object> object;
        Vec3 home = kZero;
    };

    void Load();
    void OnPlayerSet(Object& player);
    void OnCoordinateReset(float distance);
    void OnPlayerKilled();
    void OnRoundReset();
    Sequence CheckForShift(Ref<Object> player);
    void ShiftFloors();

    std::array<Tile, 2> _tiles;
    int _watched = 0;  ///< the tile in front
};

}  // namespace klomb
