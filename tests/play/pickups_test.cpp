/*
 * Places pickups in the real game and checks what they are worth, how often chance lets them
 * appear or turn double-down, and what they do for a living or a dead runner. Boot stops in the
 * menu, which is enough for gems and helmets that are counted or collected directly, while ClockIn
 * goes on into a run for what the runner has to meet. Results are read mainly from the list of
 * fired events, whose entries pile up, so tests compare payloads, the last entry or totals.
 */
#include <algorithm>

#include "engine/particles/emitter.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "game/character/catalogue/character_loader.h"
#include "game/character/runner/character_motor.h"
#include "game/character/runner/character_stats_controller.h"
#include "game/core/events.h"
#include "game/core/scene_objects.h"
#include "game/frontend/rewards/gems_controller.h"
#include "game/level/entity_spawner.h"
#include "game/level/pickups/gem_extender.h"
#include "game/level/pickups/pickup_gem_data.h"
#include "game/model/entities.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

/// Pickups in the real game, on floors that hold nothing but their doors.
class Pickups : public PlayFixture {
protected:
    /// Boots with that character and waits in the menu.
    void Boot(std::string_view refName) {
        Play(fmt::format("pref OTH_currentSkinIndexPlayable {}; wait 3", refName));
        const Template& empty = GetScene().GetContent().Load<Template>(Json::Parse(
            R"({ "base": "sections/_section", "name": "Empty", "with": { "length": 30 } })",
            "pickups test"));
        GetScene().Find<EntitySpawner>(objects::kSpawnController)->testTrapSection = empty;
    }
    void ClockIn(std::string_view refName = "norm") {
        Boot(refName);
        Play("tap StartButton; until CONTROL_STARTED; wait 0.5");
    }

    /// As the spawner places one, with that data string.
    Object& Place(std::string_view templateName, const std::string& data, Vec3 at = {0, 0, 50}) {
        Object& placed =
            GetScene().Spawn(GetScene().GetContent().Load<Template>(templateName), at, kNoRotation);
        placed.Get<EntityPickup>()->SetEntityData(data);
        return placed;
    }
    std::vector<Ref<PickupGemData>> PlaceGems(int count, const std::string& data) {
        std::vector<Ref<PickupGemData>> gems;
        for (int i = 0; i < count; ++i)
            gems.push_back(Place("pickups/gem", data).Get<PickupGemData>());
        return gems;
    }
    int Count(std::string_view event, std::string_view payload) const {
        return std::ranges::count(Fired(event), std::string(payload));
    }
    /// Runs until the event has fired that many times, and says when it last did.
    double Await(std::string_view event, size_t times, float seconds) {
        // Plays in steps of about a sixtieth of a second, so 3 s allow 180 of them. The count is
        // tested first, so an event that has already fired often enough returns without playing
        // on.
        for (int frame = 0; Fired(event).size() < times && frame < seconds * 60; ++frame) {
            Play("wait 0.0167");
        }
        EXPECT_EQ(Fired(event).size(), times) << event;
        return When(event);
    }

    Object& Runner() { return *Characters(GetScene()).GetCurrentSkinGameObject(); }
    CharacterMotor& Motor() { return *Characters(GetScene()).GetCurrentCharacterMotor(); }
};

TEST_F(Pickups, OnlyARichRunnersLevelGemsTurnDoubleDownAboutOneInFour) {
    // At one in four, 400 gems give 100 on average with a standard deviation near 8.7, so 70 to
    // 130 leaves about 3.5 deviations on each side. The other characters must have none at all.
    const struct {
        std::string_view character;
        int fewest, most;  // of 400
    } cases[] = {{"chad", 70, 130}, {"norm", 0, 0}, {"doris", 0, 0}};
    for (const auto& [character, fewest, most] : cases) {
        Relaunch();
        Boot(character);
        std::vector<Ref<PickupGemData>> gems = PlaceGems(400, "");
        const auto doubled =
            std::ranges::count_if(gems, [](auto& gem) { return gem->IsDoubleDown(); });
        EXPECT_GE(doubled, fewest) << character;
        EXPECT_LE(doubled, most) << character;
    }

    // A double-down gem wears the gold model and is worth three; a worth in its data holds.
    Relaunch();
    Boot("chad");
    // The payload is the worth, then 1 if the gem came from an employee and 0 if not. An empty
    // data string leaves a double-down gem its worth of three, while 7 overrides it.
    for (const auto& [data, worth] : {std::pair{"", "3 0"}, {"7", "7 0"}}) {
        // Forty are enough to find one: at one in four, all of them miss about once in 100,000
        // tries.
        const std::vector<Ref<PickupGemData>> gems = PlaceGems(40, data);
        const auto doubled =
            std::ranges::find_if(gems, [](auto& gem) { return gem->IsDoubleDown(); });
        ASSERT_NE(doubled, gems.end()) << data;
        EXPECT_EQ((*doubled)->gemModel->name, "GemDDModel");
        (*doubled)->Collect(1, false);
        Play("wait 0.1");
        EXPECT_EQ(Count("GEMS_COLLECTED", worth), 1) << data;
    }
    EXPECT_EQ(Fired("DD_GEM").size(), 2u);

    // The gems of a layout stand alone once it is placed, and may be double-down at once.
    const auto count = [this] {
        std::pair<int, int> aloneAndDoubled;
        GetScene().ForEach<PickupGemData>([&](PickupGemData& gem) {
            // A gem with a parent still belongs to a layout and is left out, so only those
            // standing alone are counted.
            if (gem.Owner().Parent()) return;
            ++aloneAndDoubled.first;
            aloneAndDoubled.second += gem.IsDoubleDown();
        });
        return aloneAndDoubled;
    };
    // Gems from the steps above may still be in the scene, so the blocks are judged by the
    // increase.
    const auto [alone, doubled] = count();
    for (int i = 0; i < 20; ++i) Place("pickups/gem_block", "");
    // Twenty blocks of nine gems make 180, of which about 45 should be double-down.
    EXPECT_EQ(count().first - alone, 180);
    EXPECT_THAT(count().second - doubled, testing::AllOf(testing::Ge(25), testing::Le(65)));
}

TEST_F(Pickups, AGemIsWorthTheWholeNumberInItsDataOrOne) {
    Boot("norm");
    // The whole string has to be a whole number, with spaces around it allowed; anything else
    // counts as one, so "2.5" gives neither 2 nor 3.
    const std::pair<std::string, std::string> cases[] = {
        {"5", "5 0"}, {"", "1 0"}, {"lots", "1 0"}, {"2.5", "1 0"}, {" 12 ", "12 0"}};
    for (const auto& [data, worth] : cases) {
        PlaceGems(1, data).front()->Collect(1, false);
        Play("wait 0.02");
        EXPECT_EQ(Fired("GEMS_COLLECTED").back(), worth) << data;
    }
}

TEST_F(Pickups, ADroppedGemIsNeverDoubleDownAndCountsAsAnEmployees) {
    Boot("chad");
    std::vector<Ref<PickupGemData>> gems;
    // With a hundred gems, a one in four chance would leave none doubled less than once in a
    // billion tries, so a pass is no luck.
    for (int i = 0; i < 100; ++i) {
        gems.push_back(GetScene()
                           .Spawn(GetScene().GetContent().Load<Template>("pickups/dropped_gem"))
                           .Get<PickupGemData>());
        gems.back()->SetIsEmployeeSource();
    }
    EXPECT_TRUE(std::ranges::none_of(gems, [](auto& gem) { return gem->IsDoubleDown(); }));
    gems.front()->Collect(1, false);
    gems.front()->Collect(1, false);
    Play("wait 0.1");
    EXPECT_THAT(Fired("GEMS_COLLECTED"), testing::ElementsAre("1 1"));
    EXPECT_THAT(Fired("DD_GEM"), IsEmpty());
}

TEST_F(Pickups, AHelmetIsThereByTheChanceInItsData) {
    Boot("norm");
    // Text that is not a number, such as "half" or "0,5" with its comma, leaves the helmet there
    // for certain, as does an empty string.
    const struct {
        std::string data;
        int fewest, most;  // of 200 that stay
    } cases[] = {{"0", 0, 0},      {"1", 200, 200},    {"", 200, 200},
                 {"0.5", 70, 130}, {"half", 200, 200}, {"0,5", 200, 200}};
    for (const auto& [data, fewest, most] : cases) {
        int stayed = 0;
        // A helmet that loses its draw is already switched off when Place returns, so this adds 0
        // or 1.
        for (int i = 0; i < 200; ++i) stayed += Place("pickups/helmet", data).IsSwitchedOn();
        EXPECT_GE(stayed, fewest) << data;
        EXPECT_LE(stayed, most) << data;
    }
}

TEST_F(Pickups, ADeadRunnerCountsCoffeeAndHelmetsButGetsNothingFromThem) {
    ClockIn();
    const auto& stats = *GetScene().Find<CharacterStatsController>(objects::kDataController);
    const int coffees = stats.GetTotalCoffees(false);
    StrikeDown();
    Play("wait 0.5");
    Object& coffee = Place("pickups/coffee", "", Runner().Position() + Vec3{6, 0, 0});
    Object& helmet = Place("pickups/helmet", "", Runner().Position() + Vec3{-6, 0, 0});
    // Fired by hand, because a dead runner does not run into the pickups lying 6 units away.
    Events::PICKUP_COLLECTED.FireEvent(coffee);
    Events::PICKUP_COLLECTED.FireEvent(helmet);
    Play("wait 0.1");
    EXPECT_FALSE(coffee.Find("Puff")->Get<Emitter>()->IsPlaying());
    EXPECT_FALSE(helmet.Find("Text")->IsSwitchedOn());
    Play("wait 3");

    EXPECT_THAT(Fired("SPRINT_BEGIN"), IsEmpty());
    EXPECT_EQ(Count("AUDIO_PLAY_SOUNDEFFECT", "coffeeSlurp"), 1);
    EXPECT_EQ(Count("AUDIO_PLAY_SOUNDEFFECT", "helmetCollect"), 1);
    EXPECT_EQ(stats.GetTotalCoffees(false), coffees + 1);
    EXPECT_TRUE(GetScene().Find("Helmet")) << "the helmet stays where it lies";
    EXPECT_FALSE(GetScene().Find("Worn Helmet"));
}

TEST_F(Pickups, TwoCoffeesInARowDoubleTheSprintAndRestartItsTime) {
    ClockIn();
    // Taken before the first cup as the plain running speed: one cup makes it 1.5 times as fast,
    // and the second doubles that to 3 times.
    const float run = Motor().ForwardSpeed();
    Play("place pickups/coffee 6; place pickups/coffee 15");
    Await("SPRINT_BEGIN", 1, 3);
    EXPECT_FLOAT_EQ(Motor().ForwardSpeed(), run * 1.5f);
    Play("wait 0.1");
    EXPECT_EQ(Playing("sprint_boost"), 1);
    const double second = Await("AUDIO_PLAY_COFFEE", 2, 3);
    EXPECT_THAT(Fired("AUDIO_PLAY_COFFEE"), testing::ElementsAre("1", "2"));
    EXPECT_FLOAT_EQ(Motor().ForwardSpeed(), run * 3);
    Play("wait 0.1");
    EXPECT_EQ(Playing("sprint_boost"), 0);  // only the sprint's start boosts

    // The second cup starts the three seconds anew.
    EXPECT_NEAR(Await("SPRINT_END", 1, 4) - second, 3, 0.05);
}

TEST_F(Pickups, AHelmetTakesOneDeadlyHitAndTheNextKills) {
    ClockIn();
    Play("place pickups/helmet 6; until PICKUP_COLLECTED 3; wait 0.2");
    // Held as a Ref, so that the last check can see it turn empty when the object is gone.
    const Ref<Object> worn = GetScene().Find("Worn Helmet");
    ASSERT_TRUE(worn);
    EXPECT_TRUE(worn->IsWithin(Runner()));

    StrikeDown();
    Play("wait 0.1");
    EXPECT_THAT(Fired("PLAYER_KILLED"), IsEmpty());
    EXPECT_EQ(Fired("HELMET_COLLISION").size(), 1u);
    EXPECT_FALSE(worn->IsWithin(Runner())) << "it is knocked off";

    Play("wait 1");
    StrikeDown();
    Play("wait 0.1");
    EXPECT_EQ(Fired("PLAYER_KILLED").size(), 1u);
    Play("wait 1");
    EXPECT_FALSE(worn) << "the knocked-off helmet is gone";
}

TEST_F(Pickups, AKnockedDownEmployeesGemsFlyToTheRunnerAndReachTheWallet) {
    ClockIn();
    auto& wallet = *GetScene().Find<GemsController>(objects::kGemsPanel);
    const int before = wallet.GetCurrentRoundGems();
    // An idle clerk in the runner's way.
    Play("place people/employees/clerk 6 1; until EMPLOYEE_HIT 3; wait 0.1");
    const auto dropped = [this] {
        int count = 0;
        GetScene().ForEach<PickupGemData>(
            [&count](PickupGemData& gem) { count += gem.Owner().name.starts_with("Dropped"); });
        return count;
    };
    const int thrown = dropped();
    EXPECT_GE(thrown, 4);
    EXPECT_LE(thrown, 8);

    Play("wait 4");
    EXPECT_EQ(dropped(), 0);
    const auto caught = Fired("GEMS_COLLECTED");
    // Each thrown gem must arrive once: one lost or paid twice changes the count.
    EXPECT_EQ(caught.size(), static_cast<size_t>(thrown));
    // The double Not means that no payload lacks the ending " 1", the mark of an employee's gem.
    EXPECT_THAT(caught, Not(Contains(Not(testing::EndsWith(" 1")))));
    EXPECT_GE(wallet.GetCurrentRoundGems() - before, thrown);
}

TEST_F(Pickups, AChasingGemThatIsAtItsTargetSimplyArrives) {
    Boot("norm");
    const Vec3 target = Runner().Position() + Vec3{0, 2, 0.5f};
    Object& gem = GetScene().Spawn(GetScene().GetContent().Load<Template>("pickups/dropped_gem"),
                                   target, kNoRotation);
    Play("wait 0.05");
    // Stops physics from carrying the gem off, then puts it back, since it has been free to move
    // for 0.05 s. The chase is switched on last, so it begins with no distance left.
    gem.Get<RigidBody>()->isKinematic = true;
    gem.SetPosition(target);
    gem.Get<GemExtender>()->doChase = true;
    Play("wait 0.05");
    // A NaN from dividing by a zero distance would fail here and in the next check, as NaN equals
    // nothing, itself included.
    EXPECT_EQ(gem.Position(), target);
    EXPECT_EQ(gem.Get<GemExtender>()->fracJourney, 1);
}

TEST_F(Pickups, TheFreeGemsBoxKillsWhoeverGoesForItsBaitAndNobodyBeside) {
    for (const float beside : {0.0f, 3.2f}) {
        Relaunch();
        ClockIn();
        Play("place traps/free_gems 10; wait 0.1");
        Object& trap = *GetScene().Find("Free Gems");
        // Moved while the runner is still on the way, so that 3.2 puts the trap to one side of the
        // path; at 0 it stays where it was placed, straight ahead.
        trap.Move({beside, 0, 0});
        Play("wait 3");
        if (beside == 0) {
            EXPECT_THAT(Fired("TRAP_KILL_LOG"), testing::ElementsAre("GemsTrap"));
        } else {
            EXPECT_THAT(Fired("PLAYER_KILLED"), IsEmpty());
        }
    }
}

}  // namespace
}  // namespace klomb
