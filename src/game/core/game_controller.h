#pragma once

#include "game/model/character_instance.h"
#include "game/model/enums.h"

namespace klomb {

class Image;
struct Material;
class Text;

/// The game's tuning values and the state of the round.
class GameController final : public Component {
public:
    enum class GameState { Pregame, Game, Killed, Postgame };
    using ResetType = klomb::ResetType;

    GameState currentGameState = GameState::Pregame;

    // Running
    float startRunSpeed = 5;                ///< units a second
    float newFloorSpeedMultiplier = 1.15f;  ///< per door passed
    int maxFloorSpeedIncreases = 10;
    float speedBoostSlowRate = 8;
    float animTurnBlendSpeed = 3.5f;

    // Abilities. A `Pcnt` is a factor on the run speed; a `Rate` is full meters a second.
    float slowSpeedPcnt = 0.4f;
    float walkDepletionRate = 0.35f;
    float walkRefillRate = 0.4f;
    float lungeSpeedPcnt = 5;
    float lungeDuration = 0.3f;
    float lungeCooldownRate = 0.2f;
    float jumpForce = 500;
    float jumpGravityForce = 20;
    float jumpCooldownRate = 1;
    int doubleDownGemValue = 3;
    float doubleDownGemChance = 0.25f;

    // Coffee, fire and helmets
    float sprintSpeedPcnt = 1.5f;
    float consecutiveCoffeeIncrease = 1.5f;  ///< extra speed per stacked coffee
    float timeBeforeBurnination = 5;         ///< seconds that a burning runner lives
    float fireRunSpeedMultiplier = 1.5f;
    float helmetHitInvincibilityTime = 0.5f;

    // The level
    int startingFloor = 1;
    int discreeteFloors = 10;  ///< floors that have their own list of sections
    float floorLength = 150;
    float distBeforeFirstDoor = 12;
    float firstSpawnDistAfterFirstDoor = 5;
    float graceDistAfterDoors = 10;
    float graceDistAroundHighScoreLines = 10;
    float rewardSectionSpawnChance = 0.15f;

    // After a death
    float maxPointsToGainAfterDeath = 100;  ///< metres
    float scoreScreenRollRate = 0.5f;
    float postgameAdChance = 0.2f;
    int levelForSilverVariant = 5;
    int levelForGoldVariant = 10;

    // Prices in gems
    int commonSkinUnlockGemsCost = 500;
    int rareSkinUnlockGemsCost = 1000;
    int legendarySkinUnlockGemsCost = 2000;
    int commonHatUnlockGemsCost = 1000;
    int rareHatUnlockGemsCost = 2500;
    int legendaryHatUnlockGemsCost = 5000;
    int mysteryBoxGemsCost = 1000;
    int continueGemCostPerFloor = 100;

    // Mystery boxes. `chanceSpawns` are draw weights; taps run from x up to but not including y.
    float HAT_spawnChance = 0.75f;
    float GEMS_commonChance = 0.15f;  ///< that a common prize becomes gems
    int gemsMBRewardAmount = 2000;
    int chanceSpawnsForSkinCommon = 50;
    int chanceSpawnsForSkinRare = 10;
    int chanceSpawnsForSkinLegendary = 1;
    int chanceSpawnsForHatCommon = 50;
    int chanceSpawnsForHatRare = 10;
    int chanceSpawnsForHatLegendary = 1;
    Vec2 tapsToOpenCommon{3, 5};
    Vec2 tapsToOpenRare{4, 6};
    Vec2 tapsToOpenLegendary{5, 7};
    int commonDuplicateBounty = 250;
    int rareDuplicateBounty = 500;
    int legendaryDuplicateBounty = 1000;

    // The in-run panel
    Ref<Object> sprintMeter;
    Ref<Image> coffeeMeterFill;
    Ref<Text> currentCoffeesText;
    Ref<Object> walkMeter;
    Ref<Image> walkMeterFill;
    Ref<Object> jumpMeter;
    Ref<Object> lungeMeter;
    Ref<Object> doubleDownMeter;
    Ref<Object> joystick;

    // Shared art
    Asset<Template> characterAirShadowPrefab;
    Asset<Template> modelHelmetPrefab;
    Asset<Template> doubleDownGemPrefab;
    Asset<Template> characterFirePrefab;
    Asset<Template> fireAlertTextObj;
    Asset<Template> fireDeathSkeleton;
    Asset<Material> silverMaterial;
    Asset<Material> goldMaterial;
    Asset<Material> spriteGreyscaleMaterial;
    Asset<Sprite> commonRaritySymbol;
    Asset<Sprite> uncommonRaritySymbol;  ///< marks the rare
    Asset<Sprite> rareRaritySymbol;      ///< marks the legendary
    Asset<Sprite> lungeAbilitySprite;
    Asset<Sprite> walkAbilitySprite;
    Asset<Sprite> jumpAbilitySprite;
    Asset<Sprite> richAbilitySprite;
    Ref<CharacterInstance> zedrikSkin;  ///< the guest whose record has a line of its own

    static void Describe(Schema<GameController>& schema);
    /// Empty until one is created.
    static const Ref<GameController>& Instance() { return instance; }

    void OnCreate() override;
    void OnEnable() override;

    GameState GetCurrentGameState() const { return currentGameState; }
    Asset<Sprite> AbilitySprite(CharacterInstance::CharacterPower ability) const;
    /// The mark and the name of a character's or a hat's rarity (0 common, 1 rare, 2 legendary);
    /// nothing for any other value. Each mark is named after the rarity below the one it marks.
    std::optional<std::pair<Asset<Sprite>, std::string_view>> RarityMark(int rarity) const;

private:
    void OnControlStarted();
    void OnPlayerKilled();
    void OnRoundEnded();
    void OnRoundReset();

    static inline Ref<GameController> instance;
};

inline const GameController& Tuning() {
    return *GameController::Instance();
}

}  // namespace klomb
