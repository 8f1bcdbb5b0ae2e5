/*
 * Holds the game's tuning values and shared assets in one place and tracks which phase the game is
 * in. `Describe` ties the values to names in a schema, and `OnCreate` makes the first controller
 * the shared `instance`. After that the round's events drive everything: each handler sets
 * `currentGameState`, and two of them also switch whether the device stays awake. The two lookup
 * methods change nothing and choose among the described sprites.
 */
#include "game/core/game_controller.h"

#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/events.h"
#include "platform/device.h"

namespace klomb {

// The text names are separate from the members, so renaming a member does not change the name in
// the schema. Numbers, scene objects and assets share the one list; of them, the methods below
// read only the ability sprites and the rarity symbols.
void GameController::Describe(Schema<GameController>& schema) {
    schema.Field("startRunSpeed", &GameController::startRunSpeed);
    schema.Field("newFloorSpeedMultiplier", &GameController::newFloorSpeedMultiplier);
    schema.Field("maxFloorSpeedIncreases", &GameController::maxFloorSpeedIncreases);
    schema.Field("speedBoostSlowRate", &GameController::speedBoostSlowRate);
    schema.Field("animTurnBlendSpeed", &GameController::animTurnBlendSpeed);
    schema.Field("slowSpeedPcnt", &GameController::slowSpeedPcnt);
    schema.Field("walkDepletionRate", &GameController::walkDepletionRate);
    schema.Field("walkRefillRate", &GameController::walkRefillRate);
    schema.Field("lungeSpeedPcnt", &GameController::lungeSpeedPcnt);
    schema.Field("lungeDuration", &GameController::lungeDuration);
    schema.Field("lungeCooldownRate", &GameController::lungeCooldownRate);
    schema.Field("jumpForce", &GameController::jumpForce);
    schema.Field("jumpGravityForce", &GameController::jumpGravityForce);
    schema.Field("jumpCooldownRate", &GameController::jumpCooldownRate);
    schema.Field("doubleDownGemValue", &GameController::doubleDownGemValue);
    schema.Field("doubleDownGemChance", &GameController::doubleDownGemChance);
    schema.Field("sprintSpeedPcnt", &GameController::sprintSpeedPcnt);
    schema.Field("consecutiveCoffeeIncrease", &GameController::consecutiveCoffeeIncrease);
    schema.Field("timeBeforeBurnination", &GameController::timeBeforeBurnination);
    schema.Field("fireRunSpeedMultiplier", &GameController::fireRunSpeedMultiplier);
    schema.Field("helmetHitInvincibilityTime", &GameController::helmetHitInvincibilityTime);
    schema.Field("startingFloor", &GameController::startingFloor);
    // The spelling is part of the schema's name, so whatever refers to the field by name has to
    // use it as it stands.
    schema.Field("discreeteFloors", &GameController::discreeteFloors);
    schema.Field("floorLength", &GameController::floorLength);
    schema.Field("distBeforeFirstDoor", &GameController::distBeforeFirstDoor);
    schema.Field("firstSpawnDistAfterFirstDoor", &GameController::firstSpawnDistAfterFirstDoor);
    schema.Field("graceDistAfterDoors", &GameController::graceDistAfterDoors);
    schema.Field("graceDistAroundHighScoreLines", &GameController::graceDistAroundHighScoreLines);
    schema.Field("rewardSectionSpawnChance", &GameController::rewardSectionSpawnChance);
    schema.Field("maxPointsToGainAfterDeath", &GameController::maxPointsToGainAfterDeath);
    schema.Field("scoreScreenRollRate", &GameController::scoreScreenRollRate);
    schema.Field("postgameAdChance", &GameController::postgameAdChance);
    schema.Field("levelForSilverVariant", &GameController::levelForSilverVariant);
    schema.Field("levelForGoldVariant", &GameController::levelForGoldVariant);
    // The tier words in these names, and in the chances, taps and bounties further down, are the
    // same three that `RarityMark` gives as labels.
    schema.Field("commonSkinUnlockGemsCost", &GameController::commonSkinUnlockGemsCost);
    schema.Field("rareSkinUnlockGemsCost", &GameController::rareSkinUnlockGemsCost);
    schema.Field("legendarySkinUnlockGemsCost", &GameController::legendarySkinUnlockGemsCost);
    schema.Field("commonHatUnlockGemsCost", &GameController::commonHatUnlockGemsCost);
    schema.Field("rareHatUnlockGemsCost", &GameController::rareHatUnlockGemsCost);
    schema.Field("legendaryHatUnlockGemsCost", &GameController::legendaryHatUnlockGemsCost);
    schema.Field("mysteryBoxGemsCost", &GameController::mysteryBoxGemsCost);
    schema.Field("continueGemCostPerFloor", &GameController::continueGemCostPerFloor);
    schema.Field("HAT_spawnChance", &GameController::HAT_spawnChance);
    schema.Field("GEMS_commonChance", &GameController::GEMS_commonChance);
    schema.Field("gemsMBRewardAmount", &GameController::gemsMBRewardAmount);
    schema.Field("chanceSpawnsForSkinCommon", &GameController::chanceSpawnsForSkinCommon);
    schema.Field("chanceSpawnsForSkinRare", &GameController::chanceSpawnsForSkinRare);
    schema.Field("chanceSpawnsForSkinLegendary", &GameController::chanceSpawnsForSkinLegendary);
    schema.Field("chanceSpawnsForHatCommon", &GameController::chanceSpawnsForHatCommon);
    schema.Field("chanceSpawnsForHatRare", &GameController::chanceSpawnsForHatRare);
    schema.Field("chanceSpawnsForHatLegendary", &GameController::chanceSpawnsForHatLegendary);
    schema.Field("tapsToOpenCommon", &GameController::tapsToOpenCommon);
    schema.Field("tapsToOpenRare", &GameController::tapsToOpenRare);
    schema.Field("tapsToOpenLegendary", &GameController::tapsToOpenLegendary);
    schema.Field("commonDuplicateBounty", &GameController::commonDuplicateBounty);
    schema.Field("rareDuplicateBounty", &GameController::rareDuplicateBounty);
    schema.Field("legendaryDuplicateBounty", &GameController::legendaryDuplicateBounty);
    schema.Field("sprintMeter", &GameController::sprintMeter);
    schema.Field("coffeeMeterFill", &GameController::coffeeMeterFill);
    schema.Field("currentCoffeesText", &GameController::currentCoffeesText);
    schema.Field("walkMeter", &GameController::walkMeter);
    schema.Field("walkMeterFill", &GameController::walkMeterFill);
    schema.Field("jumpMeter", &GameController::jumpMeter);
    schema.Field("lungeMeter", &GameController::lungeMeter);
    schema.Field("doubleDownMeter", &GameController::doubleDownMeter);
    schema.Field("joystick", &GameController::joystick);
    schema.Field("fireAlertTextObj", &GameController::fireAlertTextObj);
    schema.Field("characterAirShadowPrefab", &GameController::characterAirShadowPrefab);
    schema.Field("modelHelmetPrefab", &GameController::modelHelmetPrefab);
    schema.Field("doubleDownGemPrefab", &GameController::doubleDownGemPrefab);
    schema.Field("characterFirePrefab", &GameController::characterFirePrefab);
    schema.Field("fireDeathSkeleton", &GameController::fireDeathSkeleton);
    schema.Field("silverMaterial", &GameController::silverMaterial);
    schema.Field("goldMaterial", &GameController::goldMaterial);
    schema.Field("spriteGreyscaleMaterial", &GameController::spriteGreyscaleMaterial);
    // `RarityMark` hands these out for rarities 0, 1 and 2. The member names do not match its
    // labels: the uncommon symbol goes with "RARE", and the rare symbol with "LEGENDARY".
    schema.Field("commonRaritySymbol", &GameController::commonRaritySymbol);
    schema.Field("uncommonRaritySymbol", &GameController::uncommonRaritySymbol);
    schema.Field("rareRaritySymbol", &GameController::rareRaritySymbol);
    // `AbilitySprite` chooses among these four, one for each power that it handles.
    schema.Field("lungeAbilitySprite", &GameController::lungeAbilitySprite);
    schema.Field("walkAbilitySprite", &GameController::walkAbilitySprite);
    schema.Field("jumpAbilitySprite", &GameController::jumpAbilitySprite);
    schema.Field("richAbilitySprite", &GameController::richAbilitySprite);
    schema.Field("zedrikSkin", &GameController::zedrikSkin);
}

// Only one controller may exist. A second one destroys its own object and returns before the
// assignment, so `instance` goes on pointing at the first. Code that uses `instance` has to run
// after this.
void GameController::OnCreate() {
    if (instance) return Owner().Destroy();
    instance = this;
}

// These four events are the only places in this code where the phase changes. In the course of a
// round they take it from Pregame to Game, Killed and Postgame, and then back to Pregame.
void GameController::OnEnable() {
    Listen(Events::CONTROL_STARTED, this, &GameController::OnControlStarted);
    Listen(Events::PLAYER_KILLED, this, &GameController::OnPlayerKilled);
    Listen(Events::ROUND_ENDED, this, &GameController::OnRoundEnded);
    Listen(Events::ROUND_RESET, this, &GameController::OnRoundReset);
}

Asset<Sprite> GameController::AbilitySprite(CharacterInstance::CharacterPower ability) const {
    using enum CharacterInstance::CharacterPower;
    switch (ability) {
        case Walk: return walkAbilitySprite;
        case Jump: return jumpAbilitySprite;
        case Rich: return richAbilitySprite;
        case Lunge: return lungeAbilitySprite;
    }
    // Reached only by a value that is none of the four cases; the caller then gets an empty
    // sprite.
    return {};
}

// Gives the symbol and the label together, so that a caller cannot combine those of different
// tiers: 1 gives the uncommon symbol with "RARE". Any number outside 0 to 2 gives no value, so the
// result has to be tested before use. The labels are views of string literals, which live as long
// as the program, so a caller may keep them.
std::optional<std::pair<Asset<Sprite>, std::string_view>> GameController::RarityMark(
    int rarity) const {
    switch (rarity) {
        case 0: return std::pair(commonRaritySymbol, "COMMON");
        case 1: return std::pair(uncommonRaritySymbol, "RARE");
        case 2: return std::pair(rareRaritySymbol, "LEGENDARY");
    }
    return std::nullopt;
}

// The phase stays as it was through the countdown and the first steps, and changes only when
// control begins. From here the screen must not go to sleep, even if the player does not touch it
// for a while.
void GameController::OnControlStarted() {
    currentGameState = GameState::Game;
    Service<Device>().keepAwake = true;
}

// Leaves `keepAwake` on, since the round is not over until its end and reset have followed.
void GameController::OnPlayerKilled() {
    currentGameState = GameState::Killed;
}

// Replaces Killed once the round has ended. The device is still kept awake during this phase.
void GameController::OnRoundEnded() {
    currentGameState = GameState::Postgame;
}

// The counterpart of `OnControlStarted`: it lets the device sleep again whether or not control was
// ever reached, as setting false twice does no harm.
void GameController::OnRoundReset() {
    currentGameState = GameState::Pregame;
    Service<Device>().keepAwake = false;
}

}  // namespace klomb
