/*
 * Kills runners in every way the library knows and checks which death was chosen, what was logged
 * and where the bodies end up. The choice tests let the stage pick by gore setting, character and
 * killer; the others fix the death through Perform and let physics run. Each case builds its own
 * stage, so no body or setting is carried over to the next.
 */
#include <fmt/format.h>

#include <set>

#include "engine/particles/emitter.h"
#include "game/fatalities/death_stage.h"
#include "game/fatalities/fatality_library.h"

namespace klomb {
namespace {

using ::testing::IsEmpty;

/// A killer with the parts of every trap that holds its victim.
constexpr std::string_view kEveryTrap = R"({"position": [0, 0, 3], "components": {
    "TrapMousetrapData": {"characterAttachPoint": "Grip", "mouseHitCollider": "Grip"},
    "TrapPencilArrowHelper": {"PencilObject": "Grip", "CharacterAttachPoint": "Grip"},
    "TrapSharkData": {"SharkAnimator": "Grip", "SharkMouthLocation": "Grip"},
    "TrapWoodchipperData": {"woodChipperObjectAnimator": "Grip", "characterAttachPoint": "Grip",
                            "collider": "Grip"},
    "TrapStaplerData": {"stapleObject": {}, "stapleSpawnPoint": "Grip", "klombLogoRight": "Grip",
                        "klombLogoLeft": "Grip", "characterAttachPoint": "Grip"}},
    "children": [{"name": "Grip", "position": [0, 2, 0], "components":
        {"BoxCollider": {"isTrigger": true}, "Animator": {"machine": {"states": {"Still": {}}}}}}]})";

Vec3 At(const Ref<RigidBody>& bone) {
    return bone->Owner().Position();
}

// Opens a stage just to read the library's list. The file names are copied out as strings, so they
// outlive that stage and can be loaded again in others.
std::vector<std::string> Deaths() {
    const DeathStage stage;
    std::vector<std::string> files;
    for (const auto& death : stage.scene.Find<FatalityLibrary>("Fatality Library")->fatalityList) {
        files.push_back(death->FileName());
    }
    return files;
}

// Fixes the death before Kill starts it, so that the killer decides only whether the death finds
// the parts it holds on to, not which death it is.
void Perform(DeathStage& stage, std::string_view death, std::string_view killer = kEveryTrap) {
    stage.doll->testFatalityObj = stage.content.Load<Template>(death);
    stage.Kill(stage.Spawn(killer));
}

TEST(DeathChoice, GoreThenCharacterThenTrapDecide) {
    struct Case {
        bool gore;
        bool ownDeath;
        std::string_view death;
    };
    // Each row takes away what decided the row before. With gore off, the character's own death is
    // passed over; with gore on it wins over the trap; without it, the death paired with the trap
    // is left.
    for (const Case& each : {Case{false, true, "FATALITY_NoGoreRagdoll"},
                             {true, true, "FATALITY_CharSpoops"},
                             {true, false, "FATALITY_BearTrap"}}) {
        DeathStage stage;
        Store().SaveGoreEnabled(each.gore);
        if (each.ownDeath) {
            stage.character->customFatality =
                stage.content.Load<Template>(std::string_view("fatalities/spoops"));
        }
        std::string logged;
        const EventObserver observer([&](std::string_view name, const std::string& payload) {
            // Appended and not assigned, so a kill logged twice would read "BeartrapBeartrap" and
            // fail.
            if (name == "TRAP_KILL_LOG") logged += payload;
        });
        Object& trap = stage.Spawn(R"({"components": {"EntityTrap": {"type": "Beartrap"}}})");
        EXPECT_EQ(stage.Kill(trap), each.death);
        // The trap is logged in all three rows, even where its own death was not the one chosen.
        EXPECT_EQ(logged, "Beartrap");

        stage.RunSeconds(0.5f);
        size_t droplets = 0;
        // Adds up the living particles of every emitter in the scene. The check works both ways:
        // none with gore off, at least one with it on.
        stage.scene.ForEach<Emitter>([&](Emitter& wound) { droplets += wound.Particles().size(); });
        EXPECT_EQ(droplets > 0, each.gore);
    }
}

TEST(DeathChoice, AKillerThatIsNoTrapDrawsFromTheElevenGeneralDeathsAndIsNotLogged) {
    DeathStage stage;
    const auto library = stage.scene.Find<FatalityLibrary>("Fatality Library");
    std::set<std::string> pool;
    // With equal chances, the odds that some death of eleven stays undrawn in 300 draws are far
    // below one in a billion, so the set holds the whole pool.
    for (int i = 0; i < 300; ++i)
        pool.insert(library->GetMiscellaneousFatality()->Prototype().name);
    EXPECT_EQ(pool.size(), 11u);

    const EventObserver observer(
        [](std::string_view name, auto) { EXPECT_NE(name, "TRAP_KILL_LOG"); });
    // An empty object carries no EntityTrap, so the death must come from the pool gathered above.
    EXPECT_TRUE(pool.contains(stage.Kill(stage.scene.SpawnEmpty("Door"))));
}

TEST(DeathChoice, ADeathThatHoldsOnToItsTrapIsAPlainFallOnAKillerWithoutItsParts) {
    using enum EntityTrap::EntityTrapType;
    const std::pair<EntityTrap::EntityTrapType, std::string_view> cases[] = {
        {Stapler, "FATALITY_Stapler"},
        {Woodchipper, "FATALITY_Woodchipper"},
        {MouseTrap, "FATALITY_Mousetrap"},
        {Shark, "FATALITY_SharkBite"}};
    for (const auto& [type, death] : cases) {
        for (const bool hasParts : {true, false}) {
            SCOPED_TRACE(
                fmt::format("{} {}", EnumName(type), hasParts ? "with its parts" : "bare"));
            DeathStage stage;
            std::string logged;
            const EventObserver observer([&](std::string_view name, const std::string& payload) {
                if (name == "TRAP_KILL_LOG") logged += payload;
            });
            Object& killer = stage.Spawn(hasParts ? kEveryTrap : std::string_view("{}"));
            // The type is added after the spawn, so one killer with all the parts can stand for
            // each of the four traps.
            killer.Add<EntityTrap>().type = type;
            EXPECT_EQ(stage.Kill(killer), hasParts ? death : "FATALITY_NoGoreRagdoll");
            // The kill goes down under the trap's type even when the death itself fell back to the
            // plain ragdoll.
            EXPECT_EQ(logged, EnumName(type));
        }
    }
}

TEST(Deaths, EveryOneLeavesTheBodyInTheOfficeWhetherOrNotItFindsItsTrap) {
    for (const std::string& death : Deaths()) {
        for (const std::string_view killer : {kEveryTrap, std::string_view("{}")}) {
            SCOPED_TRACE(death);
            DeathStage stage;
            Perform(stage, death, killer);
            // Long enough for a thrown or dropped body to show whether it leaves the room or falls
            // through the floor.
            stage.RunSeconds(8);
            stage.scene.ForEach<RigidBody>([](RigidBody& bone) {
                const Vec3 at = At(bone);
                // Every bone must lie between 0.3 below the floor's zero and 8 above it, and
                // within 100 of the origin. A position that is not a number fails too, since each
                // comparison with it is false.
                EXPECT_TRUE(at.y > -0.3f && at.y < 8 && glm::length(at) < 100)
                    << bone.Owner().name << ' ' << at.x << ' ' << at.y << ' ' << at.z;
            });
            EXPECT_THAT(stage.problems, IsEmpty());
        }
    }
}

TEST(Deaths, TheBearTrapKeepsTheLegs) {
    DeathStage stage;
    // Measured before the death, as the place where the trap must hold the shin.
    const Vec3 shin = At(stage.doll->rigidbodyLegLowerLeft);
    Perform(stage, "fatalities/bear_trap");
    stage.RunSeconds(2);
    EXPECT_LT(glm::distance(At(stage.doll->rigidbodyLegLowerLeft), shin), 0.01f);
    // The killer stands at z 3, so a head beyond 4 has been flung past it while the shin stayed
    // within 0.01 of its place.
    EXPECT_GT(At(stage.doll->rigidBodyHead).z, 4);
    EXPECT_TRUE(stage.doll->GetJointArmUpperLeft());
}

TEST(Deaths, APinnedBodyRidesItsTrapAndTheChipperShootsOnlyTheHeadOut) {
    DeathStage stage;
    Perform(stage, "fatalities/woodchipper");
    Object& grip = *stage.scene.Find("Grip");
    for (int frame = 0; frame < 240; ++frame) {
        // Moved a little before each frame, 240 times 0.02 or 4.8 in all, so that a body left
        // behind would be far outside the 1.2 allowed below.
        grip.Move({0.02f, 0, 0});
        stage.RunFrames(1);
    }
    EXPECT_LT(glm::distance(At(stage.doll->rigidBodyHead), grip.Position()), 1.2f);
    stage.RunSeconds(1);
    // The head was still near the grip a second ago, so the shot must fall within that second.
    EXPECT_GT(At(stage.doll->rigidBodyHead).z, grip.Position().z + 6);
    // Compared exactly and not within a tolerance: the pinned pelvis must sit on the grip itself,
    // even after the head has gone.
    EXPECT_EQ(At(stage.doll->rigidBodyPelvis), grip.Position());
}

}  // namespace
}  // namespace klomb
