/*
 * Sets off the shipped shark, laser, ramp and snap traps and checks their animation, physics,
 * events and sounds. Place spawns a trap by name and gives it empty data, after which a test sends
 * it the message that sets it off, calls its collision handlers directly, or lets a body fall on
 * it. A runner tagged Player stands in the scene throughout, because several handlers react to
 * that tag alone.
 */
#include <set>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/core/game_event.h"
#include "game/game.h"
#include "game/level/traps/laser_traps.h"
#include "game/level/traps/shark_traps.h"
#include "game/model/entities.h"
#include "support/stage.h"

namespace klomb {
namespace {

using testing::ElementsAre;

/// The shipped traps, set up as the spawner places them.
class SetOffTraps : public testing::Test, public Stage {
protected:
    SetOffTraps() { RegisterGame(content.Types()); }
    ~SetOffTraps() override { EXPECT_THAT(problems, testing::IsEmpty()); }

    // The name is wrapped in quotes because Spawn takes JSON, where a bare string refers to a
    // template. The frame that runs after the data is set lets the trap start before a test
    // touches it.
    Object& Place(std::string_view trap) {
        Object& placed = Spawn(fmt::format(R"("{}")", trap));
        placed.Get<EntityTrap>()->SetEntityData("");
        RunFrames(1);
        return placed;
    }

    // This initializer runs before the constructor's body registers the game's types, so the JSON
    // gets by with a tag and names no component.
    Object& runner = Spawn(R"({ "tag": "Player" })");
};

TEST_F(SetOffTraps, TheSharkCalmsDownThreeSecondsAfterEachAttack) {
    Object& shark = Place("traps/shark");
    const Animator& animator = *shark.Get<TrapSharkData>()->SharkAnimator;
    auto& fin = *shark.Find("Swim/Shark/Fin")->Get<TrapSharkHelper>();
    // Setting the shark off works once, while a hit on the fin starts another attack. The third
    // step therefore expects Idle from the start.
    const std::pair<const char*, std::function<void()>> attacks[] = {
        {"set off", [&] { shark.Send("ActivateTriggeredTrap"); }},
        {"fin hit",
         [&] {
             fin.OnCollisionEnter({runner, kZero});
         }},
        {"set off again", [&] { shark.Send("ActivateTriggeredTrap"); }},
    };
    for (const auto& [how, attack] : attacks) {
        attack();
        const bool attacks = std::string_view(how) != "set off again";
        // The two waits, 2.9 s and then 3.1 s in all, close in on the three seconds from both
        // sides. They also leave the shark calm before the next step begins.
        RunSeconds(2.9f);
        EXPECT_EQ(animator.CurrentState(), attacks ? "Attack" : "Idle") << how;
        RunSeconds(0.2f);
        EXPECT_EQ(animator.CurrentState(), "Idle") << how;
    }
    EXPECT_FALSE(fin.Owner().Get<Collider>()->IsEnabled());
}

TEST_F(SetOffTraps, OnlyTheRunnerBreaksALaserBeam) {
    Object& laser = Place("traps/laser_beam_small");
    auto& trap = *laser.Get<TrapLaserBeamData>();
    // Four things make up a whole beam: the beam shows, both holders are held still, and the box
    // still reacts. The passers must leave all of them as they are.
    const auto intact = [&] {
        return trap.laserBeamObject->IsActive() && trap.laserHolderLeft->isKinematic &&
               trap.laserHolderRight->isKinematic && laser.Get<BoxCollider>()->IsEnabled();
    };
    // The last passer is the laser's own left part, which must not break the beam that it belongs
    // to.
    for (Object* passer : {&Spawn("{}"), &Spawn(R"({ "tag": "Floor" })"), &*laser.Find("Left")}) {
        trap.OnTriggerEnter({*passer, kZero});
        EXPECT_TRUE(intact()) << passer->tag;
    }
    trap.OnTriggerEnter({runner, kZero});
    EXPECT_FALSE(trap.laserBeamObject->IsActive());
    EXPECT_FALSE(trap.laserHolderLeft->isKinematic || trap.laserHolderRight->isKinematic);
    EXPECT_FALSE(laser.Get<BoxCollider>()->IsEnabled());
    // The beam, holders and box change within the call itself, but the animator needs a frame to
    // reach its new state.
    RunFrames(1);
    EXPECT_EQ(laser.Get<Animator>()->CurrentState(), "LaserOff");
}

TEST_F(SetOffTraps, TheRampBouncesThenBoostsOnce) {
    Object& ramp = Place("traps/ramp");
    std::vector<std::string> heard;
    // Records the events in the order they fire, name and payload in one string, for as long as
    // the observer is in scope.
    const EventObserver observer([&](std::string_view name, const std::string& payload) {
        heard.push_back(fmt::format("{} {}", name, payload));
    });
    ramp.Send("ActivateTriggeredTrap");
    ramp.Send("ActivateTriggeredTrap");
    // The message went out twice, yet the list must hold exactly these three entries, so a second
    // bounce, boost or sound would fail here.
    EXPECT_THAT(heard, ElementsAre("BOUNCE_BEGIN 720.00", "BOOST_BEGIN 20.00",
                                   "AUDIO_PLAY_SOUNDEFFECT ramp"));
    EXPECT_FALSE(ramp.Find("Bounce")->IsActive());
}

// Whatever lands on a snap trap sets it off, a thrown body or a stray ball; the floor does not.
TEST_F(SetOffTraps, ThingsThatLandOnASnapTrapSetItOff) {
    const struct {
        std::string_view trap, tag;
        bool springs;
    } cases[] = {
        {"traps/bear_trap", "", true},
        {"traps/mousetrap", "", true},
        {"traps/bear_trap", "Floor", false},
    };
    for (const auto& [name, tag, springs] : cases) {
        Object& trap = Place(name);
        Spawn(fmt::format(R"({{ "tag": "{}", "position": [0, 3, 0], "components": {{
            "RigidBody": {{}}, "BoxCollider": {{ "size": [0.5, 0.5, 0.5] }} }} }})",
                          tag));
        RunSeconds(1);
        EXPECT_EQ(trap.Get<Animator>()->CurrentState() == "Activate", springs) << name << tag;
        trap.Destroy();
    }
}

TEST_F(SetOffTraps, TheSharkAndTheBeamsSoundWhatTheyDo) {
    // The null override leaves out the AudioPlayer component of the shipped audio scene.
    Spawn(R"({ "base": "scenes/audio", "overrides": { "AudioPlayer": null } })");
    // Collects the file names of the clips playing at this moment. The set drops doubles and sorts
    // the names, so the expected lists below have to be in alphabetical order.
    const auto playing = [](Object& trap) {
        std::set<std::string> clips;
        for (const Ref<AudioSource>& source : trap.AllBelow<AudioSource>()) {
            if (source->IsPlaying()) clips.insert(source->clip->file.stem().string());
        }
        return clips;
    };
    Object& shark = Place("traps/shark");
    Object& burning = Place("traps/laser_beam_small");
    Object& breaking = Place("traps/laser_beam_large");
    EXPECT_THAT(playing(shark), ElementsAre("shark_motor"));
    EXPECT_THAT(playing(burning), ElementsAre("laser_hum_loop"));

    shark.Send("ActivateTriggeredTrap");
    // A touch of the solid beam burns and the hum goes on, whereas passing through the trigger of
    // the other laser breaks it and its hum must stop.
    burning.Find("Beam/Solid")->Get<TrapLaserBeamHelper>()->OnCollisionEnter({runner, kZero});
    breaking.Get<TrapLaserBeamData>()->OnTriggerEnter({runner, kZero});
    RunFrames(2);
    EXPECT_THAT(playing(shark), ElementsAre("shark_bite", "shark_motor"));
    EXPECT_THAT(playing(burning), ElementsAre("laser_burn", "laser_hum_loop"));
    EXPECT_THAT(playing(breaking), ElementsAre("laser_break"));
}

}  // namespace
}  // namespace klomb
