/*
 * Gives one shared spelling to the names by which components look each other up in the scene. A
 * caller passes a constant to the scene's `Find` together with the component type it wants, as
 * `CharacterFatalities` does. An object renamed in the scene needs its constant changed too,
 * because the compiler sees plain text and can't notice a mismatch.
 */
#pragma once

#include <string_view>

/// The objects that the game scene must have, because components find them by name.
namespace klomb::objects {

inline constexpr std::string_view kGameController = "_GAME CONTROLLER";
inline constexpr std::string_view kDataController = "_DATA CONTROLLER";
inline constexpr std::string_view kSettingsController = "_SETTINGS CONTROLLER";
inline constexpr std::string_view kThemeController = "_THEME CONTROLLER";
// `CharacterFatalities` looks for a `CharacterLoader` here and allows for its absence.
inline constexpr std::string_view kCharacterLoader = "_CHARACTER LOADER";
inline constexpr std::string_view kInputController = "_INPUT CONTROLLER";
inline constexpr std::string_view kSpawnController = "_SPAWN CONTROLLER";
inline constexpr std::string_view kLoader = "_LOADER";
inline constexpr std::string_view kScoreController = "_SCORE CONTROLLER";
inline constexpr std::string_view kMissionsController = "_MISSIONS CONTROLLER";
inline constexpr std::string_view kMysteryBoxController = "_MYSTERY BOX CONTROLLER";
inline constexpr std::string_view kAdController = "_AD CONTROLLER";
// From here on the names follow no single pattern: some have spaces, some run together and one has
// an underscore inside. Copy the spelling from the scene instead of deriving it.
inline constexpr std::string_view kGemsPanel = "Gems Panel";
inline constexpr std::string_view kUICanvas = "UICanvas";
// The component sought under this name is a `CameraController`, so it must sit on the holder
// itself.
inline constexpr std::string_view kCameraHolder = "CameraHolder";
inline constexpr std::string_view kLighting = "Lighting";
inline constexpr std::string_view kAudioLibrary = "Audio Library";
inline constexpr std::string_view kMusicAudioSource = "MusicAudioSource";
inline constexpr std::string_view kCharacterLibrary = "Character Library";
inline constexpr std::string_view kHatLibrary = "Hat Library";
inline constexpr std::string_view kFatalityLibrary = "Fatality Library";
inline constexpr std::string_view kResetTarget = "ResetTarget";
inline constexpr std::string_view kResetTrigger = "ResetTrigger";
inline constexpr std::string_view kDespawnBoundary = "DespawnBoundary";
inline constexpr std::string_view kSpawnBoundary = "SpawnBoundary";
inline constexpr std::string_view kLeftBarDefault = "Left Bar Default";
inline constexpr std::string_view kRightBarDefault = "Right Bar Default";
inline constexpr std::string_view kGroundSection = "Ground_Section";

}  // namespace klomb::objects
