/*
 * Spawns shipped employees and clutter into the running game and knocks them by sending the same
 * message the runner's relay sends. Place() creates the object and hands it its data string; a
 * short wait then lets it act on that before the checks. Outcomes are read from the components and
 * from the recorded events, which pile up over a test, so loops compare counts taken before and
 * after. The door test also covers who moves an employee when the origin shifts.
 */
#include "engine/animation/animator.h"
#include "engine/animation/path_animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "game/character/catalogue/character_loader.h"
#include "game/character/runner/character_motor.h"
#include "game/core/events.h"
#include "game/core/scene_objects.h"
#include "game/level/clutter/employee_collision.h"
#include "game/level/clutter/employee_setup.h"
#include "game/level/entity_spawner.h"
#include "game/level/floor_checkpoint.h"
#include "game/level/pickups/gem_extender.h"
#include "game/level/round_object.h"
#include "game/model/entities.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;
using Action = EmployeeSetup::CharacterAction;

/// The shipped employees and clutter in the real game, knocked as the runner's relay knocks them.
class ClutterTest : public PlayFixture {
protected:
    ClutterTest() { Play("wait 3"); }

    Object& Place(std::string_view templateName, std::string data, Vec3 at = {0, 0, 40}) {
        Object& placed = GetScene().Spawn(GetScene().GetContent().Load<Template>(templateName), at);
        // The data comes after the spawn, through the common clutter interface, so one helper
        // serves employees and the water cooler alike.
        placed.Get<EntityClutter>()->SetEntityData(std::move(data));
        return placed;
    }

    /// Gems that fly to the runner by themselves, as only thrown ones do.
    int ThrownGems() {
        // Counted by component and not by name; tests take the difference, as earlier gems may
        // still be about.
        int count = 0;
        GetScene().ForEach<GemExtender>([&](GemExtender&) { ++count; });
        return count;
    }

    // A kinematic torso is held by the animation; once it is not, physics moves the body.
    static bool Limp(const Object& employee) {
        const Ref<EmployeeCollision> body = employee.GetBelow<EmployeeCollision>();
        return !body->rigidBodyTorso->isKinematic;
    }
};

TEST_F(ClutterTest, AnEmployeeDoesWhatItsCodeSaysAndIgnoresWhatIsNoCode) {
    // Spaces around a code are ignored, as in " 3 ". Numbers outside the range, such as 11 and -1,
    // and text that is not a whole number, such as "2.0", fall back to Idle.
    const struct {
        std::string data;
        Action action;
        std::string_view state;
    } cases[] = {{"0", Action::Dancing, "Dancing"},
                 {"1", Action::Idle, "Idle"},
                 {"2", Action::Breakdancing, "Breakdancing"},
                 {" 3 ", Action::Typing, "Typing"},
                 {"4", Action::Path1, "TextWalk"},
                 {"6", Action::Path3, "Walk"},
                 {"8", Action::Path5, "Run"},
                 {"9", Action::Twerk, "Twerk"},
                 {"10", Action::Yelling, "Yelling"},
                 {"11", Action::Idle, "Idle"},
                 {"-1", Action::Idle, "Idle"},
                 {"1,5", Action::Idle, "Idle"},
                 {"2.0", Action::Idle, "Idle"},
                 {"dance", Action::Idle, "Idle"},
                 {"", Action::Idle, "Idle"}};
    for (const auto& [data, action, state] : cases) {
        SCOPED_TRACE(data);
        Object& employee = Place("people/employees/clerk", data);
        Play("wait 0.1");
        const EmployeeSetup& setup = *employee.Get<EmployeeSetup>();
        EXPECT_EQ(setup.CharacterActionInstance, action);
        EXPECT_EQ(setup.CharacterAnimator->CurrentState(), state);
        // Only the first walk shows the phone, and only a walk is under way.
        EXPECT_EQ(setup.phoneObject->IsActive(), action == Action::Path1);
        const bool walking = action >= Action::Path1 && action <= Action::Path5;
        // ActivePath counts from 1, with 0 for no path, hence the minus one where it indexes
        // PathObject below.
        EXPECT_EQ(setup.ActivePath, walking ? static_cast<int>(action) - 4 : 0);
        if (walking) {
            EXPECT_TRUE(setup.PathObject[setup.ActivePath - 1]->IsActive());
        }
        // Clears the spot, as the next employee is placed at the same position.
        employee.Destroy();
    }
}

TEST_F(ClutterTest, AnEmployeeFallsOnceAndPaysUnlessItBelongsToTheMysteryBoxScene) {
    for (const bool giftbox : {false, true}) {
        SCOPED_TRACE(giftbox);
        // The events of the first pass are still in the record during the second, so one hit is
        // expected on top of this number.
        const size_t hitsBefore = Fired("EMPLOYEE_HIT").size();
        const int gemsBefore = ThrownGems();
        Object& employee = Place("people/employees/manager", "4");
        employee.GetBelow<EmployeeCollision>()->isGiftboxMenu = giftbox;
        Play("wait 0.5");
        // A falling body can be touched by several parts of the runner; three messages must count
        // as one hit.
        for (int touch = 0; touch < 3; ++touch) employee.Send("ActivateClutterHit");
        Play("wait 0.1");

        EXPECT_THAT(Fired("EMPLOYEE_HIT"), SizeIs(hitsBefore + 1));
        EXPECT_TRUE(Limp(employee));
        // Code 4 set the employee walking on the first path, which has to stop once it is down.
        EXPECT_FALSE(employee.Get<EmployeeSetup>()->PathObject[0]->IsActive());
        const int thrown = ThrownGems() - gemsBefore;
        if (giftbox) {
            EXPECT_EQ(thrown, 0);
        } else {
            EXPECT_GE(thrown, 4);
            EXPECT_LE(thrown, 8);
        }
    }
    EXPECT_THAT(Fired("AUDIO_PLAY_FROM_COLLECTION"), Contains("grunt true"));
}

TEST_F(ClutterTest, ADoorEmployeeGoesWithItsDoorUntilKnockedDownThenWithTheOrigin) {
    const auto& doors =
        GetScene().Find<EntitySpawner>(objects::kSpawnController)->checkpointPrefabs;
    // Index 1 is the door for floor 2, matching the floor set on the next line.
    Object& door = GetScene().Spawn(doors.at(1), {0, 0, 60});
    door.Get<FloorCheckpoint>()->SetFloor(2, false);
    Play("wait 0.1");
    Object& employee = door.GetBelow<EntityClutter>()->Owner();
    const float offset = employee.Position().z - door.Position().z;

    Events::COORDINATE_RESET.FireEvent(20);
    // While the employee hangs on the door, the door's shift carries it along. If it also shifted
    // by itself it would move 40 instead of 20, and the offset would change.
    EXPECT_FLOAT_EQ(employee.Position().z - door.Position().z, offset);

    employee.Send("ActivateClutterHit");
    // The knock cuts it loose from the door, and from then on its own RoundObject has to follow
    // the origin, so that must be enabled at the same moment.
    EXPECT_EQ(employee.Parent(), nullptr);
    EXPECT_TRUE(employee.Get<RoundObject>()->IsEnabled());
    const float knockedAt = employee.Position().z;
    Events::COORDINATE_RESET.FireEvent(20);
    // Exactly 20: neither left behind nor shifted twice.
    EXPECT_FLOAT_EQ(employee.Position().z, knockedAt - 20);
}

TEST_F(ClutterTest, AWaterCoolerBurstsAndPutsOutOnlyARunnerOnFire) {
    Play("tap StartButton; until CONTROL_STARTED");
    for (const auto effector : {CharacterEffector::None, CharacterEffector::Fire}) {
        SCOPED_TRACE(static_cast<int>(effector));
        Events::APPLY_CHARACTER_EFFECTOR.FireEvent(effector);
        // Taken after the effect above is applied, since that event is recorded too and must not
        // count as the cooler's.
        const size_t appliedBefore = Fired("APPLY_CHARACTER_EFFECTOR").size();
        Object& cooler = Place("clutter/water_cooler", "");
        cooler.Send("ActivateClutterHit");
        // The second knock must not burst the cooler or send the effect again.
        cooler.Send("ActivateClutterHit");
        Play("wait 0.1");

        EXPECT_FALSE(cooler.Find("Tank"));
        EXPECT_THAT(Fired("AUDIO_PLAY_SOUNDEFFECT"), Contains("waterCooler"));
        const Ref<CharacterMotor> motor = Characters(GetScene()).GetCurrentCharacterMotor();
        EXPECT_EQ(motor->GetCurrentCharacterEffector(), CharacterEffector::None);
        // A burning runner gets one further event, which clears the fire; a runner without an
        // effect gets none.
        EXPECT_THAT(Fired("APPLY_CHARACTER_EFFECTOR"),
                    SizeIs(appliedBefore + (effector == CharacterEffector::Fire ? 1 : 0)));
    }
}

}  // namespace
}  // namespace klomb
