/*
 * Plays one round to its death and reads back the file that the local analytics wrote in the data
 * folder.
 */
#include <fstream>

#include "game/model/entities.h"
#include "platform/device.h"
#include "platform/local_analytics.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

TEST_F(PlayFixture, EachDeathIsOneGameOverLineOfDistanceCharacterAndTrap) {
    Play("wait 3; tap StartButton; until CONTROL_STARTED; wait 1");
    StrikeDown();
    Play("until TRAP_KILL_LOG 5; wait 1");

    const auto file = GetScene().Service<Device>().dataFolder / LocalAnalytics::kFileName;
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Stops the test before lines[0] is read if the file is missing or empty.
    ASSERT_EQ(lines.size(), 1u);
    // The trap is logged as its enum number, so the pattern takes the number from the enum.
    const auto hammer = static_cast<int>(EntityTrap::EntityTrapType::Hammer);
    EXPECT_THAT(lines[0], testing::MatchesRegex(
                              R"(\{"time":"2026-03-10T[0-9:]+","event":"gameOver",)"
                              R"("distance":[1-9][0-9]*\.[0-9]{1,8},"skin":"Norm","trap":)" +
                              std::to_string(hammer) + "\\}"));
}

}  // namespace
}  // namespace klomb
