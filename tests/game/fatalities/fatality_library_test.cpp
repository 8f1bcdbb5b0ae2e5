/*
 * Checks how a FatalityLibrary sorts its list into pools and draws from them, and what a death
 * does when the scene has no library. The first two tests spawn a small library of their own
 * beside the one of the stage and use it directly; the last takes the stage's library away.
 */
#include <map>

#include "engine/scene/template.h"
#include "game/fatalities/death_stage.h"
#include "game/fatalities/fatality_library.h"

namespace klomb {
namespace {

/// A death paired with the stapler, and one that is in no pool but may serve as the first.
constexpr std::string_view kLibrary = R"({"components": {"FatalityLibrary": {"fatalityList": [
    {"name": "Exclusive", "components": {"FatalityInstance": {"isCharacterExclusive": true}}},
    {"name": "EarlyStapler", "components": {"FatalityInstance": {"pairedTraps": ["Stapler"]}}},
    {"name": "Quiet", "components": {"FatalityInstance": {"noGore": true, "pairedTraps": ["Shark"]}}},
    {"name": "LateStapler", "components": {"FatalityInstance": {"pairedTraps": ["Stapler", "Hammer"]}}},
    {"name": "Plain", "components": {"FatalityInstance": {}}}]}}})";

// Turns an empty result into "none", so that a trap without a death can be compared as text like
// the others.
std::string Named(const Asset<Template>& death) {
    return death ? death->Prototype().name : "none";
}

TEST(FatalityLibrary, SortsItsDeathsIntoPools) {
    DeathStage stage;
    const FatalityLibrary& library = *stage.Spawn(kLibrary).Get<FatalityLibrary>();
    using enum EntityTrap::EntityTrapType;
    // Two deaths are paired with the stapler, and the one later in the list is given. The hammer
    // stands second in that death's own list and counts as much as the first.
    EXPECT_EQ(Named(library.GetTrapFatality(Stapler)), "LateStapler");
    EXPECT_EQ(Named(library.GetTrapFatality(Hammer)), "LateStapler");
    EXPECT_EQ(Named(library.GetTrapFatality(Shark)), "Quiet");
    EXPECT_EQ(Named(library.GetTrapFatality(TanningBed)), "none");
    // A pool of one always gives it; a no-gore death is never miscellaneous.
    EXPECT_EQ(Named(library.GetNoGoreFatality()), "Quiet");
    // Plain alone is left: the others are kept for one character, paired with a trap or without
    // gore.
    EXPECT_EQ(Named(library.GetMiscellaneousFatality()), "Plain");
}

TEST(FatalityLibrary, DrawsEveryDeathOfAPoolAlike) {
    DeathStage stage;
    const FatalityLibrary& library = *stage
                                          .Spawn(R"({"components": {"FatalityLibrary":
        {"fatalityList": ["fatalities/standard", "fatalities/side_death", "fatalities/air_time_head"]}}})")
                                          .Get<FatalityLibrary>();
    std::map<std::string, int> drawn;
    // The expected count is 3000 / 3 = 1000 each, with a standard deviation of about 26, so a
    // margin of 100 is nearly four deviations.
    for (int i = 0; i < 3000; ++i) ++drawn[Named(library.GetMiscellaneousFatality())];
    // A death that was not drawn has no entry, and the loop below would pass it over; the size
    // catches that.
    ASSERT_EQ(drawn.size(), 3u);
    for (const auto& [name, count] : drawn) EXPECT_NEAR(count, 1000, 100) << name;
}

TEST(FatalityLibrary, WithoutItADeathStillRecordsTheKill) {
    DeathStage stage;
    stage.scene.Find("Fatality Library")->Destroy();
    // Lets a frame pass so that the destroyed library is gone before the death looks for it.
    stage.RunFrames(1);
    std::string logged;
    const EventObserver observer([&](std::string_view name, const std::string& payload) {
        if (name == "TRAP_KILL_LOG") logged += payload;
    });
    // The steps of Kill are written out here, because Kill goes on to read the name of a chosen
    // death, and there is no library to choose from.
    stage.doll->RBSetKinematic(false);
    stage.doll->BeginFatality(stage.Spawn(R"({"components": {"EntityTrap": {"type": "Shark"}}})"),
                              BodyPartCollision::BodyPartType::Head);
    EXPECT_EQ(logged, "Shark");
    EXPECT_THAT(stage.problems, ::testing::Contains(::testing::HasSubstr("library")));
}

}  // namespace
}  // namespace klomb
