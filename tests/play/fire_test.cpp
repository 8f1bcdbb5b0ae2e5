#include "engine/audio/audio_source.h"
#include "engine/particles/emitter.h"
#include "engine/scene/template.h"
#include "game/character/catalogue/character_loader.h"
#include "game/character/runner/character_motor.h"
#include "game/core/events.h"
#include "game/core/scene_objects.h"
#include "game/level/entity_spawner.h"
#include "game/level/floor_checkpoint.h"
#include "game/level/traps/trap_fire_character_helper.h"
#include "game/model/entities.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Effector = CharacterMotor::CharacterEffector;

constexpr float kCountdown = 5;  ///< seconds from the fire to the burn death

/// A round on floors that hold nothing but their doors, with a runner that tanning beds set alight.
class Fire : public PlayFixture {
protected:
    Fire() {
        Play("wait 3");
        GetScene().Find<EntitySpawner>(objects::kSpawnController)->testTrapSection =
            Load(R"({ "base": "sections/_section", "name": "Empty", "with": { "length": 30 } })");
        Play("tap StartButton; until CONTROL_STARTED; wait 0.5");
    }

    const Template& Load(std::string_view json) {
        return GetScene().GetContent().Load<Template>(Json::Parse(json, "fire test"));
    }
    Object& Runner() { return *Characters(GetScene()).GetCurrentSkinGameObject(); }
    CharacterMotor& Motor() { return *Characters(GetScene()).GetCurrentCharacterMotor(); }

    /// A tanning bed ahead goes off, as its rays would set it.
    Object& LightUp() {
        const Template& bed = GetScene().GetContent().Load<Template>("traps/tanning_bed");
        Object& placed = GetScene().Spawn(bed, Runner().Position() + Vec3(0, 0, 30));
        placed.Send("ActivateTriggeredTrap");
        return placed;
    }
    std::vector<TrapFireCharacterHelper*> Fires() {
        std::vector<TrapFireCharacterHelper*> fires;
        GetScene().ForEach<TrapFireCharacterHelper>([&](auto& fire) { fires.push_back(&fire); });
        return fires;
    }
    /// Alerts stand on their own in the world.
    long Alerts() {
        return std::ranges::count_if(GetScene().Roots(),
                                     [](const auto& root) { return root->name == "Fire Alert"; });
    }
    long LastWords() {
        return std::ranges::count(Fired("AUDIO_PLAY_SOUNDEFFECT"),
                                  std::string("fireKillCharacter"));
    }
    bool FireSounds() { return GetScene().Find<AudioSource>("FireSustainSource")->IsPlaying(); }
};

TEST_F(Fire, ABurningRunnerDiesWhenTheCountdownEndsAndTheBedThatLitItTakesTheKill) {
    Object& bed = LightUp();
    ASSERT_THAT(Fires(), SizeIs(1));
    TrapFireCharacterHelper& fire = *Fires()[0];
    EXPECT_EQ(&fire.Owner().Root(), &Runner());
    EXPECT_EQ(fire.Owner().Get<EntityTrap>()->type, EntityTrap::EntityTrapType::TanningBed);
    EXPECT_EQ(Motor().GetCurrentCharacterEffector(), Effector::Fire);
    EXPECT_TRUE(FireSounds());
    EXPECT_EQ(Alerts(), 1);

    // Burning already: neither that bed again nor another lights a second fire.
    Play("wait 1");
    bed.Send("ActivateTriggeredTrap");
    LightUp();
    EXPECT_THAT(Fires(), SizeIs(1));
    EXPECT_EQ(Alerts(), 1);
    EXPECT_THAT(Fired("APPLY_CHARACTER_EFFECTOR"), ElementsAre("Fire"));

    Play(fmt::format("wait {}", kCountdown - 1.2f));
    EXPECT_THAT(Fired("PLAYER_KILLED"), IsEmpty());
    Play("until PLAYER_KILLED 0.4");
    EXPECT_THAT(Fired("TRAP_KILL_LOG"), ElementsAre("TanningBed"));
    EXPECT_TRUE(Runner().Find("Charred Skeleton"));
    EXPECT_EQ(LastWords(), 0);
    Play("wait 0.4");  // the bones drop, and the fire has its last word
    EXPECT_EQ(LastWords(), 1);
    EXPECT_FALSE(FireSounds());
    EXPECT_EQ(fire.fireParticles->rate, 0);
}

TEST_F(Fire, WaterPutsItOutAndTheNextFireCountsDownAfresh) {
    LightUp();
    Play("wait 3");
    Events::APPLY_CHARACTER_EFFECTOR.FireEvent(Effector::None);
    EXPECT_FALSE(FireSounds());
    ASSERT_THAT(Fires(), SizeIs(1));
    EXPECT_EQ(Fires()[0]->fireParticles->rate, 0);
    EXPECT_GT(Fires()[0]->smokeParticles->rate, 0);
    // It smokes for 2.5 s and is gone 1.5 s later.
    Play("wait 2.4");
    EXPECT_GT(Fires()[0]->smokeParticles->rate, 0);
    Play("wait 1.5");
    EXPECT_THAT(Fires(), SizeIs(1));
    Play("wait 0.2");
    EXPECT_THAT(Fires(), IsEmpty());

    LightUp();
    EXPECT_TRUE(FireSounds());
    Play(fmt::format("wait {}", kCountdown - 0.2f));
    EXPECT_THAT(Fired("PLAYER_KILLED"), IsEmpty());
    Play("until PLAYER_KILLED 0.4");
    EXPECT_THAT(Fired("TRAP_KILL_LOG"), ElementsAre("TanningBed"));
}

TEST_F(Fire, AHelmetTakesTheBurnAndTheFireGoesOutWithItsSound) {
    Play("place pickups/helmet 3; wait 1");
    LightUp();
    Play(fmt::format("wait {}", kCountdown + 0.1f));
    EXPECT_THAT(Fired("HELMET_COLLISION"), SizeIs(1));
    EXPECT_THAT(Fired("PLAYER_KILLED"), IsEmpty());
    EXPECT_EQ(Motor().GetCurrentCharacterEffector(), Effector::None);
    EXPECT_FALSE(FireSounds());
    ASSERT_THAT(Fires(), SizeIs(1));
    EXPECT_EQ(Fires()[0]->fireParticles->rate, 0);
}

TEST_F(Fire, ADeathByAnotherTrapLeavesTheFlamesOutOnTheBody) {
    LightUp();
    Play("wait 1");
    StrikeDown();
    EXPECT_THAT(Fired("TRAP_KILL_LOG"), ElementsAre("Hammer"));
    EXPECT_FALSE(FireSounds());
    // No blast where the countdown would have ended, and the flames are not cleared away after.
    Play(fmt::format("wait {}", kCountdown - 0.7f));
    ASSERT_THAT(Fires(), SizeIs(1));
    EXPECT_FALSE(Fires()[0]->explosionParticles->IsPlaying());
    Play("wait 4.5");
    ASSERT_THAT(Fires(), SizeIs(1));
    EXPECT_EQ(Fires()[0]->fireParticles->rate, 0);
    EXPECT_THAT(Fired("APPLY_CHARACTER_EFFECTOR"), ElementsAre("Fire"));
}

TEST_F(Fire, TheHazmatEmployeesFlamesSetTheRunnerAlightAndTakeTheKill) {
    // Beside the lane, spraying across it.
    Object& hazmat =
        GetScene().Spawn(GetScene().GetContent().Load<Template>("traps/hazmat_employee"),
                         Runner().Position() + Vec3(-5, 0, 18), FromEuler({0, 90, 0}));
    hazmat.Get<EntityTrap>()->SetEntityData("1,0");
    Play("until PLAYER_KILLED 12");
    EXPECT_EQ(Fired("APPLY_CHARACTER_EFFECTOR").front(), "Fire");
    EXPECT_THAT(Fired("TRAP_KILL_LOG"), ElementsAre("FireHazmatEnemy"));
    EXPECT_TRUE(Runner().Find("Charred Skeleton"));
}

TEST_F(Fire, RunningIntoTheHazmatEmployeeKnocksHimDownAndHisFiveGemsFlyToTheRunner) {
    // In the lane with his back to the runner, so that his flames go the other way.
    Object& hazmat =
        GetScene().Spawn(GetScene().GetContent().Load<Template>("traps/hazmat_employee"),
                         Runner().Position() + Vec3(0, 0, 6));
    hazmat.Get<EntityTrap>()->SetEntityData("1,0");
    Play("until EMPLOYEE_HIT 3; wait 2");
    EXPECT_THAT(Fired("GEMS_COLLECTED"), ElementsAre("1 1", "1 1", "1 1", "1 1", "1 1"));
    EXPECT_THAT(Fired("PLAYER_KILLED"), IsEmpty());
}

/// What stands in the runner's way, and what its kill is logged as.
struct Obstacle {
    std::string_view name;
    std::string_view prefab;
    float x;  ///< from the runner's lane
    std::string_view kind;
    bool charred;  ///< the paired death leaves a charred skeleton
};

void PrintTo(const Obstacle& obstacle, std::ostream* out) {
    *out << obstacle.name;
}

class Obstacles : public Fire, public testing::WithParamInterface<Obstacle> {};

TEST_P(Obstacles, KillOnTouchUnderTheirOwnKind) {
    const Obstacle& obstacle = GetParam();
    Object& placed =
        GetScene().Spawn(GetScene().GetContent().Load<Template>(std::string(obstacle.prefab)),
                         Runner().Position() + Vec3(obstacle.x, 0, 15));
    if (const auto door = placed.Get<FloorCheckpoint>()) door->SetFloor(4, false);
    Play("until PLAYER_KILLED 6");
    EXPECT_THAT(Fired("TRAP_KILL_LOG"), ElementsAre(obstacle.kind));
    EXPECT_EQ(bool(Runner().Find("Charred Skeleton")), obstacle.charred);
    EXPECT_THAT(Fired("NEW_FLOOR_STARTED"), ElementsAre("1"));
}

INSTANTIATE_TEST_SUITE_P(
    Fire, Obstacles,
    testing::Values(
        Obstacle{"Blaze", "traps/blaze", 0, "Fire", true},
        // The runner meets the wall well clear of the doorway and of the staff before it.
        Obstacle{"DoorWall", "doors/it_support", -8, "LevelDoor", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace klomb
