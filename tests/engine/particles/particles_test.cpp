/*
 * Runs emitters and trails in a bare scene and checks them by their particle counts, their
 * positions and the bounds of the quads they would draw. SpawnEmitter builds an emitter from JSON
 * fields, and Shown collects an effect's quads for a fixed view, so no renderer is needed. Singed
 * stands in for a game component and records what a flame reports. Frames must run between a
 * change and its check, since particles advance with the scene.
 */
#include "engine/graphics/view.h"
#include "engine/particles/emitter.h"
#include "engine/particles/quads.h"
#include "engine/particles/renderers.h"
#include "support/stage.h"

namespace klomb {
namespace {

// Hears collisions by sitting on the same object as the Emitter, and keeps repeats, so the test
// can count reports as well as names.
class Singed final : public Component, public ParticleListener {
public:
    std::vector<std::string> names;

    void OnParticleCollision(Object& other) override { names.push_back(other.name); }
};

class ParticlesTest : public testing::Test, public Stage {
protected:
    Emitter& SpawnEmitter(std::string_view fields) {
        return *Spawn(fmt::format(R"({{"components": {{"Emitter": {{{}}}}}}})", fields))
                    .Get<Emitter>();
    }

    static Quads Shown(const Effect& effect) {
        Quads quads;
        effect.AddQuads(View({0, 9, -9}, FromEuler({45, 0, 0}), Mat4(1)), quads);
        return quads;
    }
};

TEST_F(ParticlesTest, EmitsExactlyWhatRateAndBurstsCallFor) {
    // A rate of 11 over 2.5 seconds makes 27.5, and only whole particles appear: 27. The looping
    // bursts fire 10 at 0, 1 and 2 seconds and 1 at 0.75 and 1.75, giving 32. A cycle of 0.011
    // seconds has begun 228 times by then, more than once in some frames.
    const std::pair<std::string_view, size_t> afterTwoAndAHalfSeconds[] = {
        {R"("rate": 11)", 27},
        {R"("rate": 11, "loop": false, "duration": 0.5)", 5},
        {R"("bursts": [[0, 10], [0.75, 1]])", 32},
        {R"("bursts": [[0, 10], [0.75, 1]], "loop": false)", 11},
        {R"("bursts": [[0, 1]], "duration": 0.011)", 228},
        {R"("rate": 500, "maxParticles": 75)", 75},
        {R"("rate": 50, "emission": false)", 0},
        {R"("rate": 50, "playOnEnable": false)", 0},
    };
    for (const auto& [fields, count] : afterTwoAndAHalfSeconds) {
        // A lifetime of 9 outlasts the run, so the living particles are all that were emitted.
        Emitter& emitter = SpawnEmitter(fmt::format(R"("lifetime": 9, {})", fields));
        RunSeconds(2.5f);
        EXPECT_EQ(emitter.Particles().size(), count) << fields;
    }
}

TEST_F(ParticlesTest, BurstsGivenToAnIdleWoundBeginAtOnceAndStainTheFloor) {
    Emitter& blood = *Spawn(R"({"base": "effects/blood", "position": [0, 2, 0]})").Get<Emitter>();
    RunSeconds(1.3f);
    // The burst times count from now, not from the spawn 1.3 seconds ago: the next frame must show
    // the 200 and not yet the 50.
    blood.bursts = {{0, 200}, {0.1f, 50}};
    RunFrames(1);
    EXPECT_EQ(blood.Particles().size(), 200u);

    RunSeconds(2.5f);
    EXPECT_TRUE(blood.Particles().empty());
    const Bounds stains = Shown(blood).bounds;
    ASSERT_FALSE(stains.IsEmpty());
    // With the particles gone, what is still shown are the stains, flat on the floor.
    EXPECT_EQ(stains.Size().y, 0);
}

TEST_F(ParticlesTest, AnOriginShiftMovesParticlesAndReplaysNothing) {
    Emitter& emitter =
        SpawnEmitter(R"("bursts": [[0, 5]], "loop": false, "duration": 0.1, "startSpeed": 0)");
    RunSeconds(0.5f);
    // The cycle ended after 0.1 seconds, but living particles keep the emitter playing.
    ASSERT_TRUE(emitter.IsPlaying());
    emitter.MoveParticles({0, 0, -100});
    RunFrames(1);
    // Still 5: the move must not start the burst again. With no start speed, each particle sits
    // exactly at the shift.
    EXPECT_THAT(emitter.Particles(), testing::SizeIs(5));
    EXPECT_THAT(emitter.Particles(),
                testing::Each(testing::Field(&Particle::position, Vec3(0, 0, -100))));
    RunSeconds(0.6f);
    EXPECT_FALSE(emitter.IsPlaying());
}

TEST_F(ParticlesTest, AFlameReportsTheSolidThingsItReachesOnceAFrame) {
    Object& jet =
        Spawn(R"({"base": "effects/flame_jet", "components": {"Emitter": {"collisions": true}}})");
    Singed& singed = jet.Add<Singed>();
    Spawn(R"({"children": [
        {"name": "Near", "position": [0, 0, 3], "components": {"BoxCollider": {}}},
        {"name": "Far", "position": [0, 0, 9], "components": {"BoxCollider": {}}},
        {"name": "Zone", "position": [0, 0, 2], "components": {"BoxCollider": {"isTrigger": true}}}]})");
    RunSeconds(1);
    // Reports made while the jet was still building up are dropped, leaving two frames to count.
    singed.names.clear();
    RunFrames(2);
    // One report a frame however many particles hit. The trigger Zone and the Far box are not
    // named.
    EXPECT_THAT(singed.names, testing::ElementsAre("Near", "Near"));
}

TEST_F(ParticlesTest, EveryReadyMadeEffectShowsAndLeavesTheRulesRandomStreamAlone) {
    // A copy taken before any effect runs; if an effect drew from the scene's stream, the two
    // would differ at the end.
    Random untouched = scene.Rng();
    for (const Asset<Template> source : content.LoadFolder<Template>("effects")) {
        SCOPED_TRACE(source->FileName());
        Object& object = scene.Spawn(source);
        if (const Ref<Emitter> emitter = object.Get<Emitter>()) {
            // Effects without bursts of their own get a rate, so that something is there to see
            // within ten frames.
            if (emitter->bursts.empty()) emitter->rate = 60;
            emitter->Play();
        }
        for (int frame = 0; frame < 10; ++frame) {
            // Trails need movement to have any length.
            object.Move({0, 0, 0.2f});
            RunFrames(1);
        }
        for (const Ref<Effect>& part : object.AllBelow<Effect>()) {
            EXPECT_FALSE(Shown(*part).bounds.IsEmpty()) << part->Owner().name;
        }
    }
    EXPECT_EQ(scene.Rng().Next(), untouched.Next());
}

TEST_F(ParticlesTest, ATrailDoesNotStretchAcrossATeleport) {
    Object& object = Spawn(R"("effects/trail")");
    for (const float z : {0.0f, 1.0f, 2.0f, -97.0f, -96.0f}) {
        object.SetPosition({0, 0, z});
        RunFrames(1);
    }
    // Only the piece from -97 to -96 is left; a trail across the jump would be 99 long.
    EXPECT_NEAR(Shown(*object.Get<TrailRenderer>()).bounds.Size().z, 1, 0.01f);
}

}  // namespace
}  // namespace klomb
