/*
 * Steps frames by hand to check how a rolling number moves, stops at its target and turns round.
 */
#include "game/frontend/menus/roll_number_text.h"
#include "engine/ui/text.h"
#include "support/booted_stage.h"

namespace klomb {
namespace {

TEST(RollNumberText, CountsUpOrDownFromWhatItShowsAStepAFrame) {
    BootedStage stage;
    Object& counter = stage.Spawn(R"({"components": {
        "Text": {}, "RollNumberText": { "tickAmount": 0.25 }}})");
    RollNumberText& roll = *counter.Get<RollNumberText>();
    const Text& text = *counter.Get<Text>();

    roll.StartRoll(1.1f);
    EXPECT_EQ(text.text, "0.25");  // the first step at once
    stage.RunFrames(1);
    EXPECT_EQ(text.text, "0.50");
    // After 0.75 and 1.00 a full step would give 1.25, so the last one is cut to 1.10.
    stage.RunFrames(5);
    EXPECT_EQ(text.text, "1.10");  // and no further

    roll.StartRoll(0);
    // Starts from the 1.10 on show: one step down is 0.85.
    EXPECT_EQ(text.text, "0.85");
    roll.numType = RollNumberText::NumType::Int;
    roll.StartRoll(3);
    stage.RunFrames(20);
    EXPECT_EQ(text.text, "3");
}

}  // namespace
}  // namespace klomb
