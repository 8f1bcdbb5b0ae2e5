#pragma once

// The enumerations that travel on events. Each is aliased in the class that it belongs to.

namespace klomb {

enum class ResetType { Menu, QuickRestart, ContinueRound };

enum class CharacterEffector { None, Fire, Bees };

/// What a hat does while it is worn.
enum class SpecialEffect {
    None,
    GuaranteedContinue,
    TripleAdGems,
    DoubleJumpHeight,
    CoffeeDurationExtension,
    FartSounds,
    EmployeeHitXtraGems,
    FreeContinue,
    TurkeySounds,
};

enum class RewardType { Gems, MysteryBox, Skin, Hat, SkinAndHat, Bundle };

/// The bone that met something; it travels from the bones to the collision logic and the deaths.
enum class BodyPartType {
    Head,
    TorsoTop,
    TorsoBottom,
    Pelvis,
    LeftLeg,
    RightLeg,
    ArmRightUpper,
    ArmLeftUpper,
    ArmLeftLower,
    ArmRightLower,
};

/// The placement that asked for a rewarded video.
enum class AdSource {
    PostgameGemsBonus,
    PostgameGiftReward,
    RoundContinue,
    MissionsRefresh,
    DailyAdBox,
};

/// The hosts a replay can go to. Only GIPHY is served; IMGUR is quietly passed over.
enum class Site { IMGUR, GIPHY, GYFCAT, FACEBOOK, INSTAGRAM, TWITTER, AWS };
/// How the player asked to share a replay; kept, not acted on.
enum class ShareType { NATIVE, FACEBOOK };

/// Where gems came from. A plain number, because reward data strings carry it.
namespace gem_source {
inline constexpr int kSpending = -1;
inline constexpr int kPickup = 0;
inline constexpr int kEmployee = 1;
inline constexpr int kMysteryBox = 2;
inline constexpr int kAd = 3;
inline constexpr int kMission = 4;
inline constexpr int kDuplicate = 5;
}  // namespace gem_source

}  // namespace klomb
