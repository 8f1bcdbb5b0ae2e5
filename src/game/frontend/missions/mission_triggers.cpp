// Whether a mission is done: each of its triggers is a key and a requirement, and all must hold.
// A key written with "DAY_" in it reads today's count where there is one.

#include <map>

#include "base/text.h"
#include "game/character/catalogue/character_loader.h"
#include "game/character/catalogue/hat_loader.h"
#include "game/character/runner/character_stats_controller.h"
#include "game/core/events.h"
#include "game/core/save_data_controller.h"
#include "game/frontend/missions/check_periods.h"
#include "game/frontend/missions/mission_controller.h"
#include "game/frontend/missions/mission_dates.h"
#include "game/frontend/rewards/gems_controller.h"
#include "game/frontend/round/score.h"
#include "game/model/entities.h"
#include "platform/device.h"

namespace klomb {
namespace {

// Both ends are excluded where this is used: a gap of exactly 5 is not near.
constexpr float kNearHighMetres = 5;

/// "R.C", "trap,C" or "S.ref": two parts, at the first "." or ",".
std::optional<std::pair<std::string, std::string>> Pair(std::string_view requirement) {
    // Only the first separator splits, so "5000.a.b" gives "5000" and "a.b". Text without a
    // separator gives nothing, and the triggers that need two parts then fail.
    const size_t split = requirement.find_first_of(".,");
    if (split == requirement.npos) return std::nullopt;
    return std::pair{std::string(requirement.substr(0, split)),
                     std::string(requirement.substr(split + 1))};
}

// A requirement that is not a number fails the trigger; it is not taken as 0, which any count
// would meet.
bool AtLeast(float count, std::string_view requirement) {
    const std::optional<float> wanted = ParseFloat(requirement);
    return wanted && count >= *wanted;
}

// Compares as integers, so large totals lose nothing to float rounding. Unreadable text fails here
// too.
bool AtLeastWhole(int count, std::string_view requirement) {
    const std::optional<int> wanted = ParseInt(requirement);
    return wanted && count >= *wanted;
}

// With a record of 100, a score of 96 holds (a gap of 4), while 95 does not (a gap of 5), nor does
// 100 itself (a gap of 0). Once the record is equalled or beaten, this stops holding.
bool NearAbove(float record, float score) {
    return record - score > 0 && record - score < kNearHighMetres;
}

}  // namespace

// Works in two passes: it gathers the missions that are done, then awards them. All of the group
// are thus judged before any status changes, and whatever hears the completion event cannot
// disturb the list during the walk. A period name that is not known does nothing.
void MissionController::CheckMissionGroup(std::string_view period) {
    const std::optional<int> list = CheckPeriodIndex(period);
    if (!list) return;
    Indices passed;
    for (const int index : _checkPeriodLists[*list]) {
        const Mission& mission = _masterMissionsList.at(index);
        // Statuses 2 and 3 are already done, and skipping them keeps a mission from being awarded
        // again at the next check. A hidden mission, status 0, is still checked.
        if (mission.missionStatus < 2 && CHECKDispatcher(mission)) passed.push_back(index);
    }
    AwardCompletedMissions(passed);
}

// Goes through the triggers in order without stopping at the first failure, because a later
// "_passMission" can still change the result. A mission with no triggers counts as done at its
// first check.
bool MissionController::CHECKDispatcher(const Mission& mission) const {
    bool result = true;
    for (size_t i = 0; i < mission.missionsTriggers.size(); ++i) {
        std::string key = mission.missionsTriggers[i];
        const bool daily = key.find("DAY_") != key.npos;
        // "DAY_cumulativeGems" becomes "cumulativeGems" with daily set, so one entry in the table
        // serves both the lifetime and the daily form.
        if (daily) key = ReplaceAll(key, "DAY_", "");
        if (key == "_passMission") {
            // Discards the outcome of the triggers before it, so their order matters: a failure
            // followed by "_passMission" gives true, but a failure after it still fails the
            // mission.
            result = true;
            continue;
        }
        // A view of the stored text: the two branches of a conditional would make a temporary.
        const std::string_view requirement =
            i < mission.triggerReqs.size() ? std::string_view(mission.triggerReqs[i]) : "";
        const std::optional<bool> holds = CheckTrigger(key, requirement, daily);
        // A key that the table lacks counts as a failed trigger, so a misspelt one holds its
        // mission back instead of completing it.
        result = holds.value_or(false) && result;
    }
    return result;
}

// Looks the key up in a table of small checks. An empty result means that the key is unknown,
// which differs from false, a known trigger that does not hold. Checks that leave the daily
// parameter unnamed give the same answer with or without "DAY_".
std::optional<bool> MissionController::CheckTrigger(std::string_view key,
                                                    std::string_view requirement,
                                                    bool daily) const {
    using Check = bool (*)(const MissionController&, std::string_view requirement, bool daily);
    using Self = MissionController;
    // Built once, at the first call, and shared by every later one. The checks therefore capture
    // nothing and get the controller as an argument; being written inside a member function, they
    // may read its private fields.
    static const std::map<std::string_view, Check> kTriggers{
        {"singleRoundScore",
         [](const Self& self, std::string_view wanted, bool) {
             const float score = self._score->GetCurrentRawDistance();
             if (wanted != "nearHigh") return AtLeast(score, wanted);
             // Either record will do. With 200 for the current skin and 1000 overall, a run is
             // near at 197 and again at 996, but not at 500.
             const float own = Store().GetScoreSkinHigh(self._charSelector->GetCurrentSkin());
             return NearAbove(own, score) || NearAbove(Store().GetScoreTotalHigh(), score);
         }},
        {"charactersUnlocked",
         [](const Self& self, std::string_view wanted, bool) {
             // The store knows an unlock before the catalogue's lists do.
             const auto& locked = self._charSelector->GetAllLockedSkins();
             // Counts skins still listed as locked that the store already has as unlocked. With 11
             // in the unlocked count and one such skin the total is 12, which meets "12" during
             // the unlock event itself. A skin must not stand in both lists, or it would count
             // twice.
             const auto justUnlocked = std::ranges::count_if(
                 locked, [](const auto& skin) { return Store().GetSkinIsUnlocked(*skin); });
             return AtLeastWhole(self._charSelector->GetUnlockedSkinCount() + justUnlocked, wanted);
         }},
        {"hatsUnlocked",
         [](const Self& self, std::string_view wanted, bool) {
             const auto& locked = self._hatSelector->GetAllLockedHats();
             // Hats are counted in the same way as the characters above.
             const auto justUnlocked = std::ranges::count_if(
                 locked, [](const auto& hat) { return Store().GetHatIsUnlocked(*hat); });
             return AtLeastWhole(self._hatSelector->GetUnlockedHatCount() + justUnlocked, wanted);
         }},
        {"singleRoundGems",
         [](const Self& self, std::string_view wanted, bool) {
             // Asks only whether the runner is dead, not for a number of gems. That a gem was
             // picked up comes from the period that runs the check, so such a mission belongs
             // under a gem period.
             if (wanted == "afterDeath") return self._statsController->GetIsDead();
             return AtLeastWhole(self._gemsController->GetCurrentRoundGems(), wanted);
         }},
        {"cumulativeGems",
         [](const Self&, std::string_view wanted, bool daily) {
             // The daily flag picks which total is compared; the requirement is read the same way
             // for both.
             return AtLeastWhole(
                 daily ? Store().GetDailyTotalGemsCollected() : Store().GetGemsTotalCumulative(),
                 wanted);
         }},
        {"coffeesCumulative",
         [](const Self& self, std::string_view wanted, bool daily) {
             return AtLeastWhole(self._statsController->GetTotalCoffees(daily), wanted);
         }},
        {"consecutiveCoffees",
         [](const Self& self, std::string_view wanted, bool) {
             return AtLeastWhole(self._statsController->GetConsecutiveCoffees(), wanted);
         }},
        {"deathsTotal",
         [](const Self&, std::string_view wanted, bool daily) {
             return AtLeastWhole(daily ? Store().GetDailyTotalDeaths() : Store().GetTotalDeaths(),
                                 wanted);
         }},
        {"deathStatus", [](const Self& self, std::string_view wanted,
                           bool) { return wanted == self._statsController->GetDeathStatus(); }},
        {"empKnockDown",
         [](const Self& self, std::string_view wanted, bool) {
             // As with gems after death, the knock-down itself is known only from the period that
             // runs the check.
             if (wanted == "afterDeath") return self._statsController->GetIsDead();
             return AtLeastWhole(self._statsController->GetRoundEmployeeKOs(), wanted);
         }},
        {"empKnockDownTotal",
         [](const Self&, std::string_view wanted, bool daily) {
             return AtLeastWhole(daily ? Store().GetDailyTotalEmployeesKnocked()
                                       : Store().GetTotalEmployeesKnockedDown(),
                                 wanted);
         }},
        {"appTime", [](const Self&, std::string_view wanted,
                       bool) { return AtLeast(Store().GetTotalAppTime(), wanted); }},
        {"dateBefore",
         [](const Self& self, std::string_view wanted, bool) {
             // The named day itself is excluded, and a date that cannot be read fails the trigger,
             // here and in the two checks below.
             const std::optional<Date> date = ParseMissionDate(wanted);
             return date && self.Service<Device>().Today() < *date;
         }},
        {"dateExact",
         [](const Self& self, std::string_view wanted, bool) {
             const std::optional<Date> date = ParseMissionDate(wanted);
             return date && self.Service<Device>().Today() == *date;
         }},
        {"dateAfter",
         [](const Self& self, std::string_view wanted, bool) {
             // Together with "dateBefore" this makes a window: after 3/9/2026 and before 3/12/2026
             // holds on the 10th and the 11th.
             const std::optional<Date> date = ParseMissionDate(wanted);
             return date && self.Service<Device>().Today() > *date;
         }},
        {"currentSkin",
         [](const Self& self, std::string_view wanted, bool) {
             return self._charSelector->GetCurrentSkin().refName == wanted;
         }},
        {"currentHat",
         [](const Self& self, std::string_view wanted, bool) {
             const Ref<HatInstance> hat = self._hatSelector->GetCurrentEquippedHat();
             // With no hat on, this fails whatever the requirement says.
             return hat && hat->refName == wanted;
         }},
        {"charactersPlayed",
         [](const Self& self, std::string_view wanted, bool daily) {
             // The daily form never holds, so a "DAY_" key cannot pass on the lifetime count.
             return !daily && AtLeastWhole(self._charSelector->GetUniqueCharactersPlayed(), wanted);
         }},
        {"cumulativeScore",
         [](const Self&, std::string_view wanted, bool daily) {
             return AtLeast(
                 daily ? Store().GetDailyTotalScore() : Store().GetScoreTotalCumulative(), wanted);
         }},
        {"rankUps",
         [](const Self&, std::string_view wanted, bool daily) {
             return AtLeastWhole(daily ? Store().GetDailyRankUps() : Store().GetRankUps(), wanted);
         }},
        {"continuesTotal",
         [](const Self&, std::string_view wanted, bool daily) {
             return AtLeastWhole(daily ? Store().GetDailyContinues() : Store().GetTotalContinues(),
                                 wanted);
         }},
        {"floorReached", [](const Self& self, std::string_view wanted,
                            bool) { return AtLeastWhole(self._currentFloor, wanted); }},
        {"uniqueRankHits",
         [](const Self&, std::string_view wanted, bool) {
             // The rank comes first, then the count: "3.2" asks for at least 2 from the store for
             // rank 3. A rank that is no number fails before the store is asked.
             const auto parts = Pair(wanted);
             const std::optional<int> rank = parts ? ParseInt(parts->first) : std::nullopt;
             return rank && AtLeastWhole(Store().GetRankUpsUniqueNum(*rank), parts->second);
         }},
        {"deathTrap",
         [](const Self&, std::string_view wanted, bool daily) {
             const auto parts = Pair(wanted);
             // The first part must be the name of a trap type, so a misspelt trap fails here and
             // never reaches the store, which is asked by that same text.
             if (!parts || !ParseEnum<EntityTrap::EntityTrapType>(parts->first)) return false;
             return AtLeastWhole(daily ? Store().GetDailyTrapKillsType(parts->first)
                                       : Store().GetTrapKillsTotal(parts->first),
                                 parts->second);
         }},
        {"jumpCount",
         [](const Self& self, std::string_view wanted, bool daily) {
             return AtLeastWhole(self._statsController->GetTotalJumps(daily), wanted);
         }},
        {"rollCount",
         [](const Self& self, std::string_view wanted, bool daily) {
             return AtLeastWhole(self._statsController->GetTotalLunges(daily), wanted);
         }},
        {"floorsClearedCount",
         [](const Self&, std::string_view wanted, bool daily) {
             return AtLeastWhole(
                 daily ? Store().GetDailyFloorsCleared() : Store().GetTotalFloorsCleared(), wanted);
         }},
        {"mysteryBoxesOpened",
         [](const Self&, std::string_view wanted, bool daily) {
             return AtLeastWhole(daily ? Store().GetDailyMysteryBoxesOpened()
                                       : Store().GetTotalMysteryBoxesOpened(),
                                 wanted);
         }},
        {"dailyMissionsCompleted",
         [](const Self&, std::string_view wanted, bool) {
             // CollectMission saves the new count before it checks "onMissionCollected", so the
             // mission just collected is already included.
             return AtLeastWhole(Store().GetMissionsDailyCompleted(), wanted);
         }},
        {"mbCharacterUnlocked",
         [](const Self& self, std::string_view, bool) { return self._charUnlockWasMB; }},
        {"mbHatUnlocked",
         [](const Self& self, std::string_view, bool) { return self._hatUnlockWasMB; }},
        {"skinCumulativeScore",
         [](const Self& self, std::string_view wanted, bool) {
             // The score comes first and the refName second, as in "5000.ref". The split falls at
             // the first separator, so the refName may contain one but the score may not, and it
             // has to be a whole number.
             const auto parts = Pair(wanted);
             const Ref<CharacterInstance> skin =
                 parts ? self._charSelector->GetSkinFromRefName(parts->second) : nullptr;
             const std::optional<int> score = parts ? ParseInt(parts->first) : std::nullopt;
             // The skin is tested first because it is dereferenced last; an unknown refName leaves
             // it empty and fails the trigger.
             return skin && score && Store().GetScoreSkinCumulative(*skin) >= *score;
         }},
    };
    const auto found = kTriggers.find(key);
    if (found == kTriggers.end()) return std::nullopt;
    return found->second(*this, requirement, daily);
}

// Marks the missions as waiting; the reward itself is given only when CollectMission finds status
// 2. The status is set, saved and listed before the event goes out, so a listener that looks the
// mission up by its index finds it completed.
void MissionController::AwardCompletedMissions(const Indices& passed) {
    for (const int index : passed) {
        Mission& mission = _masterMissionsList.at(index);
        mission.missionStatus = 2;
        Store().SaveMissionStatus(mission.missionRefID, 2);
        // GiveReward takes the index out again once the reward has been handed over.
        _missionsAwaitingCollection.push_back(index);
        Events::QUEUE_MISSION_COMPLETE.FireEvent(index);
    }
}

}  // namespace klomb
