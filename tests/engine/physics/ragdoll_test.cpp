/*
 * Throws the ragdoll template about and checks that its joints hold, that it comes to rest, and
 * that equal throws end in equal poses. Each Doll is a Stage of its own, so two dolls can run side
 * by side without touching. Launch pushes one bone, and the test then runs the frames itself.
 * Poses lists the bones in the fixed order of the bones member, which is what makes two dolls
 * comparable.
 */
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "support/stage.h"

namespace klomb {
namespace {

// One push, given to a single bone: the impulse moves it, the torque turns it, and maxSpin caps
// how fast it may turn.
struct Throw {
    const char* bone;
    Vec3 impulse;
    Vec3 torque;
    float maxSpin;
};

/// The hardest that any death deals out.
const Throw kThrows[] = {
    {"#pelvis_controller", {0, 400, 0}, {0, 30000, 0}, 1000},
    {"#pelvis_controller", {50, 700, -70}, kZero, 20},
    {"#spine_02_controller", {0, 200, 90}, {250, 0, 0}, 500},
    {"#spine_02_controller", {0, 300, 0}, {1500, -1400, 1500}, 20},
    {"#head_controller", {0, 500, 0}, {0, 5000, 0}, 30},
    {"#arm_lower_left_controller", {0, 100, 35}, kZero, 20},
};

class Doll : public Stage {
public:
    Doll() {
        // From here on physics moves the bones. The body of the constructor runs after the members
        // below are set, so the list is already filled.
        for (const Ref<RigidBody>& bone : bones) bone->isKinematic = false;
    }

    RigidBody& Bone(const char* path) { return *root.Find(path)->Get<RigidBody>(); }

    void Launch(const Throw& how) {
        Bone(how.bone).AddForce(how.impulse, ForceMode::Impulse);
        Bone(how.bone).AddTorque(how.torque, ForceMode::Impulse);
        Bone(how.bone).maxAngularVelocity = how.maxSpin;
    }

    std::vector<RigidPose> Poses() const {
        std::vector<RigidPose> poses;
        for (const Ref<RigidBody>& bone : bones) poses.push_back(RigidPose::Of(bone->Owner()));
        return poses;
    }

    Object& root = Spawn(R"("people/ragdoll")");
    // Must stay below root, which it reads while the members are being initialised.
    const std::vector<Ref<RigidBody>> bones = root.AllBelow<RigidBody>();
};

TEST(Ragdoll, HoldsTogetherThroughTheHardestThrowsAndRepeatsThemExactly) {
    for (const Throw& how : kThrows) {
        SCOPED_TRACE(&how - kThrows);
        Doll doll;
        Doll again;
        doll.Launch(how);
        again.Launch(how);
        for (int frame = 0; frame < 600; ++frame) {
            doll.RunFrames(1);
            // Checked in each frame, not only at the end, since a joint could come apart in flight
            // and close again.
            for (const Ref<Joint>& joint : doll.root.AllBelow<Joint>()) {
                ASSERT_LT(glm::distance(joint->Ball().position, joint->Socket().position), 0.11f);
            }
        }
        for (const Ref<RigidBody>& bone : doll.bones) {
            EXPECT_NEAR(bone->Owner().Position().y, 0.5f, 0.6f) << bone->Owner().name;
            EXPECT_LT(glm::length(bone->velocity), 0.5f) << bone->Owner().name;
        }
        // The same 600 frames as the first doll, without the checks in between.
        again.RunFrames(600);
        // Exact equality, with no tolerance: the simulation has to repeat itself to the last bit.
        EXPECT_TRUE(doll.Poses() == again.Poses());
    }
}

TEST(Ragdoll, FliesOnThroughAnOriginShift) {
    Doll doll;
    Doll shifted;
    for (Doll* each : {&doll, &shifted}) {
        each->Launch({"#pelvis_controller", {0, 400, 200}, kZero, 20});
        each->RunFrames(20);
    }
    // Moved in mid-flight; the speeds must carry on as if nothing had happened.
    shifted.root.Move({0, 0, -120});
    doll.RunFrames(10);
    shifted.RunFrames(10);
    // Adding 120 back undoes the shift. A small tolerance is needed because floats round
    // differently at another distance from the origin.
    EXPECT_LT(
        glm::distance(doll.Poses()[0].position, shifted.Poses()[0].position + Vec3(0, 0, 120)),
        0.01f);
}

TEST(Ragdoll, HangsFromAPinnedHeadUntilItsNeckGivesWay) {
    // Both a limit of 0 and one of 50 must let the neck break under the hanging body.
    for (const float breakForce : {0.0f, 50.0f}) {
        Doll doll;
        doll.root.Move({0, 5, 0});
        RigidBody& head = doll.Bone("#head_controller");
        // Physics no longer moves the head, so the body hangs from it by the neck joint.
        head.isKinematic = true;
        const Vec3 pin = head.Owner().Position();
        doll.Launch({"#pelvis_controller", {30, 0, 0}, kZero, 20});
        doll.RunSeconds(2);
        EXPECT_LT(glm::distance(head.Owner().Position(), pin), 0.01f);
        EXPECT_GT(doll.Poses()[0].position.y, 5);

        head.Owner().SetParent(&doll.root);
        // Set only now, after the doll has hung for two seconds on the joint as the template made
        // it.
        head.Owner().Get<Joint>()->breakForce = breakForce;
        doll.RunSeconds(2);
        // Nothing here removes the joint, so its absence means that it broke; the body then falls
        // below 1.
        EXPECT_FALSE(head.Owner().Get<Joint>());
        EXPECT_LT(doll.Poses()[0].position.y, 1);
    }
}

}  // namespace
}  // namespace klomb
