/*
 * Lets a falling pencil or dynamite kill the runner in the real game and checks what the kill does
 * to the body. MeetAhead plays from launch to past the death, and the tests then inspect the
 * scene. They assert the logged kill first, since the state of the body means nothing without it.
 */
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "game/character/catalogue/character_loader.h"
#include "game/core/scene_objects.h"
#include "game/fatalities/character_fatalities.h"
#include "game/level/entity_spawner.h"
#include "game/level/traps/pencil_traps.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

using testing::ElementsAre;

class ThrownTraps : public PlayFixture {
protected:
    /// Runs a round on breathers alone, and puts the trap in the runner's path far enough ahead
    /// that the runner sets it off on the way, as it would in a section.
    void MeetAhead(std::string_view trap, float ahead) {
        Relaunch();
        Play("wait 2");
        // Must be set before the start, so that the round is laid with breathers.
        GetScene().Find<EntitySpawner>(objects::kSpawnController)->testTrapSection =
            GetScene().GetContent().Load<Template>("sections/breather");
        // At 5 units a second, 14 units take 2.8 of the six seconds, which leaves time for the
        // kill.
        Play(fmt::format("tap StartButton; until CONTROL_STARTED; place {} {}; wait 6", trap,
                         ahead));
    }

    Object& Runner() { return *Characters(GetScene()).GetCurrentSkinGameObject(); }
};

TEST_F(ThrownTraps, APencilKeepsTheBodyItKilledHangingFromIt) {
    MeetAhead("traps/pencil_rain", 14);
    ASSERT_THAT(Fired("TRAP_KILL_LOG"), ElementsAre("PencilRain"));
    EXPECT_TRUE(GetScene().Find("FATALITY_PencilRain"));
    const Object& pelvis = Runner().Get<CharacterFatalities>()->rigidBodyPelvis->Owner();
    // The parent is dereferenced below, so a null one has to stop the test here.
    ASSERT_NE(pelvis.Parent(), nullptr);
    EXPECT_EQ(pelvis.Parent()->name, "Attach");
    EXPECT_TRUE(pelvis.Parent()->Root().Get<TrapPencilArrowHelper>());
}

TEST_F(ThrownTraps, ABlastCharsTheRunnerBlack) {
    MeetAhead("traps/dynamite_drop", 14);
    ASSERT_THAT(Fired("TRAP_KILL_LOG"), ElementsAre("DynamiteDrop"));
    int charred = 0;
    GetScene().ForEach<MeshRenderer>([&](const MeshRenderer& shown) {
        // Counts the runner's own parts only, as other things in the scene may be black.
        if (shown.color == kBlack && shown.Owner().IsWithin(Runner())) ++charred;
    });
    EXPECT_GT(charred, 8);
}

}  // namespace
}  // namespace klomb
