/*
 * Checks which sections a directory draws for a floor and the room left, which plans it refuses,
 * and how the rows of a section are read. The plans are JSON texts put into the content under
 * "plans", so a test adds them before it builds a directory or loads a section from them. Draws
 * take the scene's random numbers and are judged by their shares over many picks, while faulty
 * content must throw a DataError that names the floor or row.
 */
#include "game/level/section_directory.h"

#include <fmt/format.h>

#include <map>

#include "game/game.h"
#include "support/stage.h"

namespace klomb {
namespace {

using testing::DoubleNear;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SectionDirectoryTest : public testing::Test, public Stage {
protected:
    SectionDirectoryTest() { RegisterGame(content.Types()); }

    // The text in `with` goes between the braces of a JSON object, so it is a bare list of
    // members, and an empty text would be valid too.
    void Add(std::string_view name, std::string_view with) {
        content.Provide(
            fmt::format("plans/{}.json", name),
            fmt::format(R"({{ "base": "sections/_section", "name": "{}", "with": {{ {} }} }})",
                        name, with));
    }

    SectionDirectory File(int floors) { return {content, "plans", floors, Json()}; }
};

TEST_F(SectionDirectoryTest, DrawsWhatServesTheFloorAndFitsByWeight) {
    Add("long", R"("length": 30)");
    Add("short", R"("length": 10)");
    Add("late", R"("length": 10, "from": 2, "to": 2)");
    Add("rare", R"("type": "Reward", "length": 15)");
    Add("common", R"("type": "Reward", "length": 20, "weight": 3)");
    Add("never", R"("type": "Reward", "length": 5, "weight": 0)");
    const SectionDirectory sections = File(2);

    // Weights of 1 and 3 give rare and common 0.25 and 0.75. Floor 12 lies past the directory's
    // two floors and draws as floor 2 does, hence late. A trap may fill the room exactly, as long
    // does at 30, but a reward of 15 in a room of 15 gives way to a trap.
    const struct {
        bool reward;
        int floor;
        float room;
        std::map<std::string, double> shares;
    } cases[] = {
        {false, 1, 10, {{"door", 1}}},
        {false, 1, 29, {{"short", 1}}},
        {false, 1, 30, {{"short", 0.5}, {"long", 0.5}}},
        {false, 12, 29, {{"short", 0.5}, {"late", 0.5}}},
        {true, 1, 99, {{"rare", 0.25}, {"common", 0.75}}},
        {true, 1, 19, {{"rare", 1}}},
        {true, 1, 15, {{"short", 1}}},
        {true, 1, 9, {{"door", 1}}},
    };
    for (const auto& [reward, floor, room, shares] : cases) {
        SCOPED_TRACE(fmt::format("reward {}, floor {}, room {}", reward, floor, room));
        std::map<std::string, double> seen;
        for (int i = 0; i < 1000; ++i) {
            const auto pick = reward ? sections.PickReward(floor, room, scene.Rng())
                                     : sections.PickTrap(floor, room, scene.Rng());
            // An empty pick means that nothing fits, and counts as the door. A thousand steps of
            // 0.001 make the shares add up to about 1.
            seen[pick ? pick->Owner().name : "door"] += 0.001;
        }
        // This has to come before the loop below: seen[name] inserts a missing name and would
        // change the size. It catches a section that was drawn but is not expected, however small
        // its share.
        EXPECT_EQ(seen.size(), shares.size());
        for (const auto& [name, share] : shares) EXPECT_THAT(seen[name], DoubleNear(share, 0.05));
    }
}

TEST_F(SectionDirectoryTest, AFloorWithNothingToDrawIsAContentError) {
    Add("trap", R"("to": 1)");
    Add("never", R"("type": "Reward", "weight": 0)");
    // A reward of weight 0 does not count as one, so floor 1 fails. Once gems is added floor 1 is
    // served, but the trap ends there, and floor 2 fails instead.
    EXPECT_THAT([&] { File(1); }, ThrowsMessage<DataError>(HasSubstr("floor 1 has no reward")));
    Add("gems", R"("type": "Reward")");
    EXPECT_THAT([&] { File(2); }, ThrowsMessage<DataError>(HasSubstr("floor 2 has no trap")));
}

TEST_F(SectionDirectoryTest, RowsMayLeaveOutTurnScaleAndData) {
    content.Provide("clerk.json",
                    R"({ "tag": "LEVEL_clutter", "components": { "EntityClutter": {} } })");
    // After the position, a string is taken as data and a number as the turn, which the scale and
    // then the data may follow. Left out, they read as an empty text and a scale of one.
    Add("rows", R"("rows": [["clerk", [1, 2, 3]], ["clerk", [0, 0, 4], "1,0"],
        ["clerk", [0, 0, 5], 90, 2, "7"]])");
    const auto section = content.Load<Template>("plans/rows").Get<TrapSectionGameData>();
    EXPECT_THAT(section->GetTrapZDistances(), testing::ElementsAre(3, 4, 5));
    EXPECT_THAT(section->GetSectionEntityData(), testing::ElementsAre("", "1,0", "7"));
    EXPECT_THAT(section->GetTrapSizes(), testing::ElementsAre(kOne, kOne, Vec3(2)));
    EXPECT_NEAR(ToEuler(section->GetTrapRotations()[2]).y, 90, 0.01);
}

TEST_F(SectionDirectoryTest, ARowWhoseDataWouldBeLostIsAContentError) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"([{ "tag": "LEVEL_trap", "components": { "EntityClutter": {} } }, [0, 0, 1]])",
         "row 1: its template is tagged LEVEL_trap but has no carrier for it"},
        {R"([{}, [0, 0, 1]], [{ "tag": "Post" }, [0, 0, 2], "1,0"])",
         "row 2: its template takes no data"},
    };
    // Rows are counted from 1. The first row of the second case has no data and passes, so the
    // message must name row 2.
    for (const auto& [rows, problem] : cases) {
        const auto load = [&, &rows = rows] {
            content.Load<Template>(Json::Parse(
                fmt::format(R"({{ "base": "sections/_section", "with": {{ "rows": [{}] }} }})",
                            rows),
                "test"));
        };
        EXPECT_THAT(load, ThrowsMessage<DataError>(HasSubstr(problem)));
    }
}

}  // namespace
}  // namespace klomb
