/*
 * Spawns two character helpers from JSON and steers them by game events. The horseman is judged by
 * which of its children are active, the parrot by its animator's state, its parent and its
 * position.
 */
#include "engine/animation/animator.h"
#include "game/fatalities/death_stage.h"

namespace klomb {
namespace {

TEST(CharacterHelpers, TheHorsemanShowsOneFaceAndBleedsOnlyWithGoreOn) {
    DeathStage stage;
    // Saved before the spawn, so that the helper finds gore switched off when it starts.
    Store().SaveGoreEnabled(false);
    const Object& horseman = stage.Spawn(R"({"components": {"CharacterZedrikHorsemanHelper": {
        "severedHeadBloodParticles": "Blood",
        "faceOption01": "A", "faceOption02": "B", "faceOption03": "C", "faceOption04": "D"}},
        "children": [{"name": "Blood"}, {"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "D"}]})");
    stage.RunFrames(1);
    // Five children are counted, blood included. As the next check finds the blood inactive, the
    // active one must be a face; which of the four is left open.
    EXPECT_EQ(std::ranges::count_if(horseman.Children(), &Object::IsActive), 1);
    EXPECT_FALSE(horseman.Child(0).IsActive());
    // The event carries the new value itself; the saved setting is still false here.
    Events::GORE_SWITCHED.FireEvent(true);
    EXPECT_TRUE(horseman.Child(0).IsActive());
}

TEST(CharacterHelpers, TheParrotPlaysAlongDiesBesideItsOwnerAndReturnsToItsSeat) {
    DeathStage stage;
    Object& owner = stage.Spawn(R"({"components": {
        "Animator": {"machine": {"states":
            {"Idle": {"behaviours": {"StatemachineTobrinMarsk": {"triggerName": "Preen"}}}}}},
        "TobrinMarskHelper": {"parrotAnimator": "#ParrotTobrin", "parrotTrans": "#ParrotTobrin",
                              "parrotTarg": "Seat"}},
        "children": [{"name": "Seat", "position": [1, 2, 0], "children": [{"name": "ParrotTobrin",
            "components": {"Animator": {"machine": {"states": {"Run": {}, "Preen": {}, "Death": {}}}}}}]}]})");
    const Ref<Animator> parrot = stage.scene.Find<Animator>("ParrotTobrin");
    stage.RunFrames(2);
    EXPECT_EQ(parrot->CurrentState(), "Preen");

    Events::PLAYER_KILLED.FireEvent();
    stage.RunFrames(1);
    EXPECT_EQ(parrot->CurrentState(), "Death");
    EXPECT_EQ(parrot->Owner().Parent(), &owner);

    // Moved off its seat first, so that the position below can only come from the return. The
    // owner has no position of its own, so the seat lies at (1, 2, 0).
    parrot->Owner().SetPosition(kZero);
    Events::ROUND_INITIALIZED.FireEvent();
    EXPECT_EQ(parrot->Owner().Position(), Vec3(1, 2, 0));
}

}  // namespace
}  // namespace klomb
