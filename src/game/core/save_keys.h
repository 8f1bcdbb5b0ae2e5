/*
 * Names the values kept between sessions and fixes the type and fallback of each. A constant goes
 * to `SavedValues` with one argument for each bracketed placeholder; the filled pattern becomes
 * the stored name, and the type picks the integer, float or text call of the store. `Get` returns
 * the fallback while nothing is stored, but `Add` starts from zero whatever the fallback. The
 * daily group is also listed in `kDailyKeys` for deletion, and `At` picks one key out of an array
 * by index.
 */
#pragma once

#include "game/core/saved_values.h"

// Every key of the saved data. Spelling, kind and fallback must stay as they are from one version
// to the next, or players lose their progress.

namespace klomb::keys {

// Scores, in metres
inline constexpr FloatKey kScoreTotal{"SCORE_!total_cumulative"};
// The "!total" sits where `kSkinBestScore` has its placeholder, so the overall record and the
// records by skin keep apart as long as no skin has "!total" as its reference name.
inline constexpr FloatKey kBestScore{"SCORE_!total_high"};
inline constexpr TextKey kBestScoreSkin{"SCORE_!total_high_skinRef", kNoRefName};
// Takes one argument. Left out, the text "[NAME]" would stay in the stored name and all skins
// would share one value; one argument too many makes `Fill` throw, because it finds no bracket to
// replace.
inline constexpr FloatKey kSkinScoreTotal{"SCORE_[NAME]_cumulative"};
inline constexpr FloatKey kSkinBestScore{"SCORE_[NAME]_high"};
inline constexpr IntKey kRecordsBroken{"HIGH_totalBroken"};
inline constexpr IntKey kSkinRecordsBroken{"HIGH_[NAME]_broken"};
inline constexpr IntKey kOverallBroken{"HIGH_overallBroken"};
inline constexpr IntKey kZedrikBroken{"HIGH_zedrikBroken"};

// Traps and pickups
inline constexpr IntKey kTrapKills{"TRAP_[TRAPNAME]_killedTotal"};
// Takes the skin first and the trap second, since placeholders are filled from left to right: "a"
// and "b" give "TRAP_a_b_killed". Each search starts again at the front of the text, so a name
// must not itself contain an opening bracket.
inline constexpr IntKey kSkinTrapKills{"TRAP_[NAME]_[TRAPNAME]_killed"};
inline constexpr IntKey kTrapsSpawned{"TRAP_spawnedTotal"};
inline constexpr IntKey kTrapSpawns{"TRAP_[TRAPNAME]_spawned"};
inline constexpr IntKey kPickupsSpawned{"STATS_spawnedPickupsTotal"};
inline constexpr IntKey kPickupSpawns{"STATS_[PICKUPNAME]_spawned"};

// Gems, boxes and the timed gift
inline constexpr IntKey kGems{"GEMS_current"};
inline constexpr IntKey kGemsEarned{"GEMS_totalCollected"};
inline constexpr IntKey kSkinGems{"GEMS_[NAME]_totalCollected"};
// The position in the array decides which count grows, so a new source belongs at the end. An
// entry put in the middle would move the later indices onto other stored names.
inline constexpr IntKey kGemsBySource[]{{"GEMS_sourcePickup"},   {"GEMS_sourceEmployee"},
                                        {"GEMS_sourceMB"},       {"GEMS_sourceAds"},
                                        {"GEMS_sourceMissions"}, {"GEMS_sourceDuplicates"}};
inline constexpr IntKey kBoxes{"BOX_current"};
inline constexpr IntKey kBoxesEarned{"BOX_lifetime"};
inline constexpr IntKey kBoxesOpened{"BOX_totalOpened"};
// The 3 is what `Get` returns before anything is stored. A stored 0 is still returned as 0.
inline constexpr IntKey kSpawnedBoxRarity{"BOX_spawnedCurrentCache", 3};
inline constexpr IntKey kGifts{"GIFT_lifetime"};
// The -1 lets a reader tell "nothing stored yet" from a stored time of 0. `Add` ignores it: adding
// 5 to the absent key stores 5, not 4.
inline constexpr FloatKey kTimeSinceGift{"GIFT_timeSinceLast", -1};
inline constexpr FloatKey kGiftInterval{"GIFT_timeBetweenNext", -1};

// The catalogue and tutorials
inline constexpr FlagKey kSkinUnlocked{"SKIN_[NAME]_unlocked"};
inline constexpr FlagKey kHatUnlocked{"HAT_[NAME]_unlocked"};
inline constexpr IntKey kSkinsUnlocked{"STATS_skinsUnlocked"};
inline constexpr IntKey kHatsUnlocked{"STATS_hatsUnlocked"};
// With -1 for absent, position 0 can still be told from a skin that has no stored order.
inline constexpr IntKey kSkinOrder{"OTH_[NAME]_unlockOrder", -1};
inline constexpr IntKey kHatOrder{"OTH_[NAME]_hatUnlockOrder", -1};
// Holds text although the stored name says index, so it has to be read and written as a reference
// name and not as a number.
inline constexpr TextKey kCurrentSkin{"OTH_currentSkinIndex", kNoRefName};
inline constexpr TextKey kPlayableSkin{"OTH_currentSkinIndexPlayable", kNoRefName};
inline constexpr TextKey kSkinHat{"OTH_[NAME]_hatEquipped", kNoRefName};
// One value for each skin and filled with its name, whereas `kCurrentVariant` is a single value
// that takes no argument.
inline constexpr IntKey kSkinVariant{"OTH_[NAME]_currentVariant"};
inline constexpr IntKey kCurrentVariant{"OTH_currentSkinVariant"};
inline constexpr FlagKey kBoxTutorial{"TUT_MBHasBeenPrompted"};
inline constexpr FlagKey kMissionTutorial{"TUT_MissionsHasBeenPrompted"};

// Settings
inline constexpr FloatKey kTiltSensitivity{"SETT_tiltSensitivity"};
inline constexpr TextKey kTiltMode{"SETT_tiltMode"};
inline constexpr FlagKey kBatterySaver{"SETT_batterySaver"};
// Absent reads as true, so gore is on until a 0 is stored. The other flags here have no fallback
// of their own and start as false.
inline constexpr FlagKey kGore{"SETT_goreEnabled", true};
inline constexpr FloatKey kMusicVolume{"SETT_musicVol", 100};
inline constexpr FloatKey kEffectsVolume{"SETT_seVol", 100};
inline constexpr IntKey kControlMode{"SETT_currentInputControl"};
inline constexpr IntKey kJoystickSide{"SETT_currentJSSide"};

// Runs; times are seconds
inline constexpr IntKey kDeaths{"STATS_totalDeaths"};
inline constexpr IntKey kSkinDeaths{"STATS_[NAME]_deaths"};
inline constexpr IntKey kJumps{"STATS_totalJumps"};
inline constexpr IntKey kSkinJumps{"STATS_[NAME]_jumps"};
inline constexpr IntKey kLunges{"STATS_totalLunges"};
inline constexpr IntKey kSkinLunges{"STATS_[NAME]_lunges"};
inline constexpr IntKey kCoffees{"STATS_totalCoffees"};
inline constexpr IntKey kSkinCoffees{"STATS_[NAME]_coffees"};
inline constexpr IntKey kHelmets{"STATS_totalHelmets"};
inline constexpr IntKey kSkinHelmets{"STATS_[NAME]_helmets"};
inline constexpr IntKey kKnocks{"STATS_totalEmployeesKnocked"};
inline constexpr IntKey kSkinKnocks{"STATS_[NAME]_employeesKnocked"};
inline constexpr IntKey kFloors{"STATS_FloorsClearedTotalCount"};
inline constexpr IntKey kSkinFloors{"STATS_[NAME]_FloorsClearedCount"};
inline constexpr IntKey kContinues{"STATS_totalContinues"};
inline constexpr IntKey kRankUps{"STATS_ranksGained"};
// A number can fill the placeholder, as `Spell` turns it into digits: 12 gives
// "STATS_12_ranksGained".
inline constexpr IntKey kRankReached{"STATS_[NUM]_ranksGained"};
inline constexpr IntKey kPartiesCrashed{"STATS_partiesCrashed"};
inline constexpr FloatKey kRoundTime{"TIME_totalRoundTime"};
inline constexpr FloatKey kSkinRoundTime{"TIME_[NAME]_roundTime"};
inline constexpr FloatKey kAirTime{"TIME_totalAirTime"};
inline constexpr FloatKey kSkinAirTime{"TIME_[NAME]_airTime"};
inline constexpr FloatKey kSprintTime{"TIME_totalSprintTime"};
inline constexpr FloatKey kSkinSprintTime{"TIME_[NAME]_sprintTime"};
inline constexpr FloatKey kWalkTime{"TIME_totalWalkTime"};
inline constexpr FloatKey kSkinWalkTime{"TIME_[NAME]_walkTime"};

// The app, its screens, sharing and ads
inline constexpr TextKey kFirstPlay{"MASTER_FirstPlay"};
inline constexpr TextKey kVersion{"OTH_currentGameVersion", "1.0"};
// Plain text without a kind, so `Get`, `Set` and `Add` don't accept it; only `Erase` takes a bare
// name.
inline constexpr std::string_view kResetKey = "OTH_currentResetKey";  ///< a name that nothing uses
inline constexpr IntKey kBoots{"STATS_AppBootCount"};
inline constexpr FloatKey kAppTime{"TIME_totalAppTime"};
// The same six menus in the same order as `kVisitsByMenu`, so one index serves both: 3 gives
// "TIME_menuBox" here and "UI_boxVisits" there. Change the two together.
inline constexpr FloatKey kTimeByMenu[]{{"TIME_menuSkins"},        {"TIME_menuSettings"},
                                        {"TIME_menuLeaderboards"}, {"TIME_menuBox"},
                                        {"TIME_menuStats"},        {"TIME_menuMissions"}};
inline constexpr IntKey kVisitsByMenu[]{{"UI_skinSelectVisits"},  {"UI_settingsVisits"},
                                        {"UI_leaderboardVisits"}, {"UI_boxVisits"},
                                        {"UI_statsVisits"},       {"UI_missionsVisits"}};
inline constexpr IntKey kScoreSkips{"UI_ScoreScreenSkips"};
inline constexpr IntKey kShares{"SOCIAL_sharesTotal"};
// An index outside 0 to 2 that goes through `At` adds to the first platform's count instead of
// being dropped.
inline constexpr IntKey kSharesByPlatform[]{
    {"SOCIAL_sharesFB"}, {"SOCIAL_sharesTwitter"}, {"SOCIAL_sharesInstagram"}};
inline constexpr IntKey kAdsPrompted{"ADS_totalPrompted"};
inline constexpr IntKey kAdsByResult[]{
    {"ADS_totalWatched"}, {"ADS_totalSkipped"}, {"ADS_totalIgnored"}, {"ADS_totalFailed"}};

// Missions
inline constexpr IntKey kMissionStatus{"MISS_[ID]_currentStatus"};
inline constexpr TextKey kMissionData{"MISS_[ID]_condData", "NULL"};
// The fallback is the four letters NULL, not an empty text or a null pointer, so test for absence
// by comparing with that word.
inline constexpr TextKey kPreviousDailies{"MISS_prevDayList", "NULL"};
inline constexpr IntKey kDailiesCompleted{"STATS_dailyMissComp"};
// Not in `kDailyKeys`, so this value stays when the keys of the day are deleted.
inline constexpr IntKey kDay{"MISS_dayKey"};

// Today: the first launch of a new day deletes these
inline constexpr FloatKey kDayScore{"DAY_scoreTotal"};
inline constexpr IntKey kDayBoxesOpened{"DAY_MBOpened"};
inline constexpr IntKey kDayContinues{"DAY_continues"};
inline constexpr IntKey kDayRankUps{"DAY_rankUps"};
// The one daily pattern with a placeholder. It has to be erased once for each trap kind with the
// name filled in, as the bare pattern would name a key that no kill is stored under.
inline constexpr IntKey kDayTrapKills{"DAY_[TRAPNAME]_deaths"};
inline constexpr IntKey kDayCoffees{"DAY_coffeesCollected"};
inline constexpr IntKey kDayDeaths{"DAY_totalDeaths"};
inline constexpr IntKey kDayGems{"DAY_totalGems"};
inline constexpr IntKey kDayKnocks{"DAY_empKnocked"};
inline constexpr IntKey kDayFloors{"DAY_doorsThru"};
inline constexpr IntKey kDayJumps{"DAY_jumps"};
inline constexpr IntKey kDayLunges{"DAY_rolls"};
inline constexpr FlagKey kDayRefreshed{"DAY_missionsRefreshed"};
inline constexpr FlagKey kDayRefreshStaged{"DAY_missionsRefreshedStaged"};
inline constexpr FlagKey kDayAdWatched{"DAY_dailyAdWatched"};
// Daily names that no value is ever written under
inline constexpr std::string_view kDayCharactersPlayed = "DAY_charactersPlayed";
// Kept as bare text because it is needed for deletion alone; to store a value it would first need
// a kind.
inline constexpr std::string_view kDayHelmets = "DAY_helmetsCollected";
inline constexpr std::string_view kDayRampsJumped = "DAY_rampsJumped";
inline constexpr std::string_view kDayAbilitiesUsed = "DAY_abilitiesUsed";

/// The daily keys in the order of their deletion; the trap kills stand for one key a kind.
inline constexpr std::string_view kDailyKeys[]{kDayCharactersPlayed,
                                               kDayScore.pattern,
                                               kDayBoxesOpened.pattern,
                                               kDayContinues.pattern,
                                               kDayRankUps.pattern,
                                               kDayTrapKills.pattern,
                                               kDayHelmets,
                                               kDayCoffees.pattern,
                                               kDayRampsJumped,
                                               kDayDeaths.pattern,
                                               kDayAbilitiesUsed,
                                               kDayGems.pattern,
                                               kDayKnocks.pattern,
                                               kDayFloors.pattern,
                                               kDayRefreshed.pattern,
                                               kDayRefreshStaged.pattern,
                                               kDayJumps.pattern,
                                               kDayLunges.pattern,
                                               kDayAdWatched.pattern};

/// The key for that index; any other index counts as the first.
template <class Key, int Count>
constexpr Key At(const Key (&family)[Count], int index) {
    // Both ends are tested before the array is read. `Count` comes from the array itself, so
    // longer families need no change here. For `kAdsByResult` it is 4: index 3 gives
    // "ADS_totalFailed", while 4 and -1 both give "ADS_totalWatched".
    return family[index >= 0 && index < Count ? index : 0];
}

}  // namespace klomb::keys
