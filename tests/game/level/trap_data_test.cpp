#include <map>

#include "engine/animation/animator.h"
#include "game/game.h"
#include "game/level/traps/trap_triggers.h"
#include "game/model/entities.h"
#include "support/stage.h"

namespace klomb {
namespace {

/// Counts the messages that set a trap off.
class Ear final : public Component {
public:
    std::map<std::string, int> heard;

    static void Describe(Schema<Ear>& schema) {
        for (const auto name : {"ActivateTriggeredTrap", "ActivateTrap"}) {
            schema.Method(name, [name](Ear& ear) { ++ear.heard[name]; });
        }
    }
};

class TrapDataTest : public testing::Test, public Stage {
protected:
    TrapDataTest() { RegisterGame(content.Types()); }

    Animator& Place(std::string_view trap, std::string data) {
        Object& placed = Spawn(trap);
        placed.Get<EntityTrap>()->SetEntityData(std::move(data));
        return *placed.Get<Animator>();
    }
};

constexpr std::string_view kLoop = R"({ "components": { "EntityTrap": {}, "TrapHammerData": {},
    "Animator": { "machine": { "loop": true, "length": 100 } } } })";

TEST_F(TrapDataTest, SpeedAndPhaseApplyTogetherOrNotAtAll) {
    const struct {
        std::string data;
        float speed, phase;
    } cases[] = {
        {"2,0.5", 2, 0.5f}, {"0.5, 0.25,9", 0.5f, 0.25f}, {"", 1, 0},      {"2", 1, 0},
        {"2,", 1, 0},       {"fast,0.5", 1, 0},           {"2,nan", 1, 0}, {"Rand,0.5", 1, 0}};
    for (const auto& [data, speed, phase] : cases) {
        const Animator& animator = Place(kLoop, data);
        RunFrames(1);
        EXPECT_EQ(animator.speed, speed) << data;
        EXPECT_NEAR(animator.NormalizedTime(), phase, 0.01) << data;
    }
}

TEST_F(TrapDataTest, RandGivesEachCopyItsOwnPaceAndTiming) {
    const Animator& first = Place(kLoop, "rand,rand");
    const Animator& second = Place(kLoop, "rand,rand");
    RunFrames(1);
    EXPECT_NEAR(first.speed, 1, 0.5);
    EXPECT_NE(first.speed, second.speed);
    EXPECT_GT(std::abs(first.NormalizedTime() - second.NormalizedTime()), 0.01);
}

TEST_F(TrapDataTest, ABearTrapSnapsOnceAfterItsDelay) {
    constexpr std::string_view kBearTrap =
        R"({ "components": { "EntityTrap": {}, "TrapBearTrapData": {},
        "Animator": { "machine": { "states": { "Open": {}, "Activate": { "length": 0.5, "next": "Open" } } } } } })";
    for (const auto& [data, delay] : {std::pair{"1.5", 1.5f}, {"soon", 0.0f}}) {
        Animator& jaws = Place(kBearTrap, data);
        jaws.Owner().Send("ActivateTriggeredTrap");
        RunSeconds(delay + 0.2f);
        EXPECT_EQ(jaws.CurrentState(), "Activate") << data;
        jaws.Owner().Send("ActivateTriggeredTrap");
        RunSeconds(0.4f);
        EXPECT_EQ(jaws.CurrentState(), "Open") << data;
    }
}

TEST_F(TrapDataTest, ALoopingTrapTakesNoDataFromTheOlderCarrier) {
    Object& trap = Spawn(R"({ "components": { "EntityData": {}, "TrapPendulumData": {},
        "Animator": { "machine": { "loop": true, "length": 100 } } } })");
    trap.Get<EntityData>()->SetEntityData("2,0.5");
    RunFrames(1);
    EXPECT_EQ(trap.Get<Animator>()->speed, 1);
    EXPECT_THAT(problems, testing::IsEmpty());
}

TEST_F(TrapDataTest, ALiveTriggerIsSetOffByDebrisOnly) {
    Object& trap =
        Spawn(R"({ "children": [{ "name": "Volume", "children": [{ "name": "Blade" }] }] })");
    Ear& ear = trap.Add<Ear>();
    auto& trigger = trap.Find("Volume")->Add<TrapUtilityLiveTrigger>();
    const std::pair<Object*, int> visitors[] = {
        {&Spawn(R"({ "children": [{ "name": "Chip" }] })").Child(0), 1},
        {&Spawn(R"({ "tag": "Floor", "children": [{ "name": "Tile" }] })").Child(0), 0},
        {&Spawn(R"({ "tag": "Player", "children": [{ "name": "Shin" }] })").Child(0), 0},
        {&*trap.Find("Volume/Blade"), 0},
    };
    for (const auto& [visitor, messages] : visitors) {
        ear.heard.clear();
        trigger.OnTriggerEnter({*visitor, kZero});
        EXPECT_EQ(ear.heard["ActivateTriggeredTrap"], messages) << visitor->name;
    }
}

TEST_F(TrapDataTest, ATriggerHelperTellsItsAncestorsOfTheRunnersFirstVisit) {
    Object& trap = Spawn(R"({ "children": [{ "name": "Volume" }] })");
    Object& volume = *trap.Find("Volume");
    Ear& root = trap.Add<Ear>();
    Ear& own = volume.Add<Ear>();
    auto& helper = volume.Add<TrapTriggerHelper>();
    Object& stranger = Spawn("{}");
    Object& runner = Spawn(R"({ "tag": "Player" })");
    for (Object* visitor : {&stranger, &runner, &runner}) helper.OnTriggerEnter({*visitor, kZero});
    for (const Ear* told : {&root, &own}) {
        EXPECT_THAT(told->heard, testing::ElementsAre(testing::Pair("ActivateTrap", 1)));
    }
}

}  // namespace
}  // namespace klomb
