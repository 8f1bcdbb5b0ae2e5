#pragma once

#include <string_view>

/// The object tags that the rules read.
namespace klomb::tags {

inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kFloor = "Floor";
inline constexpr std::string_view kDoor = "Door";

// On the root of a placed entity
inline constexpr std::string_view kLevelTrap = "LEVEL_trap";
inline constexpr std::string_view kLevelClutter = "LEVEL_clutter";
inline constexpr std::string_view kLevelPickup = "LEVEL_pickup";

// On a collider of a trap: the first two kill, the next two set the trap off, the last does both.
inline constexpr std::string_view kTrapDamage = "TrapDamage";
inline constexpr std::string_view kTrapTriggerLethal = "TrapTriggerLethal";
inline constexpr std::string_view kTrapTrigger = "TrapTrigger";
inline constexpr std::string_view kTrapTriggerActivate = "TrapTriggerActivate";
inline constexpr std::string_view kTrapTriggerLethalAndActivate = "TrapTriggerLethalAndActivate";

}  // namespace klomb::tags
