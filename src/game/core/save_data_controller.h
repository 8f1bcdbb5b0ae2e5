/*
 * Declares the store through which game code reads and changes progress, settings and statistics.
 * The object caches none of these values; beyond the shared instance it has just three development
 * switches. Callers go through Store(), which works once Load has claimed the instance at the
 * first boot stage. Some save methods write one key, while others, such as UnlockSkin, keep
 * several in step and call the narrow ones themselves. The single-key methods are defined mostly
 * in save_data_accessors.cpp, the rest in save_data_controller.cpp.
 */
#pragma once

#include "game/core/boot_controller.h"

namespace klomb {

// Naming these types is enough here, because they appear only by reference or as a return type.
// Code that calls Saved() needs the full definition of SavedValues.
class CharacterInstance;
class HatInstance;
class SavedValues;

/// All that the game remembers between launches. Every change goes straight to the preferences,
/// under the keys of save_keys.h.
class SaveDataController final : public BootController {
public:
    using Skin = const CharacterInstance&;
    using Hat = const HatInstance&;
    using Name = std::string_view;

    // The stored values of the control mode, the stick's side and a video's result.
    static constexpr int kTiltControl = 0;
    // These numbers end up in the preferences, so changing one would give a new meaning to choices
    // that players have already saved.
    static constexpr int kStickControl = 1;
    static constexpr int kStickRight = 0;
    static constexpr int kStickLeft = 1;
    // The results serve as indexes into kAdsByResult, both when saving and when reading. They must
    // therefore stay in step with the order of that array.
    static constexpr int kAdWatched = 0;
    static constexpr int kAdSkipped = 1;
    static constexpr int kAdIgnored = 2;
    static constexpr int kAdFailed = 3;

    // Aids for development, applied at every launch.
    bool testDailyMissionsData = false;
    // Applied in SetSkins after the skins are set and before the lock lists.
    bool relockCharacterSkins = false;
    bool relockHats = false;

    // Exposes the three switches above under their own names, so that they can be set from data.
    static void Describe(Schema<SaveDataController>& schema);
    /// Empty until the first boot stage.
    static const Ref<SaveDataController>& Instance() { return instance; }

    // Only registers for the first boot stage. The stored data is not touched until that event
    // fires.
    void Subscribe() override;

    // Scores, in metres
    void SaveRoundScore(float score, Skin skin);
    /// Stores whichever records the score beats; true if it beats the character's own.
    bool SaveHighScoreIfApplicable(float score, Skin skin);
    // Raises the count by one and stores no score. SaveHighScoreIfApplicable already calls it, so
    // calling it again for the same record would count that record twice.
    void SaveHighScoreBroken();
    void SaveZedrikHighScoreBroken();
    float GetScoreSkinHigh(Skin skin) const;
    float GetScoreSkinCumulative(Skin skin) const;
    float GetScoreTotalHigh() const;
    float GetScoreTotalCumulative() const;
    float GetDailyTotalScore() const;
    std::string GetSkinRefWithHighScore() const;
    int GetBrokenScoresTotal() const;
    int GetBrokenScoresOverall() const;
    int GetBrokenScoresSkin(Skin skin) const;
    int GetBrokenScoresZedrik() const;
    float GetScoreZedrikHigh() const;

    // Traps and pickups, by the name of their kind
    void SaveTrapKill(Name trap, Skin skin);
    // The number is added to what is stored, so pass the traps spawned since the last call and not
    // a running sum.
    void SaveTrapsSpawnedTotal(int count);
    void SaveTrapsSpawnedType(int count, Name trap);
    void SavePickupsSpawnedTotal(int count);
    void SavePickupsSpawnedType(int count, Name kind);
    int GetTrapKillsTotal(Name trap) const;
    int GetTrapKillsSkin(Skin skin, Name trap) const;
    int GetDailyTrapKillsType(Name trap) const;
    int GetTrapsSpawnedTotal() const;
    int GetTrapsSpawnedType(Name trap) const;
    int GetPickupsSpawnedTotal() const;
    int GetPickupsSpawnedType(Name kind) const;
    /// The first kind among those with the most kills; "NULL" before any.
    std::string GetDeadliestTrapOverall() const;

    // Gems, boxes and the timed gift
    void SaveGemsCollected(int amount);  ///< negative when spent
    void SaveGemsSkin(int count, Skin skin);
    // Adds to the sum of one source and leaves the balance alone, so it goes alongside
    // SaveGemsCollected and does not replace it.
    void SaveGemsSource(int count, int source);
    int GetGemsSourceAmnt(int source) const;
    int GetGemsCurrentUsable() const;
    int GetGemsTotalCumulative() const;
    int GetDailyTotalGemsCollected() const;
    int GetGemsSkinCollected(Skin skin) const;
    void SaveMysteryBoxesCollected(int held);  ///< the new number, not the change
    // Counts the opening but does not take the box away. The number held has to be lowered through
    // SaveMysteryBoxesCollected.
    void SaveMysteryBoxOpened();
    void SaveSpawnedMBCache(int rarity);
    int GetCurrentSpawnedMBCache() const;
    int GetCurrentMysteryBoxes() const;
    int GetMysteryBoxesTotalCumulative() const;
    int GetTotalMysteryBoxesOpened() const;
    int GetDailyMysteryBoxesOpened() const;
    // Counts the gift and restarts the time since the last one. The wait for the next gift is
    // separate and stays as SaveTimeBetweenNextGift left it.
    void SaveGiftReceived();
    void SaveTimeBetweenNextGift(float seconds);
    int GetTotalGiftsReceived() const;
    float GetTimeSinceLastGift() const;
    float GetTimeBetweenNextGift() const;

    // The catalogue. An ID is a `refName`, or `kNoRefName`.
    void UnlockSkin(Skin skin);
    void UnlockHat(Hat hat);
    void LockSkin(Skin skin);
    void LockHat(Hat hat);
    bool GetSkinIsUnlocked(Skin skin) const;
    bool GetHatIsUnlocked(Hat hat) const;
    // UnlockSkin calls this with the right number, so a separate call is only needed to change the
    // order by hand.
    void SaveSkinUnlockOrder(Skin skin, int order);
    int GetSkinUnlockOrder(Skin skin) const;
    void SaveHatUnlockOrder(Hat hat, int order);
    int GetHatUnlockOrder(Hat hat) const;
    void SaveSkinUnlockedCount();
    int GetSkinsUnlockedCount() const;
    void SaveHatsUnlockedCount();
    int GetHatsUnlockedCount() const;
    void SaveCurrentSkinID(Name id);
    std::string GetCurrentSkinID() const;
    void SaveCurrentSkinIDPlayable(Name id);
    std::string GetCurrentSkinIDPlayable() const;
    void SaveSkinEquippedHat(Skin skin, Name id);
    std::string GetSkinEquippedHat(Skin skin) const;
    // Remembers the variant for this skin, so that it survives a switch to another skin and back.
    void SaveSkinEquippedVariant(Skin skin, int variant);
    int GetSkinEquippedVariant(Skin skin) const;
    void SaveCurrentSkinVariant(int variant);
    int GetCurrentVariantIndex() const;

    // Settings and tutorials; volumes are 0..100
    void SaveDataTiltSensitivity(float value);
    float GetDataTiltSensitivity() const;
    void SaveDataTiltMode(Name mode);
    std::string GetDataTiltMode() const;
    // SETTINGS_SAVED has to be fired afterwards for the new choice to reach the frame cap.
    void SaveBatterySaver(bool on);
    bool GetBatterySaverEnabled() const;
    void SaveGoreEnabled(bool on);
    bool GetGoreEnabled() const;
    void SaveMusicVolume(float volume);
    float GetMusicVolume() const;
    void SaveSEVolume(float volume);
    float GetSEVolume() const;
    void SaveInputMode(int mode);
    int GetCurrentControlMode() const;
    void SaveJoystickSide(int side);
    int GetCurrentJoystickSide() const;
    void SaveTutorialMysteryBoxPrompted(bool shown);
    bool GetTutorialMBPrompted() const;
    void SaveTutorialMissionsPrompted(bool shown);
    bool GetTutorialMissionPrompted() const;

    // Runs; times are seconds
    void SaveDeath(Skin skin);
    // Pass the figures of one round, as they are added to the totals. The ints and the floats each
    // stand in a row, so two swapped arguments would still compile; keep to this order.
    void SaveRoundStats(int jumps, int lunges, int coffees, int helmets, int employeesKnocked,
                        float roundTime, float airTime, float walkTime, float sprintTime,
                        Skin skin);
    void SaveFloorCleared(Skin skin);
    void SaveContinue();
    // Takes the rank that was reached, which selects the counter that GetRankUpsUniqueNum reads.
    void SaveRankUp(int rank);
    void SaveOfficePartyCrashed();
    int GetTotalDeaths() const;
    int GetSkinDeaths(Skin skin) const;
    int GetDailyTotalDeaths() const;
    int GetTotalJumps() const;
    int GetSkinJumps(Skin skin) const;
    int GetDailyJumps() const;
    int GetTotalLunges() const;
    int GetSkinLunges(Skin skin) const;
    int GetDailyRolls() const;
    int GetTotalCoffeesCollected() const;
    int GetSkinCoffeesCollected(Skin skin) const;
    int GetDailyCoffees() const;
    int GetTotalHelmetsCollected() const;
    int GetSkinHelmetsCollected(Skin skin) const;
    int GetTotalEmployeesKnockedDown() const;
    int GetSkinEmployeesKnockedDown(Skin skin) const;
    int GetDailyTotalEmployeesKnocked() const;
    int GetTotalFloorsCleared() const;
    int GetSkinFloorsCleared(Skin skin) const;
    int GetDailyFloorsCleared() const;
    int GetTotalContinues() const;
    int GetDailyContinues() const;
    int GetRankUps() const;
    int GetDailyRankUps() const;
    int GetRankUpsUniqueNum(int rank) const;
    int GetOfficePartiesCrashed() const;
    float GetTotalTimeInRounds() const;
    float GetSkinTimeInRounds(Skin skin) const;
    float GetTotalTimeInAir() const;
    float GetSkinTimeInAir(Skin skin) const;
    float GetTotalTimeWalking() const;
    float GetSkinTimeWalking(Skin skin) const;
    float GetTotalTimeSprinting() const;
    float GetSkinTimeSprinting(Skin skin) const;

    // The app, its screens, sharing and ads. Menus are numbered as in `AppTimeController`.
    void SaveAppBoot();
    int GetTotalAppBoots() const;
    // Overwrites the stored version with that of the running app. Load calls it at each boot, so
    // other code seldom needs to.
    void SetVersion();
    void SaveCurrentGameVersion(Name version);
    std::string GetCurrentGameVersion() const;
    // Pass the seconds since the last call. The same amount goes to the total and to the time
    // since the last gift.
    void SaveAppTime(float seconds);
    float GetTotalAppTime() const;
    void SaveMenuTime(float seconds, int menu);
    float GetMenuTime(int menu) const;
    void SaveUIScreenVisit(int menu);
    int GetUIScreenVisits(int menu) const;
    void SaveUIScoreSkip();
    int GetUIScoreSkips() const;
    // Raises the total along with the platform's own count, so no separate call is needed for the
    // total.
    void SaveSocialShare(int platform);
    int GetSocialSharesTotal() const;
    int GetSocialSharesFB() const;
    int GetSocialSharesTwitter() const;
    int GetSocialSharesInstagram() const;
    void SaveAdPrompted();
    // Takes one of the kAd constants above and does not count the prompt, which SaveAdPrompted
    // does.
    void SaveAdInstance(int result);
    int GetAdsTotalPrompted() const;
    int GetAdsTotalWatched() const;
    int GetAdsTotalSkipped() const;
    int GetAdsTotalIgnored() const;
    int GetAdsTotalFailed() const;

    // Missions, by their reference number
    void SaveMissionStatus(int id, int status);
    int GetMissionStatus(int id) const;
    // Text that belongs to one mission, stored and returned as it is, with its meaning left to the
    // mission code.
    void SaveMissionConditionalData(int id, Name data);
    std::string GetMissionConditionalData(int id) const;
    void SaveMissionsPreviousDaily(Name list);
    std::string GetMissionsPreviousDaily() const;
    void SaveMissionsDayKey(int day);
    int GetMissionsDayKey() const;
    void SaveMissionDailyCompleted();
    int GetMissionsDailyCompleted() const;
    void SaveDailyHasRefreshedMissions(bool done);
    bool GetDailyHasRefreshedMissions() const;
    void SaveDailyRefreshedMissionStaged(bool staged);
    bool GetDailyRefreshedMissionStaged() const;
    void SaveHasWatchedDailyAd(bool watched);
    bool GetHasWatchedDailyAd() const;

private:
    // Runs the boot steps in a fixed order. The private steps below rely on the instance being
    // claimed first.
    void Load();
    void CheckDailyKeys();
    void LoadPrefsData();
    void SetSkins();
    // Can be const because the values live in the preferences service and not in this object.
    // Getters and save methods share it.
    SavedValues Saved() const;

    // Set by Load, and one for the whole program: `inline` lets the header define it without a
    // second definition elsewhere.
    static inline Ref<SaveDataController> instance;
};

// Needs a claimed instance, as it dereferences without a test. Call it only from code that runs
// after Load.
inline SaveDataController& Store() {
    return *SaveDataController::Instance();
}

}  // namespace klomb
