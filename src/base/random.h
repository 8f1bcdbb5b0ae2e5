#pragma once

#include <cstdint>

#include "base/math.h"

namespace klomb {

/// A seeded source whose draws are the same with every compiler and standard library.
class Random {
public:
    explicit Random(uint64_t seed) : _state(seed) {}

    uint64_t Next();
    /// Uniform in 0..1, below 1.
    float Value();
    /// Uniform between two bounds given in either order.
    float Range(float a, float b);
    /// Each axis drawn between its two bounds, x first.
    Vec3 Range(Vec3 a, Vec3 b);
    /// Uniform from `low` up to but not including `high`; `low` when that leaves nothing.
    int Int(int low, int high);
    bool Chance(float probability) { return Value() < probability; }
    Vec3 InsideUnitSphere();

    /// One element of a list; an empty list throws `std::out_of_range`.
    template <class List>
    auto& Pick(List& list) {
        return list.at(Int(0, static_cast<int>(list.size())));
    }

private:
    uint64_t _state;
};

}  // namespace klomb
