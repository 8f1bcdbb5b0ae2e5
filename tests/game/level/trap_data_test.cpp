#include "engine/animation/animator.h"
#include "game/game.h"
#include "game/model/entities.h"
#include "support/stage.h"

namespace klomb {
namespace {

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

}  // namespace
}  // namespace klomb
