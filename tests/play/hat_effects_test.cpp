/*
 * Measures what each hat changes by playing a round twice, once in hat_000 and once in the hat
 * under test, and comparing each result with its own range. The table's rows name a measuring
 * method, which the loop calls through a member pointer. ClockIn relaunches the game before every
 * measurement, so no round carries over into the next.
 */
#include <algorithm>
#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/scene/template.h"
#include "game/character/catalogue/character_loader.h"
#include "game/character/runner/character_motor.h"
#include "game/core/events.h"
#include "game/core/scene_objects.h"
#include "game/frontend/rewards/gems_controller.h"
#include "game/level/entity_spawner.h"
#include "game/level/pickups/pickup_gem_data.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

/// Norm in a round of his own, wearing a hat or none, on floors that hold nothing but their doors.
class HatEffects : public PlayFixture {
protected:
    void ClockIn(std::string_view hat, int gems) {
        Relaunch();
        Prefs().SetInt("GEMS_current", gems);
        Play(fmt::format("pref MASTER_FirstPlay Y; pref HAT_{}_unlocked 1", hat));
        Play(fmt::format("pref OTH_norm_hatEquipped {}; wait 3", hat));
        const Template& empty = GetScene().GetContent().Load<Template>(Json::Parse(
            R"({ "base": "sections/_section", "name": "Empty", "with": { "length": 30 } })",
            "hat effects test"));
        // Set before the round starts, so that no trap gets in the way of a measurement.
        GetScene().Find<EntitySpawner>(objects::kSpawnController)->testTrapSection = empty;
        Play("tap StartButton; until CONTROL_STARTED; wait 0.5");
    }
    /// Down, and past the wait for a tap.
    void Die() {
        StrikeDown();
        Play("wait 1; tap 360,100; wait 0.6");
    }

    CharacterMotor& Motor() { return *Characters(GetScene()).GetCurrentCharacterMotor(); }
    int Gems() { return Prefs().GetInt("GEMS_current"); }

public:
    // What each effect changes, measured in one round.

    float HighestJump() {
        Play("tap AbilityButton; until JUMP");
        float highest = 0;
        // Samples the height about 60 times a second until the landing, so the result can fall
        // slightly short of the true peak; the ranges leave room for that.
        while (Fired("JUMP_LAND").empty()) {
            highest = std::max(highest, Motor().Owner().Position().y);
            Play("wait 0.0167");
        }
        return highest;
    }
    float SprintSeconds() {
        Play("place pickups/coffee 6; until SPRINT_BEGIN 3; until SPRINT_END 8");
        return static_cast<float>(When("SPRINT_END") - When("SPRINT_BEGIN"));
    }
    /// The jump's own sound, or one that HR would rather not describe.
    float DunceNoises() {
        Play("tap AbilityButton; until JUMP; wait 0.05");
        // Gives 1 when the dunce sound plays alone and -1 for the jump sound alone. One of both or
        // neither gives 0, which lies outside both expected ranges.
        return static_cast<float>(Playing("dunce") - Playing("jump"));
    }
    /// One for clucking footsteps, one for a squawk at the end.
    float Clucks() {
        Play("wait 0.3");
        // Read while the runner is still alive, since the squawk needs a death. Either sound alone
        // gives 1, which fits neither {0, 0} nor {2, 2}.
        const Ref<AudioSource> steps = GetScene().Find<AudioSource>("FootstepSource");
        const bool clucks = PayloadText(steps->clip).starts_with("chicken_sounds");
        StrikeDown();
        Play("wait 0.05");
        return static_cast<float>(clucks + Playing("chicken_death"));
    }
    /// What an idle clerk in the runner's way throws.
    float EmployeeGems() {
        Play("place people/employees/clerk 6 1; until EMPLOYEE_HIT 3; wait 0.1");
        int thrown = 0;
        GetScene().ForEach<PickupGemData>(
            [&thrown](PickupGemData& gem) { thrown += gem.Owner().name.starts_with("Dropped"); });
        return static_cast<float>(thrown);
    }
    /// What carrying on from the second floor costs.
    float ContinuePrice() {
        Play("until NEW_FLOOR_STARTED 40");
        Die();
        // Read just before the tap, so the difference is the price alone: 1000 gems falling to 800
        // give 200, and a free continue gives 0.
        const int before = Gems();
        Play("tap ContinueGemsButton; until ROUND_RESET 3");
        EXPECT_THAT(Fired("ROUND_RESET"), testing::ElementsAre("ContinueRound"));
        return static_cast<float>(before - Gems());
    }
    /// The round's gems with the bonus that the video pays, as a multiple of the round's gems.
    float AdGemsMultiple() {
        Play("place pickups/gem 6 10; place pickups/gem 8 10; place pickups/gem 10 10; wait 1.5");
        Die();
        Play("until AUDIO_TALLY_END 10");
        const int round =
            GetScene().Find<GemsController>(objects::kGemsPanel)->GetCurrentRoundGems();
        EXPECT_GT(round, 0);
        // Fires the end of the video directly, so no ad has to play.
        Events::AD_END.FireEvent(true, AdSource::PostgameGemsBonus);
        const std::vector<std::string> rewards = Fired("GIVE_REWARD");
        // Zero fits neither range, so a missing reward fails the case instead of reading back() of
        // an empty vector.
        if (rewards.empty()) return 0;
        const std::string& bonus = rewards.back();  // "Gems AMOUNT,SOURCE"
        EXPECT_TRUE(bonus.starts_with("Gems ")) << bonus;
        // Skips the five characters of "Gems " and lets stoi stop at the comma. With 30 gems in
        // the round, a bonus of 30 gives 2 and a bonus of 60 gives 3.
        return static_cast<float>(round + std::stoi(bonus.substr(5))) / round;
    }
};

TEST_F(HatEffects, EachHatThatDoesSomethingDoesItInTheRealGame) {
    struct Range {
        float low, high;
    };
    const struct {
        const char* hat;
        const char* effect;
        int gems;  // in the wallet at the start
        float (HatEffects::*measure)();
        // Equal bounds, as in {200, 200}, ask for the exact value; the others leave room for
        // timing or chance.
        Range bare, worn;
    } cases[] = {
        {"hat_propeller",
         "DoubleJumpHeight",
         0,
         &HatEffects::HighestJump,
         {1.85f, 2.15f},
         {4.2f, 4.8f}},
        {"hat_coffee",
         "CoffeeDurationExtension",
         0,
         &HatEffects::SprintSeconds,
         {2.95f, 3.05f},
         {4.45f, 4.55f}},
        {"hat_dunce", "FartSounds", 0, &HatEffects::DunceNoises, {-1, -1}, {1, 1}},
        {"hat_turkey", "TurkeySounds", 0, &HatEffects::Clucks, {0, 0}, {2, 2}},
        {"hat_tophat", "EmployeeHitXtraGems", 0, &HatEffects::EmployeeGems, {4, 8}, {8, 14}},
        {"hat_halo", "FreeContinue", 1000, &HatEffects::ContinuePrice, {200, 200}, {0, 0}},
        {"hat_visor", "TripleAdGems", 0, &HatEffects::AdGemsMultiple, {2, 2}, {3, 3}},
    };
    for (const auto& [hat, effect, gems, measure, bare, worn] : cases) {
        for (const auto& [wearing, expected] : {std::pair{"hat_000", bare}, {hat, worn}}) {
            SCOPED_TRACE(wearing);
            ClockIn(wearing, gems);
            // Compares pointers, not text: the second pair copies the row's own hat pointer, so
            // this holds just for the worn round.
            EXPECT_EQ(Fired("APPLY_HAT_EFFECT").back(), wearing == hat ? effect : "None");
            const float measured = (this->*measure)();
            EXPECT_GE(measured, expected.low) << hat;
            EXPECT_LE(measured, expected.high) << hat;
        }
    }
}

}  // namespace
}  // namespace klomb
