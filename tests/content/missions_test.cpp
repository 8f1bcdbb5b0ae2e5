/*
 * Boots the game, has its mission controller load the shipped mission file, and checks the result
 * against the keys, periods, characters and hats that the game knows. The fixture copies each
 * mission into byTab once, and the tests read those copies through All(). kKeys maps a trigger key
 * to the shape its requirement must have, and Problem() turns a bad requirement into a short
 * reason. The daily count has to be raised before the refresh, which does the drawing.
 */
#include <map>
#include <set>

#include "base/text.h"
#include "engine/content/text_asset.h"
#include "game/character/catalogue/libraries.h"
#include "game/core/scene_objects.h"
#include "game/frontend/missions/check_periods.h"
#include "game/frontend/missions/mission_controller.h"
#include "game/frontend/missions/mission_dates.h"
#include "game/model/entities.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

using Mission = MissionController::Mission;
using Reward = MissionController::MissionReward;

/// What each trigger key takes: a number, a word, a character, a hat, a trap or a date.
enum class Needs { Number, Word, Character, Hat, TrapAndCount, Pair, ScoreAndCharacter, Date };

// The keys the game reads. A key that is missing here is a typo in the file, or a new key for the
// controller; either way a mission that uses it could never complete.
const std::map<std::string_view, Needs> kKeys{
    {"_passMission", Needs::Word},
    {"singleRoundScore", Needs::Word},  // metres, or "nearHigh"
    {"charactersUnlocked", Needs::Number},
    {"hatsUnlocked", Needs::Number},
    {"singleRoundGems", Needs::Word},  // a count, or "afterDeath"
    {"cumulativeGems", Needs::Number},
    {"coffeesCumulative", Needs::Number},
    {"consecutiveCoffees", Needs::Number},
    {"deathsTotal", Needs::Number},
    {"deathStatus", Needs::Word},
    {"empKnockDown", Needs::Word},
    {"empKnockDownTotal", Needs::Number},
    {"appTime", Needs::Number},
    {"dateBefore", Needs::Date},
    {"dateExact", Needs::Date},
    {"dateAfter", Needs::Date},
    {"currentSkin", Needs::Character},
    {"currentHat", Needs::Hat},
    {"charactersPlayed", Needs::Number},
    {"cumulativeScore", Needs::Number},
    {"rankUps", Needs::Number},
    {"continuesTotal", Needs::Number},
    {"floorReached", Needs::Number},
    {"uniqueRankHits", Needs::Pair},
    {"deathTrap", Needs::TrapAndCount},
    {"jumpCount", Needs::Number},
    {"rollCount", Needs::Number},
    {"floorsClearedCount", Needs::Number},
    {"mysteryBoxesOpened", Needs::Number},
    {"dailyMissionsCompleted", Needs::Number},
    {"mbCharacterUnlocked", Needs::Word},
    {"mbHatUnlocked", Needs::Word},
    {"skinCumulativeScore", Needs::ScoreAndCharacter},
};

/// The shipped file, read by the booted game with every daily mission of the pool drawn at once.
class ShippedMissions : public PlayFixture {
protected:
    ShippedMissions() {
        Play("until LOAD_COMPLETE_START_GAME");
        MissionController& controller = *Missions(GetScene());
        // The count is one less than the pieces between the "*" marks, so four pieces make three
        // records.
        records = std::ssize(Split(controller.missionsList->text, '*')) - 1;
        // The records of all tabs together cannot be fewer than the daily ones, so this draws the
        // whole pool without knowing its size.
        controller.dailyMissionsLoadCount = records;
        controller.RefreshDailyMissions();
        for (int tab = 0; tab < 6; ++tab) {
            for (const int index : controller.GetMissionList(tab)) {
                byTab[tab].push_back(controller.GetMission(index));
            }
        }
    }

    const CharacterLibrary& Characters() {
        return *GetScene().Find<CharacterLibrary>(objects::kCharacterLibrary);
    }
    const HatLibrary& Hats() { return *GetScene().Find<HatLibrary>(objects::kHatLibrary); }
    bool IsCharacter(std::string_view refName) {
        return FindByRefName(Characters().characterList, refName) != nullptr;
    }
    bool IsHat(std::string_view refName) {
        return FindByRefName(Hats().hatList, refName) != nullptr;
    }

    /// Why the requirement cannot be met as the key reads it, or nothing.
    std::string Problem(Needs needs, std::string_view requirement) {
        // Two parts are joined by "." as written, and by "," once filled from values.
        const char joint = requirement.find(',') == requirement.npos ? '.' : ',';
        // "12.norm" has no comma, so it splits at the dot into "12" and "norm"; "12,norm" splits
        // at the comma. A third part makes twoParts false, and the requirement fails.
        const std::vector<std::string> parts = Split(requirement, joint);
        const bool twoParts = parts.size() == 2;
        switch (needs) {
            // The whole requirement is parsed here and not the parts, so the dot in "2.5" stays a
            // decimal point.
            case Needs::Number: return ParseFloat(requirement) ? "" : "no number";
            case Needs::Word: return requirement.empty() ? "nothing" : "";
            case Needs::Character: return IsCharacter(requirement) ? "" : "no character";
            case Needs::Hat: return IsHat(requirement) ? "" : "no hat";
            case Needs::TrapAndCount:
                // twoParts comes first so that parts[1] is not read when there is no second part.
                return twoParts && ParseEnum<EntityTrap::EntityTrapType>(parts[0]) &&
                               ParseInt(parts[1])
                           ? ""
                           : "no trap and count";
            case Needs::Pair:
                return twoParts && ParseInt(parts[0]) && ParseInt(parts[1]) ? "" : "no R.C";
            case Needs::ScoreAndCharacter:
                return twoParts && ParseInt(parts[0]) && IsCharacter(parts[1]) ? ""
                                                                               : "no score.ref";
            case Needs::Date: return ParseMissionDate(requirement) ? "" : "no date";
        }
        return "";
    }

    // Joins the tabs in order, the daily pool first. Each call builds a new vector, so a loop over
    // All() keeps its own copy alive until it ends.
    std::vector<Mission> All() const {
        std::vector<Mission> all;
        for (const auto& tab : byTab) all.insert(all.end(), tab.begin(), tab.end());
        return all;
    }

    int records = 0;
    std::array<std::vector<Mission>, 6> byTab;
};

// A record that the reader leaves out logs a warning, which fails the test by itself; the count
// also catches one dropped in silence.
TEST_F(ShippedMissions, EveryRecordIsReadAndFillsTheTabs) {
    const std::vector<Mission> all = All();
    EXPECT_EQ(std::ssize(all), records);
    EXPECT_EQ(byTab[0].size(), 15u) << "the daily pool";
    size_t standing = 0;
    // Five tabs with the least 5 missions each would make 25, so the total of 40 below asks for
    // more than the loop does.
    for (int tab = 1; tab < 6; ++tab) {
        EXPECT_GE(byTab[tab].size(), 5u) << "tab " << tab;
        standing += byTab[tab].size();
    }
    EXPECT_GE(standing, 40u);

    std::set<int> ids;
    for (const Mission& mission : all) {
        // insert() gives false in second for an id already in the set, so an id may occur once
        // across all tabs, not just within one.
        EXPECT_TRUE(ids.insert(mission.missionRefID).second) << "id " << mission.missionRefID;
    }
}

TEST_F(ShippedMissions, EveryTriggerPeriodAndRewardIsOneTheGameKnows) {
    std::set<Reward> rewards;
    for (const Mission& mission : All()) {
        SCOPED_TRACE(mission.missionTitle);
        EXPECT_EQ(mission.missionTitle.find('%'), std::string::npos);
        EXPECT_EQ(mission.missionDescription.find('%'), std::string::npos);

        // The loop below reads triggerReqs with an index bounded by missionsTriggers, so a
        // difference in length has to end the test here.
        ASSERT_EQ(mission.missionsTriggers.size(), mission.triggerReqs.size());
        EXPECT_FALSE(mission.missionsTriggers.empty());
        for (size_t i = 0; i < mission.missionsTriggers.size(); ++i) {
            // With the prefix removed, "DAY_jumpCount" is looked up as "jumpCount", so both forms
            // share one entry of the table.
            const std::string key = ReplaceAll(mission.missionsTriggers[i], "DAY_", "");
            const auto known = kKeys.find(key);
            // This must be an ASSERT, because known is dereferenced next and end() has nothing to
            // read.
            ASSERT_NE(known, kKeys.end()) << "unknown trigger " << key;
            EXPECT_EQ(Problem(known->second, mission.triggerReqs[i]), "")
                << key << "," << mission.triggerReqs[i];
            // Looks at the key with its prefix, since plain "charactersPlayed" is allowed.
            EXPECT_NE(mission.missionsTriggers[i], "DAY_charactersPlayed") << "never holds";
        }

        EXPECT_FALSE(mission.checkPeriods.empty());
        for (const std::string& period : mission.checkPeriods) {
            EXPECT_TRUE(CheckPeriodIndex(period)) << "unknown period " << period;
            EXPECT_NE(period, "onGifShare") << "nothing shares yet";
        }

        rewards.insert(mission.rewardType);
        switch (mission.rewardType) {
            case Reward::Gems:
            case Reward::MysteryBoxes:
                // Text that does not parse counts as 0, so it fails in the same way as an amount
                // of "0" or "-5".
                EXPECT_GT(ParseInt(mission.rewardData).value_or(0), 0) << mission.rewardData;
                break;
            case Reward::Skin:
                EXPECT_TRUE(IsCharacter(mission.rewardData)) << mission.rewardData;
                break;
            case Reward::Hat: EXPECT_TRUE(IsHat(mission.rewardData)) << mission.rewardData; break;
            case Reward::Other: break;
        }
    }
    // Gems, MysteryBoxes, Skin, Hat and Other must all turn up, so each case of the switch has run
    // at least once.
    EXPECT_EQ(rewards.size(), 5u) << "every kind of reward";
}

// Their lock panels send the player to a mission by its title; it has to be there, and to pay.
TEST_F(ShippedMissions, EveryMissionOnlyCharacterAndHatIsTheRewardOfItsMission) {
    // Gathers the titles of every mission that pays this very reward, so a missing mission gives
    // an empty list and a doubled one gives two titles.
    const auto rewarding = [&](Reward kind, std::string_view refName) {
        std::vector<std::string> titles;
        for (const Mission& mission : All()) {
            if (mission.rewardType == kind && mission.rewardData == refName) {
                titles.push_back(mission.missionTitle);
            }
        }
        return titles;
    };
    int seen = 0;
    for (const Ref<CharacterInstance>& character : Characters().characterList) {
        if (character->unlockOptions != CharacterInstance::UnlockOptions::MissionOnly) continue;
        ++seen;
        // One element means that exactly one mission may pay this character, and its title must
        // equal the name that the character gives.
        EXPECT_THAT(rewarding(Reward::Skin, character->refName),
                    testing::ElementsAre(character->unlockMissionName))
            << character->refName;
    }
    for (const Ref<HatInstance>& hat : Hats().hatList) {
        if (hat->unlockOptions != HatInstance::UnlockOptions::MissionOnly) continue;
        ++seen;
        EXPECT_THAT(rewarding(Reward::Hat, hat->refName), testing::SizeIs(1)) << hat->refName;
    }
    // If nothing were marked MissionOnly, both loops would skip every entry and check nothing; the
    // count rules that out.
    EXPECT_GE(seen, 6) << "three characters and three hats, or more";
}

}  // namespace
}  // namespace klomb
