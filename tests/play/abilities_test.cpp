/*
 * Plays rounds by script and checks what each character's ability does to height, speed and state,
 * how its meter moves and when a press is refused. A test calls ClockIn first, which boots the
 * game and waits for control, then alternates Play scripts with looks at the fired events, the
 * motor and the meters. Later tests follow the jump count through a continue and listen for the
 * sounds the meters make.
 */
#include <algorithm>

#include "engine/ui/image.h"
#include "game/character/catalogue/character_loader.h"
#include "game/character/runner/ability_meters.h"
#include "game/character/runner/character_motor.h"
#include "game/character/runner/character_stats_controller.h"
#include "game/core/game_controller.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using State = CharacterMotor::CharacterState;

/// Each character in a round of its own, with the ability button pressed as a player would. The
/// runner's bones are off, so nothing in the sections ends the round.
class Abilities : public PlayFixture {
protected:
    Abilities() { PassThroughEverything(); }

    /// Boots with that character chosen and runs until the player has control.
    void ClockIn(std::string_view refName) {
        Play(fmt::format("pref OTH_currentSkinIndexPlayable {}", refName));
        Play("wait 3; tap StartButton; until CONTROL_STARTED; wait 0.5");
        // Stops the test if another character came up, since the speeds and times that follow
        // belong to this one.
        ASSERT_EQ(Characters(GetScene()).GetCurrentSkin().refName, refName);
    }

    // Returns 1.6 s after the strike, with one tap made on the way. Callers carry on from there,
    // to the continue button or to the tally.
    void Die() {
        StrikeDown();
        Play("wait 1; tap 360,640; wait 0.6");
    }
    // Returns once the meter is full again, so that the next jump is not refused. The 1.1 s is
    // just over the one second the meter takes.
    void JumpOnce() { Play("tap AbilityButton; until JUMP_LAND 1; until JUMP_RESET 1.1"); }
    CharacterStatsController& Stats() {
        return *GetScene().Find<CharacterStatsController>(objects::kDataController);
    }

    // Looked up at each call, so a test holds no motor from before a continue.
    CharacterMotor& Motor() { return *Characters(GetScene()).GetCurrentCharacterMotor(); }
    float Height() { return Motor().Owner().Position().y; }
    // Tries the jump and lunge meters in turn and takes whatever is left for a walk meter without
    // checking, so pass only objects that carry one of the three.
    float Fill(const Ref<Object>& meter) {
        if (const Ref<JumpMeter> jump = meter->Get<JumpMeter>()) return jump->fillImage->fill;
        if (const Ref<LungeMeter> roll = meter->Get<LungeMeter>()) return roll->fillImage->fill;
        return meter->Get<WalkMeter>()->fillImage->fill;
    }
    /// Whose gauges are in sight.
    std::vector<std::string> Gauges() {
        std::vector<std::string> shown;
        for (const Ref<Object>& meter : {Tuning().jumpMeter, Tuning().lungeMeter,
                                         Tuning().walkMeter, Tuning().doubleDownMeter}) {
            // A gauge is hidden through its first child, so that child is asked and not the meter
            // object. The names come in the order of the list above.
            if (meter->Child(0).IsSwitchedOn()) shown.push_back(meter->name);
        }
        return shown;
    }
    // Counts refusals by their sound, over the whole test so far and not since the last call.
    int Refusals() {
        return std::ranges::count(Fired("AUDIO_PLAY_SOUNDEFFECT"), std::string("abilityFail"));
    }
};

TEST_F(Abilities, JumpsTwoUnitsHighForThreeQuartersOfASecondThenCoolsDown) {
    ClockIn("norm");
    EXPECT_THAT(Gauges(), testing::ElementsAre("JumpMeter"));

    Play("tap AbilityButton; until JUMP");
    float highest = 0;
    // Samples the height about sixty times a second until the landing, so the highest sample lies
    // close to the real peak, well inside the tolerance of 0.15.
    while (Fired("JUMP_LAND").empty()) {
        highest = std::max(highest, Height());
        Play("wait 0.0167");
    }
    EXPECT_NEAR(highest, 2, 0.15f);
    EXPECT_NEAR(When("JUMP_LAND") - When("JUMP"), 0.75, 0.05);
    EXPECT_EQ(Height(), 0);

    // The meter empties at the landing and fills in a second; until then a tap is refused.
    Play("wait 0.3");
    // The meter takes one second from the landing, so 0.3 s fills it to 0.3.
    EXPECT_NEAR(Fill(Tuning().jumpMeter), 0.3f, 0.05f);
    Play("tap AbilityButton");
    EXPECT_EQ(Refusals(), 1);
    EXPECT_THAT(Fired("JUMP"), SizeIs(1));
    Play("until JUMP_RESET 1");
    EXPECT_NEAR(When("JUMP_RESET") - When("JUMP_LAND"), 1, 0.05);
    Play("tap AbilityButton; until JUMP_LAND 1");
    EXPECT_THAT(Fired("JUMP"), SizeIs(2));

    // In the air a tap is refused too.
    Play("until JUMP_RESET 1.1; tap AbilityButton; wait 0.2; tap AbilityButton");
    // One refusal comes from the tap during the cooldown, the other from the tap 0.2 s into a jump
    // that lasts about 0.75 s.
    EXPECT_EQ(Refusals(), 2);
}

TEST_F(Abilities, RollsAtFiveTimesTheSpeedAndIsReadyFiveSecondsLater) {
    ClockIn("priya");
    EXPECT_THAT(Gauges(), testing::ElementsAre("LungeMeter"));

    const float pace = Motor().ForwardSpeed();
    Play("tap AbilityButton; until LUNGE");
    EXPECT_EQ(Motor().GetCurrentCharacterState(), State::Lunging);
    EXPECT_FLOAT_EQ(Motor().ForwardSpeed(), pace * 5);
    Play("wait 0.35");
    EXPECT_EQ(Motor().GetCurrentCharacterState(), State::Running);

    Play("wait 1.65");
    // Two seconds (0.35 + 1.65) have passed since the roll began, and the meter needs about 4.95 s
    // from that moment: 2 / 4.95 is about 0.4.
    EXPECT_NEAR(Fill(Tuning().lungeMeter), 0.4f, 0.02f);
    Play("tap AbilityButton");
    EXPECT_EQ(Refusals(), 1);
    Play("until LUNGE_RESET 3.1");
    EXPECT_NEAR(When("LUNGE_RESET") - When("LUNGE"), 4.95, 0.05);
    Play("tap AbilityButton");
    EXPECT_THAT(Fired("LUNGE"), SizeIs(2));
}

TEST_F(Abilities, SneaksUntilExhaustedAndRestsBeforeSneakingAgain) {
    ClockIn("doris");
    EXPECT_THAT(Gauges(), testing::ElementsAre("WalkMeter"));

    const float pace = Motor().ForwardSpeed();
    Play("hold AbilityButton; wait 0.5");
    EXPECT_EQ(Motor().GetCurrentCharacterState(), State::Walking);
    EXPECT_FLOAT_EQ(Motor().ForwardSpeed(), pace * 0.4f);
    // This meter shows exhaustion, so it fills while the runner sneaks. The press itself costs 0.2
    // and holding adds 0.35 a second, which makes 0.375 after half a second.
    EXPECT_NEAR(Fill(Tuning().walkMeter), 0.2f + 0.35f * 0.5f, 0.02f);

    // Held on, the meter is exhausted after about 2.2 s and the runner must run, held or not.
    Play("until WALK_PENALTY_BEGIN 2");
    EXPECT_NEAR(When("WALK_PENALTY_BEGIN") - When("WALK_BEGIN"), 2.23, 0.05);
    EXPECT_EQ(Motor().GetCurrentCharacterState(), State::Running);
    Play("release; hold AbilityButton");
    // Letting go and pressing again does not get round the rest period; the new press is refused.
    EXPECT_EQ(Refusals(), 1);
    EXPECT_EQ(Motor().GetCurrentCharacterState(), State::Running);
    Play("release; until WALK_PENALTY_END 3");
    EXPECT_NEAR(When("WALK_PENALTY_END") - When("WALK_PENALTY_BEGIN"), 2.4, 0.05);
    EXPECT_LE(Fill(Tuning().walkMeter), 0.02f);

    // Five quick presses cost a meter too.
    for (int press = 0; press < 5; ++press) Play("hold AbilityButton; wait 0.05; release");
    // At 0.2 a press, five presses reach the full meter of 1 although the button was held for only
    // 0.05 s each time. The first of the two events is from the long sneak above.
    EXPECT_THAT(Fired("WALK_PENALTY_BEGIN"), SizeIs(2));
    EXPECT_EQ(Motor().GetCurrentCharacterState(), State::Running);
}

TEST_F(Abilities, DoubleDownHasNoButtonButShowsItsMeter) {
    ClockIn("chad");
    EXPECT_THAT(Gauges(), testing::ElementsAre("DoubleDownMeter"));
    Play("tap AbilityButton; hold AbilityButton; wait 0.5; release");
    for (const char* use : {"JUMP", "LUNGE", "WALK_BEGIN", "WALK_END"}) {
        EXPECT_THAT(Fired(use), IsEmpty()) << use;
    }
    // The press is ignored and not refused, so there is no failure sound either.
    EXPECT_EQ(Refusals(), 0);
    EXPECT_EQ(Motor().GetCurrentCharacterState(), State::Running);

    Die();
    EXPECT_THAT(Gauges(), IsEmpty());
}

TEST_F(Abilities, CountsEachJumpOnceAcrossAContinue) {
    // Pays for the continue tapped further down; set before ClockIn so that it is there when the
    // game boots.
    Prefs().SetInt("GEMS_current", 450);
    ClockIn("norm");
    Play("until NEW_FLOOR_STARTED");  // the first door that offers a continue
    JumpOnce();
    JumpOnce();
    EXPECT_EQ(Stats().GetTotalJumps(false), 2);
    Die();
    EXPECT_TRUE(Stats().GetIsDead());

    Play("tap ContinueGemsButton; until CONTROL_STARTED; wait 0.5");
    // The two jumps are in the saved total after the continue, and the count for the round is
    // still 2. Adding the saved jumps to it again would give 4.
    EXPECT_EQ(Store().GetTotalJumps(), 2);
    EXPECT_EQ(Stats().GetTotalJumps(false), 2);
    EXPECT_FALSE(Stats().GetIsDead());
    JumpOnce();
    EXPECT_EQ(Stats().GetTotalJumps(false), 3);
    Die();
    Play("until AUDIO_TALLY_END");
    // Saving the whole round again on top of the first two jumps would give 5 here.
    EXPECT_EQ(Store().GetTotalJumps(), 3);
    EXPECT_EQ(Stats().GetTotalJumps(false), 3);
}

/// A use of the ability, perhaps a death six seconds before the end, and what its meter says.
struct MeterSound {
    const char* who;
    const char* use;
    bool dies;
    // In the order heard, and limited to walkDepleted and abilityGained, the two sounds the test
    // keeps.
    std::vector<std::string> heard;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the case in its
// messages, in place of a dump of the bytes.
void PrintTo(const MeterSound& sound, std::ostream* out) {
    *out << sound.who << (sound.dies ? " dies after " : ": ") << sound.use;
}

class MeterSounds : public Abilities, public testing::WithParamInterface<MeterSound> {};

TEST_P(MeterSounds, TellWhenAMeterRunsDryAndWhenItsAbilityIsBack) {
    const MeterSound& sound = GetParam();
    ClockIn(sound.who);
    Play(sound.use);
    if (sound.dies) {
        Die();
        // Longer than the slowest recovery, about five seconds for the roll, so a meter that went
        // on after the death would have sounded by now.
        Play("wait 6");
    }
    std::vector<std::string> heard = Fired("AUDIO_PLAY_SOUNDEFFECT");
    std::erase_if(heard, [](const std::string& name) {
        return name != "walkDepleted" && name != "abilityGained";
    });
    EXPECT_THAT(heard, testing::ElementsAreArray(sound.heard));
}

// The short sneak by doris brings the meter to about 0.375, so it never runs dry and neither sound
// is due. Where she dies during the rest period, walkDepleted has already sounded but
// abilityGained must not follow.
INSTANTIATE_TEST_SUITE_P(
    EachMeter, MeterSounds,
    testing::Values(
        MeterSound{"norm", "tap AbilityButton; until JUMP_RESET 2.5", false, {"abilityGained"}},
        MeterSound{"priya", "tap AbilityButton; until LUNGE_RESET 5.5", false, {"abilityGained"}},
        MeterSound{"priya", "tap AbilityButton; wait 1", true, {}},  // back for nobody
        MeterSound{
            "doris",
            "hold AbilityButton; until WALK_PENALTY_BEGIN 3; release; until WALK_PENALTY_END 3",
            false,
            {"walkDepleted", "abilityGained"}},
        MeterSound{
            "doris", "hold AbilityButton; wait 0.5; release; until WALK_PENALTY_END 3", false, {}},
        MeterSound{"doris",
                   "hold AbilityButton; until WALK_PENALTY_BEGIN 3; wait 0.5",
                   true,
                   {"walkDepleted"}}));

}  // namespace
}  // namespace klomb
