/*
 * Feeds mission records to the controller in their two forms, text and JSON, and checks which are
 * kept, how their fields are read and which problems are logged. Broken records stand among good
 * ones, so each test also shows that a fault costs no more than its own record. Missions are
 * looked up by their index in the loaded list, which differs from the id written in the record.
 * Drawn values are kept in the store by id, and a refresh builds the list again from them.
 */
#include "base/text.h"
#include "game/core/events.h"
#include "game/core/save_data_controller.h"
#include "support/mission_fixture.h"

namespace klomb {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

class MissionDefinitions : public MissionFixture {
protected:
    /// The problems logged since the last call, which are then forgiven.
    std::vector<std::string> TakeProblems() { return std::exchange(problems, {}); }
};

TEST_F(MissionDefinitions, TheTextFormKeepsEveryRecordThatReadsAndLogsTheOthers) {
    // A record with Windows line ends must read like the others; a carriage return left on its
    // last field would spoil the check period compared below.
    const std::string windows =
        ReplaceAll(Record("5|Windows", "3,gems,5", "_passMission", "onContinue"), "\n", "\r\n");
    LaunchWith("Notes before the first star are no record.\n" +
               Record("1|Good One", "1,gems,10", "cumulativeGems,1", "onContinue") +
               "*\n2|Short\nonly a description\n" +
               Record("x3|Bad Id", "1,gems,10", "_passMission", "onContinue") +
               Record("4|Bad Range", "1,gems,10", "_passMission", "onContinue", "#rand/9,3") +
               windows +
               Record("6|Unseen", "1,gems,10", "_passMission", "onContinue", "-", "false") +
               Record("7|Odd Type", "9,coins,10", "_passMission", "onContinue") +
               Record("1001|Daily", "0,other,-", "_passMission", "onContinue") +
               Record("10|Die %1 times by %0", "1,gems,10", "deathTrap,%0.%1", "onTrapKillLogged",
                      "randTrap|#rand/2,5"));
    // In the order of reading: records 2, x3 and 4 give one problem each and are dropped, while
    // record 7 gives two and is kept. The unseen record 6 is left out without a word.
    EXPECT_THAT(TakeProblems(),
                ElementsAre(HasSubstr("fewer than seven lines"), HasSubstr("no \"id|title\""),
                            HasSubstr("conditional key"), "MISSION TYPE NOT FOUND! :(",
                            "MISSION REWARD TYPE NOT FOUND! :("));

    // Standing ones in the order read, then the day's draw.
    EXPECT_EQ(Titles().size(), 5u);
    // An unknown type and an unknown reward fall back to RoundScore and Gems.
    const Mission odd = Controller().GetMission(2);
    EXPECT_EQ(odd.type, MissionController::MissionType::RoundScore);
    EXPECT_EQ(odd.rewardType, MissionController::MissionReward::Gems);
    const Mission windowsLine = Controller().GetMission(1);
    EXPECT_EQ(windowsLine.missionTitle, "Windows");
    EXPECT_EQ(windowsLine.type, MissionController::MissionType::Gems);
    EXPECT_THAT(windowsLine.checkPeriods, ElementsAre("onContinue"));
    EXPECT_THAT(Controller().GetMissionList(0), ElementsAre(4));
    EXPECT_EQ(Controller().GetMission(4).missionTitle, "Daily");

    // Values stored for a mission are its own until the next draw.
    Store().SaveMissionConditionalData(10, "FloorSaw,3");
    Controller().RefreshDailyMissionsList();
    const Mission trap = Controller().GetMission(3);
    EXPECT_EQ(trap.missionTitle, "Die 3 times by Floor Saw");
    EXPECT_THAT(trap.triggerReqs, ElementsAre("FloorSaw,3"));
    Controller().OnContinue();
    // These are indices, not ids: Windows, Odd Type and Daily pass without a condition on
    // continue. Good One still needs a gem, and the trap mission is checked on another occasion.
    EXPECT_THAT(Fired("QUEUE_MISSION_COMPLETE"), ElementsAre("1", "2", "4"));
    TakeProblems();
}

TEST_F(MissionDefinitions, AMissionWithoutValuesDrawsThemWhenFirstRead) {
    LaunchWith(
        Record("8|Run %0 m", "1,gems,10", "singleRoundScore,%0", "onDeath", "#randRound/10,23"));
    // Repeated because the value is drawn anew each time; one lucky draw would prove little.
    for (int load = 0; load < 20; ++load) {
        Store().SaveMissionConditionalData(8, "NULL");  // as if added since the last draw
        Controller().RefreshDailyMissionsList();
        const std::optional<int> metres = ParseInt(Store().GetMissionConditionalData(8));
        // Stops the test if the stored text is no number, since the value is used directly
        // afterwards.
        ASSERT_TRUE(metres);
        // Draws are rounded to fives, so the range 10 to 23 can give 10, 15, 20 or 25, the last
        // lying above the upper bound.
        EXPECT_TRUE(*metres % 5 == 0 && *metres >= 10 && *metres <= 25) << *metres;
        // The title, the trigger and the store must all hold the same drawn number.
        EXPECT_EQ(Controller().GetMission(0).missionTitle, fmt::format("Run {} m", *metres));
        EXPECT_THAT(Controller().GetMission(0).triggerReqs, ElementsAre(std::to_string(*metres)));
    }
}

TEST_F(MissionDefinitions, TheCloudFormKeepsEveryObjectThatReadsAndLogsTheOthers) {
    // The first object joins its two pieces into "#rand/2,3". The upper bound is left out of the
    // draw, so the value is 2 each time, and "#rand/5,5" further down is an empty range. The
    // fields minimumReqVer and later do not keep the object from being read.
    const char* objects[] = {
        R"({"id": 20, "conditionalData": ["#rand/", "2,3"], "visible": "true",
            "title": "Sell %0 \"staplers\"", "category": "4", "rewardType": "hat",
            "rewardData": "hat_crown", "triggers": {"continuesTotal": 0},
            "checkPeriods": ["onContinue"], "minimumReqVer": "9.9", "later": [1]})",
        R"({"id": 21, "title": "Hidden", "category": "1", "triggers": {"_passMission": ""},
            "checkPeriods": ["onContinue"]})",
        R"({"id": 22, "visible": "false", "title": "Invisible", "category": "1"})",
        R"({"id": "23", "title": "Id As Text", "visible": "true"})",
        R"({"id": 24, "title": "Listed Triggers", "triggers": ["_passMission"]})",
        R"({"id": 25, "conditionalData": ["#rand/5,5"], "title": "Empty Range"})",
        R"({"id": 26, "title": 5})",
        R"({"title": "No Id", "visible": "true"})",
        R"({"id": 30, "title": "Daily Cloud", "visible": "true", "triggers": {}, "category": "0"})",
    };
    LaunchWith("");
    MissionController& controller = Controller();
    // Switched before Load, so that the missions come from the objects parsed below and not from
    // the text.
    controller.overrideWithTextMissions = false;
    controller.Load();
    for (const char* object : objects) controller.ParseCloudMission(Json::Parse(object, "test"));
    controller.CloudMissionsPostload();
    controller.CloudMissionsPostload();  // once a load
    EXPECT_THAT(
        TakeProblems(),
        ElementsAre(HasSubstr("\"id\" is no whole number"), HasSubstr("\"triggers\" is no object"),
                    HasSubstr("\"conditionalData\" holds a broken key"),
                    HasSubstr("\"title\" is no text"), HasSubstr("\"id\" is missing")));

    // Kept as a lambda because the refresh at the end must give the very same lists. The quotes
    // around staplers in the first title are dropped when it is read.
    const auto expectLists = [&] {
        EXPECT_THAT(Titles(), ElementsAre("Sell 2 staplers", "Hidden", "Invisible", "Daily Cloud"));
        EXPECT_THAT(controller.GetMissionList(4), ElementsAre(0));
        EXPECT_THAT(controller.GetMissionList(1), ElementsAre(1, 2));
        EXPECT_THAT(controller.GetMissionList(0), ElementsAre(3));
    };
    expectLists();
    // The trigger's requirement is the number 0 in the JSON and is kept as text.
    EXPECT_THAT(controller.GetMission(0).triggerReqs, ElementsAre("0"));
    EXPECT_EQ(controller.GetMission(0).rewardType, MissionController::MissionReward::Hat);
    EXPECT_EQ(Status(0), 1);
    // A mission that does not mention visible is kept with the same status as one that says
    // "false".
    EXPECT_EQ(Status(1), 0);
    EXPECT_EQ(Status(2), 0);

    // A hidden mission is checked all the same, and waits to be collected.
    controller.OnContinue();
    // Zero continues are reached at once, and the hidden mission passes without a condition. The
    // invisible one has no check period and is not completed.
    EXPECT_THAT(Fired("QUEUE_MISSION_COMPLETE"), ElementsAre("0", "1"));
    EXPECT_EQ(Status(1), 2);

    // A refresh reads the last answer again.
    Events::AD_END.FireEvent(true, AdSource::MissionsRefresh);
    expectLists();
    // The lists were built anew, but the completed mission still waits to be collected.
    EXPECT_EQ(Status(1), 2);
    TakeProblems();  // the answer's faults, logged again
}

}  // namespace
}  // namespace klomb
