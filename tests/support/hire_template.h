#pragma once

#include "engine/content/content.h"

namespace klomb {

/// Lets a test's own catalogue add characters that wear the looks of shipped ones: "hire" is a
/// catalogue entry with `"with": { "id": ..., "displayName": ..., "model": "chad" }`.
inline void ProvideHireTemplate(Content& content) {
    content.Provide("hire.json", R"({ "base": "characters/_entry", "with": { "model": "norm" },
      "components": { "CharacterInstance": { "spawnPrefab": "characters/$model",
        "skinIcon": { "template": "characters/$model", "frame": "#head_controller" },
        "skinIconSilver": { "template": "characters/$model", "frame": "#head_controller", "material": "materials/silver" },
        "skinIconGold": { "template": "characters/$model", "frame": "#head_controller", "material": "materials/gold" } } } })");
}

}  // namespace klomb
