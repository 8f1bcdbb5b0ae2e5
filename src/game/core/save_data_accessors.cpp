/*
 * Reads and writes the stored values that need one key and little further logic. Each call goes
 * through Saved(), so nothing is held here between calls. Set replaces a value and Add raises a
 * running one; the arguments after the value name the skin, hat, trap or mission that completes
 * the key. Changes that must keep several keys in step are in save_data_controller.cpp, which
 * builds on some of these.
 */
#include <algorithm>
#include <cmath>

#include "game/core/save_data_controller.h"
#include "game/core/save_keys.h"

// The operations of the store that touch a single key, laid out as a table.

namespace klomb {

using namespace keys;
using Self = SaveDataController;

namespace {

/// A setting as its slider could have left it, however far out the store holds it. No slider of
/// the settings goes past 100.
float Setting(FloatKey key, float stored) {
    // NaN needs its own test, because comparisons with it are false and the clamp would not catch
    // it. A stored 250 comes out as 100, a stored -5 as 0, and NaN as the key's own fallback.
    return std::isnan(stored) ? key.fallback : std::clamp(stored, 0.0f, 100.0f);
}

}  // namespace

// clang-format off
void Self::SaveHighScoreBroken() { Saved().Add(kRecordsBroken, 1); }
// Raises its own counter and leaves kRecordsBroken alone.
void Self::SaveZedrikHighScoreBroken() { Saved().Add(kZedrikBroken, 1); }
float Self::GetScoreSkinHigh(Skin skin) const { return Saved().Get(kSkinBestScore, skin); }
// A running sum that SaveRoundScore adds to, whereas the best score above is replaced by a higher
// one.
float Self::GetScoreSkinCumulative(Skin skin) const { return Saved().Get(kSkinScoreTotal, skin); }
float Self::GetScoreTotalHigh() const { return Saved().Get(kBestScore); }
float Self::GetScoreTotalCumulative() const { return Saved().Get(kScoreTotal); }
float Self::GetDailyTotalScore() const { return Saved().Get(kDayScore); }
// The refName of the skin that set the overall best. It is written together with kBestScore, so
// the two belong to the same round.
std::string Self::GetSkinRefWithHighScore() const { return Saved().Get(kBestScoreSkin); }
// Counts records and not rounds: a score that beats both the skin's best and the overall best
// raises it by two.
int Self::GetBrokenScoresTotal() const { return Saved().Get(kRecordsBroken); }
int Self::GetBrokenScoresOverall() const { return Saved().Get(kOverallBroken); }
int Self::GetBrokenScoresSkin(Skin skin) const { return Saved().Get(kSkinRecordsBroken, skin); }
int Self::GetBrokenScoresZedrik() const { return Saved().Get(kZedrikBroken); }

// Touches the total only. A caller that also wants the count by kind has to call
// SaveTrapsSpawnedType as well, or the two drift apart.
void Self::SaveTrapsSpawnedTotal(int count) { Saved().Add(kTrapsSpawned, count); }
void Self::SaveTrapsSpawnedType(int count, Name trap) { Saved().Add(kTrapSpawns, count, trap); }
void Self::SavePickupsSpawnedTotal(int count) { Saved().Add(kPickupsSpawned, count); }
void Self::SavePickupsSpawnedType(int count, Name kind) { Saved().Add(kPickupSpawns, count, kind); }
int Self::GetTrapKillsTotal(Name trap) const { return Saved().Get(kTrapKills, trap); }
// The key takes the skin first and the trap second, as in SaveTrapKill. Both sides must agree, or
// the read would miss the count.
int Self::GetTrapKillsSkin(Skin skin, Name trap) const {
    return Saved().Get(kSkinTrapKills, skin, trap);
}
// CheckDailyKeys erases this count for each kind of trap when it finds a new day.
int Self::GetDailyTrapKillsType(Name trap) const { return Saved().Get(kDayTrapKills, trap); }
int Self::GetTrapsSpawnedTotal() const { return Saved().Get(kTrapsSpawned); }
int Self::GetTrapsSpawnedType(Name trap) const { return Saved().Get(kTrapSpawns, trap); }
int Self::GetPickupsSpawnedTotal() const { return Saved().Get(kPickupsSpawned); }
int Self::GetPickupsSpawnedType(Name kind) const { return Saved().Get(kPickupSpawns, kind); }

// Credits the skin alone. The balance that can be spent is changed by SaveGemsCollected, so a
// pickup needs both calls to show up in both places.
void Self::SaveGemsSkin(int count, Skin skin) { Saved().Add(kSkinGems, count, skin); }
// The source is an index into kGemsBySource. Once counts are stored, a number has to keep its
// meaning, or old gems would be credited to another source.
void Self::SaveGemsSource(int count, int source) { Saved().Add(At(kGemsBySource, source), count); }
int Self::GetGemsSourceAmnt(int source) const { return Saved().Get(At(kGemsBySource, source)); }
// The balance after spending, so it can fall, unlike the sum of gems earned that the next getter
// reads.
int Self::GetGemsCurrentUsable() const { return Saved().Get(kGems); }
int Self::GetGemsTotalCumulative() const { return Saved().Get(kGemsEarned); }
int Self::GetDailyTotalGemsCollected() const { return Saved().Get(kDayGems); }
int Self::GetGemsSkinCollected(Skin skin) const { return Saved().Get(kSkinGems, skin); }
// Replaces the rarity saved before, so the store remembers one spawned box at a time.
void Self::SaveSpawnedMBCache(int rarity) { Saved().Set(kSpawnedBoxRarity, rarity); }
int Self::GetCurrentSpawnedMBCache() const { return Saved().Get(kSpawnedBoxRarity); }
int Self::GetCurrentMysteryBoxes() const { return Saved().Get(kBoxes); }
int Self::GetMysteryBoxesTotalCumulative() const { return Saved().Get(kBoxesEarned); }
int Self::GetTotalMysteryBoxesOpened() const { return Saved().Get(kBoxesOpened); }
int Self::GetDailyMysteryBoxesOpened() const { return Saved().Get(kDayBoxesOpened); }
void Self::SaveTimeBetweenNextGift(float seconds) { Saved().Set(kGiftInterval, seconds); }
int Self::GetTotalGiftsReceived() const { return Saved().Get(kGifts); }
// Measures the app time that was saved, not the time on the clock: SaveAppTime adds to it and
// SaveGiftReceived puts it back to zero.
float Self::GetTimeSinceLastGift() const { return Saved().Get(kTimeSinceGift); }
float Self::GetTimeBetweenNextGift() const { return Saved().Get(kGiftInterval); }

// UnlockSkin passes the unlock count after raising it, so with 4 skins counted the next one gets
// order 5.
void Self::SaveSkinUnlockOrder(Skin skin, int order) { Saved().Set(kSkinOrder, order, skin); }
int Self::GetSkinUnlockOrder(Skin skin) const { return Saved().Get(kSkinOrder, skin); }
void Self::SaveHatUnlockOrder(Hat hat, int order) { Saved().Set(kHatOrder, order, hat); }
int Self::GetHatUnlockOrder(Hat hat) const { return Saved().Get(kHatOrder, hat); }
// Raises the count without marking a skin as unlocked. UnlockSkin does both, and reads the count
// back for the order.
void Self::SaveSkinUnlockedCount() { Saved().Add(kSkinsUnlocked, 1); }
int Self::GetSkinsUnlockedCount() const { return Saved().Get(kSkinsUnlocked); }
void Self::SaveHatsUnlockedCount() { Saved().Add(kHatsUnlocked, 1); }
int Self::GetHatsUnlockedCount() const { return Saved().Get(kHatsUnlocked); }
void Self::SaveCurrentSkinID(Name id) { Saved().Set(kCurrentSkin, id); }
std::string Self::GetCurrentSkinID() const { return Saved().Get(kCurrentSkin); }
// Kept under a key of its own, so saving the current skin leaves the playable one as it was, and
// the other way round.
void Self::SaveCurrentSkinIDPlayable(Name id) { Saved().Set(kPlayableSkin, id); }
std::string Self::GetCurrentSkinIDPlayable() const { return Saved().Get(kPlayableSkin); }
// Each skin keeps its own hat, so the skin is part of the key and the hat's ID is the value.
void Self::SaveSkinEquippedHat(Skin skin, Name id) { Saved().Set(kSkinHat, id, skin); }
std::string Self::GetSkinEquippedHat(Skin skin) const { return Saved().Get(kSkinHat, skin); }
void Self::SaveSkinEquippedVariant(Skin skin, int variant) {
    Saved().Set(kSkinVariant, variant, skin);
}
int Self::GetSkinEquippedVariant(Skin skin) const { return Saved().Get(kSkinVariant, skin); }
// One value for the whole game, apart from the variant that each skin keeps through
// SaveSkinEquippedVariant. Saving one does not update the other.
void Self::SaveCurrentSkinVariant(int variant) { Saved().Set(kCurrentVariant, variant); }
int Self::GetCurrentVariantIndex() const { return Saved().Get(kCurrentVariant); }

// Stores the value as given. The limits are applied on reading, so a value from outside the
// settings screen is also brought into range.
void Self::SaveDataTiltSensitivity(float value) { Saved().Set(kTiltSensitivity, value); }
float Self::GetDataTiltSensitivity() const {
    return Setting(kTiltSensitivity, Saved().Get(kTiltSensitivity));
}
void Self::SaveDataTiltMode(Name mode) { Saved().Set(kTiltMode, mode); }
std::string Self::GetDataTiltMode() const { return Saved().Get(kTiltMode); }
// Storing the flag does not move the frame cap by itself. QualitySet reads the same key when
// SETTINGS_SAVED fires, so that event must come after this save.
void Self::SaveBatterySaver(bool on) { Saved().Set(kBatterySaver, on); }
bool Self::GetBatterySaverEnabled() const { return Saved().Get(kBatterySaver); }
void Self::SaveGoreEnabled(bool on) { Saved().Set(kGore, on); }
bool Self::GetGoreEnabled() const { return Saved().Get(kGore); }
void Self::SaveMusicVolume(float volume) { Saved().Set(kMusicVolume, volume); }
// The stored volume stays as it is and only the result is limited: a stored 130 is returned as 100
// on each read.
float Self::GetMusicVolume() const { return Setting(kMusicVolume, Saved().Get(kMusicVolume)); }
void Self::SaveSEVolume(float volume) { Saved().Set(kEffectsVolume, volume); }
float Self::GetSEVolume() const { return Setting(kEffectsVolume, Saved().Get(kEffectsVolume)); }
// Holds kTiltControl or kStickControl as a plain number, without conversion in either direction.
void Self::SaveInputMode(int mode) { Saved().Set(kControlMode, mode); }
int Self::GetCurrentControlMode() const { return Saved().Get(kControlMode); }
void Self::SaveJoystickSide(int side) { Saved().Set(kJoystickSide, side); }
int Self::GetCurrentJoystickSide() const { return Saved().Get(kJoystickSide); }
void Self::SaveTutorialMysteryBoxPrompted(bool shown) { Saved().Set(kBoxTutorial, shown); }
bool Self::GetTutorialMBPrompted() const { return Saved().Get(kBoxTutorial); }
void Self::SaveTutorialMissionsPrompted(bool shown) { Saved().Set(kMissionTutorial, shown); }
bool Self::GetTutorialMissionPrompted() const { return Saved().Get(kMissionTutorial); }

void Self::SaveOfficePartyCrashed() { Saved().Add(kPartiesCrashed, 1); }
// SaveDeath raises this together with the daily count and the skin's own, so the three grow by the
// same step.
int Self::GetTotalDeaths() const { return Saved().Get(kDeaths); }
int Self::GetSkinDeaths(Skin skin) const { return Saved().Get(kSkinDeaths, skin); }
int Self::GetDailyTotalDeaths() const { return Saved().Get(kDayDeaths); }
int Self::GetTotalJumps() const { return Saved().Get(kJumps); }
int Self::GetSkinJumps(Skin skin) const { return Saved().Get(kSkinJumps, skin); }
int Self::GetDailyJumps() const { return Saved().Get(kDayJumps); }
int Self::GetTotalLunges() const { return Saved().Get(kLunges); }
int Self::GetSkinLunges(Skin skin) const { return Saved().Get(kSkinLunges, skin); }
// The rolls in the name are lunges: this reads the daily count that SaveRoundStats raises along
// with kLunges.
int Self::GetDailyRolls() const { return Saved().Get(kDayLunges); }
int Self::GetTotalCoffeesCollected() const { return Saved().Get(kCoffees); }
int Self::GetSkinCoffeesCollected(Skin skin) const { return Saved().Get(kSkinCoffees, skin); }
int Self::GetDailyCoffees() const { return Saved().Get(kDayCoffees); }
// Helmets have a total and a count by skin but no daily count, unlike the coffees above.
int Self::GetTotalHelmetsCollected() const { return Saved().Get(kHelmets); }
int Self::GetSkinHelmetsCollected(Skin skin) const { return Saved().Get(kSkinHelmets, skin); }
int Self::GetTotalEmployeesKnockedDown() const { return Saved().Get(kKnocks); }
int Self::GetSkinEmployeesKnockedDown(Skin skin) const { return Saved().Get(kSkinKnocks, skin); }
int Self::GetDailyTotalEmployeesKnocked() const { return Saved().Get(kDayKnocks); }
int Self::GetTotalFloorsCleared() const { return Saved().Get(kFloors); }
int Self::GetSkinFloorsCleared(Skin skin) const { return Saved().Get(kSkinFloors, skin); }
int Self::GetDailyFloorsCleared() const { return Saved().Get(kDayFloors); }
int Self::GetTotalContinues() const { return Saved().Get(kContinues); }
int Self::GetDailyContinues() const { return Saved().Get(kDayContinues); }
int Self::GetRankUps() const { return Saved().Get(kRankUps); }
int Self::GetDailyRankUps() const { return Saved().Get(kDayRankUps); }
// How often this one rank was reached, since SaveRankUp adds one to the key of the rank it is
// given.
int Self::GetRankUpsUniqueNum(int rank) const { return Saved().Get(kRankReached, rank); }
int Self::GetOfficePartiesCrashed() const { return Saved().Get(kPartiesCrashed); }
// Grows with every call of SaveRoundStats, whereas the air, walking and sprinting times below grow
// only when there is something to add.
float Self::GetTotalTimeInRounds() const { return Saved().Get(kRoundTime); }
float Self::GetSkinTimeInRounds(Skin skin) const { return Saved().Get(kSkinRoundTime, skin); }
float Self::GetTotalTimeInAir() const { return Saved().Get(kAirTime); }
float Self::GetSkinTimeInAir(Skin skin) const { return Saved().Get(kSkinAirTime, skin); }
float Self::GetTotalTimeWalking() const { return Saved().Get(kWalkTime); }
float Self::GetSkinTimeWalking(Skin skin) const { return Saved().Get(kSkinWalkTime, skin); }
float Self::GetTotalTimeSprinting() const { return Saved().Get(kSprintTime); }
float Self::GetSkinTimeSprinting(Skin skin) const { return Saved().Get(kSkinSprintTime, skin); }

void Self::SaveAppBoot() { Saved().Add(kBoots, 1); }
int Self::GetTotalAppBoots() const { return Saved().Get(kBoots); }
void Self::SaveCurrentGameVersion(Name version) { Saved().Set(kVersion, version); }
std::string Self::GetCurrentGameVersion() const { return Saved().Get(kVersion); }
float Self::GetTotalAppTime() const { return Saved().Get(kAppTime); }
// The menu number picks the entry of kTimeByMenu, and GetMenuTime uses the same index. Renumbering
// the menus would credit stored seconds to the wrong screen.
void Self::SaveMenuTime(float seconds, int menu) { Saved().Add(At(kTimeByMenu, menu), seconds); }
float Self::GetMenuTime(int menu) const { return Saved().Get(At(kTimeByMenu, menu)); }
// Counts the visit alone. The time spent there is saved apart, so visits and seconds can be
// updated at different moments.
void Self::SaveUIScreenVisit(int menu) { Saved().Add(At(kVisitsByMenu, menu), 1); }
int Self::GetUIScreenVisits(int menu) const { return Saved().Get(At(kVisitsByMenu, menu)); }
void Self::SaveUIScoreSkip() { Saved().Add(kScoreSkips, 1); }
int Self::GetUIScoreSkips() const { return Saved().Get(kScoreSkips); }
int Self::GetSocialSharesTotal() const { return Saved().Get(kShares); }
// Platform 0 in kSharesByPlatform; the next two getters read 1 and 2. SaveSocialShare has to be
// given these same numbers.
int Self::GetSocialSharesFB() const { return Saved().Get(kSharesByPlatform[0]); }
int Self::GetSocialSharesTwitter() const { return Saved().Get(kSharesByPlatform[1]); }
int Self::GetSocialSharesInstagram() const { return Saved().Get(kSharesByPlatform[2]); }
// Counts the offer of an ad, while SaveAdInstance counts how it ended. One ad therefore takes a
// call to each.
void Self::SaveAdPrompted() { Saved().Add(kAdsPrompted, 1); }
void Self::SaveAdInstance(int result) { Saved().Add(At(kAdsByResult, result), 1); }
int Self::GetAdsTotalPrompted() const { return Saved().Get(kAdsPrompted); }
// The four getters from here on read the entries that SaveAdInstance raises, picked by the result
// constants of the class.
int Self::GetAdsTotalWatched() const { return Saved().Get(kAdsByResult[kAdWatched]); }
int Self::GetAdsTotalSkipped() const { return Saved().Get(kAdsByResult[kAdSkipped]); }
int Self::GetAdsTotalIgnored() const { return Saved().Get(kAdsByResult[kAdIgnored]); }
int Self::GetAdsTotalFailed() const { return Saved().Get(kAdsByResult[kAdFailed]); }

// The status is the value and the mission's number completes the key, hence their order in the
// call. A new status replaces the old one.
void Self::SaveMissionStatus(int id, int status) { Saved().Set(kMissionStatus, status, id); }
int Self::GetMissionStatus(int id) const { return Saved().Get(kMissionStatus, id); }
void Self::SaveMissionConditionalData(int id, Name data) { Saved().Set(kMissionData, data, id); }
std::string Self::GetMissionConditionalData(int id) const { return Saved().Get(kMissionData, id); }
// The whole list is one string here. Joining and splitting it is left to the caller.
void Self::SaveMissionsPreviousDaily(Name list) { Saved().Set(kPreviousDailies, list); }
std::string Self::GetMissionsPreviousDaily() const { return Saved().Get(kPreviousDailies); }
// CheckDailyKeys compares this number with today's and then updates it. Storing another day here
// makes the next launch clear the daily values.
void Self::SaveMissionsDayKey(int day) { Saved().Set(kDay, day); }
int Self::GetMissionsDayKey() const { return Saved().Get(kDay); }
// Adds to a lasting count and does not touch the status of the mission, which needs its own call
// to SaveMissionStatus.
void Self::SaveMissionDailyCompleted() { Saved().Add(kDailiesCompleted, 1); }
int Self::GetMissionsDailyCompleted() const { return Saved().Get(kDailiesCompleted); }
void Self::SaveDailyHasRefreshedMissions(bool done) { Saved().Set(kDayRefreshed, done); }
bool Self::GetDailyHasRefreshedMissions() const { return Saved().Get(kDayRefreshed); }
void Self::SaveDailyRefreshedMissionStaged(bool staged) { Saved().Set(kDayRefreshStaged, staged); }
bool Self::GetDailyRefreshedMissionStaged() const { return Saved().Get(kDayRefreshStaged); }
void Self::SaveHasWatchedDailyAd(bool watched) { Saved().Set(kDayAdWatched, watched); }
bool Self::GetHasWatchedDailyAd() const { return Saved().Get(kDayAdWatched); }
// clang-format on

}  // namespace klomb
