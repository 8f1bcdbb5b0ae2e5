/*
 * Sets a small object tree on the head or the hand of a runner, runs three frames and counts what
 * its object named Target is told. Each row of the table gives a round state, a place and a tree,
 * and says whether one message or none must come. Two roads lead to the one counter: the methods
 * that Target exposes by name, and the PICKUP_COLLECTED event, which an observer adds.
 */
#include "engine/physics/collider.h"
#include "game/core/game_controller.h"
#include "game/fatalities/death_stage.h"

namespace klomb {
namespace {

/// Counts the messages that a touch can send.
class Target final : public Component {
public:
    int messages = 0;

    // Both names get the same handler, so the count tells how many messages came but not which
    // one.
    static void Describe(Schema<Target>& schema) {
        for (const auto name : {"ActivateClutterHit", "ActivateTriggeredTrap"}) {
            schema.Method(name, [](Target& target) { ++target.messages; });
        }
    }
};

TEST(BodyPartCollision, PassesOnWhatTheRoundAndTheBoneAllow) {
    using enum GameController::GameState;
    constexpr Vec3 kHead{0, 2.4f, 0};
    constexpr Vec3 kHand{0.6f, 1.1f, 0};
    struct Case {
        const char* what;
        GameController::GameState state;
        Vec3 at;
        std::string_view thing;  ///< "Part" is what is touched, "Target" what may be told
        bool felt;
    };
    const auto trap = R"({"name": "Target", "children": [{"name": "Part", "tag": "TrapTrigger"}]})";
    const auto gem = R"({"name": "Target", "children":
        [{"name": "Part", "tag": "LEVEL_pickup", "components": {"EntityPickup": {"type": "GemLayout"}}}]})";
    const Case cases[] = {
        {"a trigger", Game, kHead, trap, true},
        {"by an arm", Game, kHand, trap, false},
        {"before the run", Pregame, kHead, trap, false},
        {"when dead", Killed, kHead, trap, false},
        {"a pickup when dead", Killed, kHead, gem, true},
        {"a live trigger when dead", Killed, kHead,
         R"({"name": "Target", "children": [{"name": "Part", "components": {"TrapUtilityLiveTrigger": {}}}]})",
         true},
        {"clutter", Game, kHead,
         R"({"name": "Target", "tag": "LEVEL_clutter", "children": [{"name": "Part"}]})", true},
        {"somebody in a door", Game, kHead,
         R"({"tag": "Door", "children": [{"name": "Target", "tag": "LEVEL_clutter", "children": [{"name": "Part"}]}]})",
         true},
    };
    for (const Case& each : cases) {
        DeathStage stage;
        stage.doll->Owner().tag = "Player";
        if (each.state == Killed) Events::PLAYER_KILLED.FireEvent();
        // Assigned after the event, so the row's state is the one that stands when the frames run,
        // whatever a listener made of it.
        GameController::Instance()->currentGameState = each.state;
        stage.Spawn(each.thing).SetPosition(each.at);
        stage.scene.Find("Part")->Add<SphereCollider>().radius = 0.05f;
        stage.scene.Find<Collider>("Part")->isTrigger = true;
        // Added by hand, as the JSON trees name the object but not this test's own component.
        Target& target = stage.scene.Find("Target")->Add<Target>();
        // The comparison adds 1 or 0. The observer is declared after the stage, so it is gone
        // before the target it refers to.
        const EventObserver observer(
            [&](std::string_view name, auto) { target.messages += name == "PICKUP_COLLECTED"; });
        stage.RunFrames(3);
        // Three frames of touching must still give one message, so a repeated one fails the row as
        // well.
        EXPECT_EQ(target.messages, each.felt ? 1 : 0) << each.what;
    }
}

}  // namespace
}  // namespace klomb
