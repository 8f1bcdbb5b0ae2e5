/*
 * Moves a runner by hand over two ground tiles and checks where the tiles lie after progress, an
 * origin shift, a death and a reset. The resetter learns of its runner through PLAYER_SET and
 * reacts as frames run, so RunTo() sets the position and then runs one frame.
 */
#include "game/level/ground_resetter.h"

#include "game/core/events.h"
#include "game/game.h"
#include "support/stage.h"

namespace klomb {
namespace {

using testing::ElementsAre;

/// Two tiles 20 long, the first from z -10 to 10, and a runner that is moved by hand.
class GroundResetterTest : public testing::Test, public Stage {
protected:
    GroundResetterTest() {
        // The game's types have to be registered before a GroundResetter can be spawned from text.
        RegisterGame(content.Types());
        Spawn(R"({ "name": "Ground_Section", "scale": [20, 1, 1] })");
        ground = Spawn(R"({ "components": { "GroundResetter": {
            "floorSectionPrefab": { "name": "Tile", "scale": [20, 1, 1] } } } })")
                     .Get<GroundResetter>();
        ground->Subscribe();
        Events::LOAD_1_SCRIPTS.FireEvent();
    }
    ~GroundResetterTest() override { EXPECT_THAT(problems, testing::IsEmpty()); }

    std::vector<float> Tiles() {
        std::vector<float> depths;
        // The order is fixed, first tile then second, so swapped places show up in the pairs
        // below.
        for (const Ref<Object>& tile : {scene.Find("Ground_Section"), scene.Find("Tile")})
            depths.push_back(tile->Position().z);
        return depths;
    }
    void RunTo(float z) {
        runner->SetPosition({0, 0, z});
        RunFrames(1);
    }

    Ref<GroundResetter> ground;
    // Set up before the constructor's body runs, thus before the game's types are registered; that
    // works as this object has no components.
    Ref<Object> runner = Spawn(R"({ "name": "Runner" })");
};

TEST_F(GroundResetterTest, TheTilesLeapFrogAheadOfTheRunner) {
    EXPECT_THAT(Tiles(), ElementsAre(0, -20));
    Events::PLAYER_SET.FireEvent(*runner);
    RunTo(-1);
    EXPECT_THAT(Tiles(), ElementsAre(0, -20));
    // Passing the middle of the tile at 0 sends the one behind it from -20 to 20, one length
    // ahead.
    RunTo(1);
    EXPECT_THAT(Tiles(), ElementsAre(0, 20));
    RunTo(21);
    EXPECT_THAT(Tiles(), ElementsAre(40, 20));

    Events::COORDINATE_RESET.FireEvent(30);
    // The runner here does not follow the origin by itself, so the test moves it by the same 30.
    runner->Move({0, 0, -30});
    EXPECT_THAT(Tiles(), ElementsAre(10, -10));
    RunTo(11);
    EXPECT_THAT(Tiles(), ElementsAre(10, 30));
}

TEST_F(GroundResetterTest, TheNextRoundStartsFromTheFirstTileAgain) {
    Events::PLAYER_SET.FireEvent(*runner);
    RunTo(1);
    Events::PLAYER_KILLED.FireEvent();
    // Far enough for several leaps, yet after the death the tiles stay put.
    RunTo(50);
    EXPECT_THAT(Tiles(), ElementsAre(0, 20));

    Events::ROUND_RESET.FireEvent(ResetType::QuickRestart);
    EXPECT_THAT(Tiles(), ElementsAre(0, -20));
    runner = Spawn(R"({ "name": "Runner" })");
    // The new runner has to be announced, as the resetter knew the old one.
    Events::PLAYER_SET.FireEvent(*runner);
    RunTo(1);
    EXPECT_THAT(Tiles(), ElementsAre(0, 20));
}

}  // namespace
}  // namespace klomb
