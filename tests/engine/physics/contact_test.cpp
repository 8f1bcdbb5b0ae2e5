/*
 * Drives a runner with a small ball on its Bone through thin walls, shifts and teleports, and
 * reads which contacts were reported. ContactLog writes down each contact in the order it arrives;
 * Wire places a trigger 0.01 thick across the path; Run moves the runner and then steps a frame,
 * so each frame sees one stretch of the way. Later tests drop a crate on a desk, push the runner
 * in slow motion and ask a query directly.
 */
#include "engine/physics/collider.h"
#include "engine/physics/collider_query.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigid_body.h"
#include "support/stage.h"

namespace klomb {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ContactLog final : public Component, public ContactListener {
public:
    std::vector<std::string> lines;
    Vec3 point = kZero;

    void OnTriggerEnter(const Contact& contact) override { Note("trigger ", contact); }
    void OnCollisionEnter(const Contact& contact) override { Note("collision ", contact); }

private:
    void Note(const std::string& kind, const Contact& contact) {
        // The prefix keeps triggers and collisions apart, so expected lines name both the kind and
        // the other object.
        lines.push_back(kind + contact.other.name);
        point = contact.point;
    }
};

class Contacts : public ::testing::Test, public Stage {
protected:
    Object& Wire(std::string name, float z) {
        Object& wire = Spawn(R"({"components": {"BoxCollider":
            {"center": [0, 1, 0], "size": [8, 2, 0.01], "isTrigger": true}}})");
        wire.name = std::move(name);
        wire.SetPosition({0, 0, z});
        return wire;
    }
    void Run(float speed, int frames) {
        for (int i = 0; i < frames; ++i) {
            runner.Move({0, 0, speed * kFrame});
            RunFrames(1);
        }
    }

    Object& runner = Spawn(R"({"components": {"RigidBody": {"useGravity": false, "drag": 0}},
        "children": [{"name": "Bone", "layer": 8, "position": [0, 1, 0], "components":
            {"RigidBody": {"isKinematic": true}, "SphereCollider": {"radius": 0.13}}}]})");
    // Declared after the runner because it is initialised from the runner's child.
    ContactLog& heard = runner.Child(0).Add<ContactLog>();
};

TEST_F(Contacts, EveryThinTriggerIsHitOnceAndInOrderAtTopSpeed) {
    std::vector<std::string> expected;
    for (int i = 0; i < 200; ++i) {
        Wire(std::to_string(i), 3 + i * 0.71f);
        expected.push_back("trigger " + std::to_string(i));
    }
    // At 100 a second the runner covers about 1.67 a frame and passes two or three wires, so
    // checking only where it stops would miss some. A hundred frames take it to about 167, beyond
    // the last wire at 144.3.
    Run(100, 100);
    EXPECT_EQ(heard.lines, expected);
}

TEST_F(Contacts, AnOriginShiftHitsNothingOnTheWayAndLosesNoHit) {
    runner.SetPosition({0, 0, 100});
    Wire("Behind", 50);
    Wire("Crossed", 100.8f);
    Wire("Ahead", 150);
    // Lets the scene take in the starting places before they shift.
    RunFrames(1);
    // The whole scene moves, then the first step of Run follows before any frame does. The same
    // frame therefore holds the shift and the crossing of the wire now at 0.8. Taking the shift
    // for movement would also hit Behind.
    for (const auto& root : scene.Roots()) root->Move({0, 0, -100});
    Run(100, 3);
    EXPECT_THAT(heard.lines, ElementsAre("trigger Crossed"));
}

TEST_F(Contacts, TeleportsHitNothingOnTheWay) {
    Object& wire = Wire("Wire", 5);
    Object& truck = scene.SpawnEmpty("Truck");
    wire.SetParent(&truck);
    RunFrames(1);
    // The wire jumps from 5 to -5, right over the runner at 0.
    wire.SetLocalPosition({0, 0, -5});  // a looping clip snaps back
    RunFrames(1);
    // The runner now jumps over the wire at -5.
    runner.SetPosition({0, 0, -60});  // a respawn
    RunFrames(2);
    EXPECT_THAT(heard.lines, IsEmpty());
}

TEST_F(Contacts, ASwingingColliderWithoutABodyStrikesAndBothSidesHear) {
    Object& arm = Spawn(R"({"position": [0, 1, -2], "scale": 2, "rotation": [0, -30, 0], "children":
        [{"name": "Blade", "components": {"BoxCollider":
            {"center": [0, 0, 1], "size": [0.01, 0.2, 0.4]}}}]})");
    ContactLog& blade = arm.Child(0).Add<ContactLog>();
    RunFrames(1);
    // At scale 2 the blade's middle is 2 from the pivot, so it swings from x = -1 to x = 1 and
    // touches the ball at neither end, only on the way.
    arm.Rotate({0, 60, 0});
    RunFrames(2);
    EXPECT_THAT(heard.lines, ElementsAre("collision Blade"));
    EXPECT_THAT(blade.lines, ElementsAre("collision Bone"));
    EXPECT_LT(glm::distance(heard.point, {0, 1, 0}), 0.5f);
}

TEST_F(Contacts, AFallingBodyLandsOnWhatItsLayerMeets) {
    struct Case {
        int layer;
        bool colliderOn;
        float restsAt;
    };
    // The desk's top is at 2 and the crate's half height is 0.5, so it rests at 2.5. Layer 10 does
    // not meet the desk's layer 8, and a collider switched off meets nothing; both crates end at
    // 0.5 and log no contact.
    for (const Case& each : {Case{0, true, 2.5f}, {10, true, 0.5f}, {0, false, 0.5f}}) {
        Object& desk = Spawn(R"({"name": "Desk", "layer": 8, "position": [9, 1, 0],
            "components": {"BoxCollider": {"size": 2}}})");
        Object& crate = Spawn(R"({"position": [9, 4, 0], "components": {"RigidBody": {}},
            "children": [{"components": {"BoxCollider": {}}}]})");
        crate.Child(0).layer = each.layer;
        crate.GetBelow<Collider>()->SetEnabled(each.colliderOn);
        // On the crate itself, though the collider is on its child: the body's object hears too.
        const ContactLog& log = crate.Add<ContactLog>();
        RunSeconds(2);
        EXPECT_NEAR(crate.Position().y, each.restsAt, 0.05f);
        EXPECT_EQ(log.lines.size(), each.restsAt > 1 ? 1u : 0u);
        desk.Destroy();
        crate.Destroy();
        // Gives the scene a frame to drop both objects before the next case.
        RunFrames(1);
    }
}

TEST_F(Contacts, ABodyRisesSmoothlyInSlowMotionWhileTheGameDrivesItForwards) {
    scene.Time().scale = 0.1f;
    runner.Get<RigidBody>()->AddForce({0, 6, 0}, ForceMode::Impulse);
    for (int frame = 1; frame <= 45; ++frame) {
        Run(60, 1);
        // An impulse of 6 gives a speed of 6, and a tenth of a sixtieth of a second makes 0.01 a
        // frame. Each frame must show its share, with no steps and no pull from the forward moves.
        ASSERT_NEAR(runner.Position().y, 0.01f * frame, 1e-4f);
        ASSERT_NEAR(runner.Position().z, frame, 1e-4f);
    }
}

TEST_F(Contacts, AQueryFindsWhatLiesAlongAPathNearestFirst) {
    // Far is spawned before Near, so the expected order cannot come from the order of spawning.
    Wire("Far", 9);
    Wire("Near", 4);
    // The wire is 8 wide, so after the move it begins at x = 1, clear of a ball of radius 0.2.
    Wire("Aside", 6).Move({5, 0, 0});
    const Sweep path = Sweep::Ball(0.2f, {0, 1, 1}, {0, 1, 11});
    std::vector<std::string> names;
    for (const auto& hit : ColliderQuery(scene, path.Covered()).Cast(path)) {
        names.push_back(hit.collider->Owner().name);
    }
    EXPECT_THAT(names, ElementsAre("Near", "Far"));
}

}  // namespace
}  // namespace klomb
