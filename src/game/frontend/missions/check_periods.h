#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace klomb {

/// The moments at which missions are checked, as definitions name them.
inline constexpr std::array<std::string_view, 20> kCheckPeriods{
    "onDeath",  "onRoundEnded", "onSkinUnlocked", "onHatUnlocked", "onRoundGem",
    "onCoffee", "onEmployeeKO", "onRoundTick",    "onGameTick",    "onGifShare",
    "onRankUp", "onContinue",   "onFloorReached", "onAnyGem",      "onTrapKillLogged",
    "onLand",   "onRoll",       "onPartyCrash",   "onMBOpened",    "onMissionCollected",
};

/// Its place in `kCheckPeriods`, or nothing for a name that is none of them.
inline std::optional<int> CheckPeriodIndex(std::string_view name) {
    for (int i = 0; i < std::ssize(kCheckPeriods); ++i) {
        if (kCheckPeriods[i] == name) return i;
    }
    return std::nullopt;
}

}  // namespace klomb
