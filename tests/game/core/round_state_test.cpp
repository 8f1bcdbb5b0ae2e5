/*
 * Checks how the events of a round drive two components: the GameController's state with the
 * device's keep-awake flag, and the Resetter's shifts of the origin. Both tests launch the stage,
 * fire events by hand and compare what follows. The second also plays the part of the world,
 * moving the runner back when a shift is announced.
 */
#include "game/core/game_controller.h"
#include "game/core/resetter.h"
#include "support/booted_stage.h"

namespace klomb {
namespace {

using State = GameController::GameState;

class RoundState : public testing::Test, protected BootedStage {
protected:
    ~RoundState() override { EXPECT_THAT(problems, testing::IsEmpty()); }
};

TEST_F(RoundState, FollowsTheRoundWhateverCameBefore) {
    Launch();
    const Ref<Object> second = Spawn(R"({"components": {"GameController": {}}})");
    RunFrames(1);
    // The extra controller must be gone after one frame, leaving the one on "_LOADER" as the
    // instance.
    EXPECT_FALSE(second);
    GameController& game = *GameController::Instance();
    EXPECT_EQ(game.Owner().name, "_LOADER");

    // The rows run in order on one controller. The end of a round leaves the flag as it was, so it
    // is true in the third row but false in the fifth, where a reset came before.
    const struct {
        std::function<void()> fire;
        State state;
        bool keepAwake;
    } steps[]{
        {[] { Events::CONTROL_STARTED.FireEvent(); }, State::Game, true},
        {[] { Events::PLAYER_KILLED.FireEvent(); }, State::Killed, true},
        {[] { Events::ROUND_ENDED.FireEvent(); }, State::Postgame, true},
        {[] { Events::ROUND_RESET.FireEvent(ResetType::ContinueRound); }, State::Pregame, false},
        {[] { Events::ROUND_ENDED.FireEvent(); }, State::Postgame, false},  // no guards
        {[] { Events::ROUND_RESET.FireEvent(ResetType::QuickRestart); }, State::Pregame, false},
    };
    for (const auto& step : steps) {
        step.fire();
        EXPECT_EQ(game.GetCurrentGameState(), step.state);
        EXPECT_EQ(device.keepAwake, step.keepAwake);
    }
}

TEST_F(RoundState, TheOriginMovesBackOnlyOnceTheRunnerIsPastTheTrigger) {
    Launch();
    Object& markers = Spawn(R"({"children": [
        {"name": "ResetTarget", "position": [0, 0, 20]},
        {"name": "ResetTrigger", "position": [0, 0, 100]},
        {"name": "Runner", "components": {"Resetter": {}}}]})");
    Object& runner = *markers.Find("Runner");
    runner.Get<Resetter>()->Subscribe();
    std::vector<float> shifts;
    // Applies the announced shift to the runner. Without this it would stay beyond the trigger.
    const EventObserver moves([&](std::string_view name, const std::string& payload) {
        if (name != "COORDINATE_RESET") return;
        shifts.push_back(std::stof(payload));
        runner.SetPosition(runner.Position() - Vec3(0, 0, shifts.back()));
    });
    Events::LOAD_1_SCRIPTS.FireEvent();
    Events::PLAYER_SET.FireEvent(runner);

    // Exactly on the trigger, which does not yet count as past it.
    runner.SetPosition({0, 0, 100});
    Events::ROUND_STARTED.FireEvent();
    RunSeconds(1);
    EXPECT_TRUE(shifts.empty());

    runner.SetPosition({1, 0, 130});
    RunSeconds(0.25f);
    // The shift is the runner's distance to the target along z: 130 - 20 = 110. Its x of 1 plays
    // no part.
    EXPECT_THAT(shifts, testing::ElementsAre(110));
    EXPECT_EQ(runner.Position().z, 20);

    runner.SetPosition({0, 0, 101});
    RunSeconds(0.25f);
    EXPECT_THAT(shifts, testing::ElementsAre(110, 81));

    // After a death the origin stays put, even with the runner 100 beyond the trigger.
    Events::PLAYER_KILLED.FireEvent();
    runner.SetPosition({0, 0, 200});
    RunSeconds(1);
    EXPECT_EQ(shifts.size(), 2u);
}

}  // namespace
}  // namespace klomb
