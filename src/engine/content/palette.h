#pragma once

#include <string>
#include <unordered_map>

#include "base/color.h"
#include "base/json.h"

namespace klomb {

/// The named colours. Content writes "wood", "wood*0.8" (a darker shade; above 1, a paler one),
/// "ink@0.4" (with alpha) or both.
class Palette {
public:
    /// Reads an object of names and "#RRGGBB" or "#RRGGBBAA" values.
    explicit Palette(const Json& file);

    Color Read(const Json& json) const;

private:
    std::unordered_map<std::string, Color> _colors;
};

}  // namespace klomb
