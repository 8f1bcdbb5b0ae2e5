#pragma once

#include <array>

#include "engine/content/schema.h"

namespace klomb {

/// What holds for the whole world, from "physics".
class PhysicsSettings {
public:
    static constexpr int kLayers = 31;

    float gravity = 15;  ///< units per second squared

    static void Describe(Schema<PhysicsSettings>& schema);
    void Finish(const Json& where);

    bool LayersMeet(int a, int b) const { return !(_apartFrom.at(a) >> b & 1); }

private:
    std::vector<std::vector<int>> _apart;
    std::array<uint32_t, kLayers> _apartFrom{};
};

}  // namespace klomb
