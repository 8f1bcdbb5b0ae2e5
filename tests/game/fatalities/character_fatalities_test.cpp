/*
 * Calls the cutting and hat-releasing methods of CharacterFatalities on a fresh doll and then
 * looks at its joints, parents, emitters and movement. The seven cuts share one loop body, because
 * each row names its method, bone, joint getter and emitter by member pointers. What a call does
 * at once is checked right after it; what physics or the scene must carry out is checked after
 * some frames.
 */
#include "engine/particles/emitter.h"
#include "game/fatalities/death_stage.h"

namespace klomb {
namespace {

using Cut = void (CharacterFatalities::*)();

TEST(CharacterFatalities, ACutLetsThePartGoFromTheRootAndItsWoundSpurts) {
    struct Case {
        const char* what;
        Cut cut;
        Ref<RigidBody> CharacterFatalities::*part;
        Ref<Joint> (CharacterFatalities::*joint)() const;
        Ref<Emitter> CharacterFatalities::*wound;
    };
    using Self = CharacterFatalities;
    // The pointers belong to the class and not to one doll, so each row can be applied with .* to
    // the doll of its own stage.
    const Case cases[] = {
        {"head", &Self::HeadDismemberment, &Self::rigidBodyHead, &Self::GetJointHead,
         &Self::emitterBloodHead},
        {"torso", &Self::TorsoDismemberment, &Self::rigidBodySpine01, &Self::GetJointSpine01,
         &Self::emitterBloodSpine01},
        {"chest", &Self::Spine02Dismemberment, &Self::rigidBodySpine02, &Self::GetJointSpine02,
         &Self::emitterBloodSpine02},
        {"left arm", &Self::LeftArmDismemberment, &Self::rigidbodyArmUpperLeft,
         &Self::GetJointArmUpperLeft, &Self::emitterBloodArmLeft},
        {"right arm", &Self::RightArmDismemberment, &Self::rigidBodyArmUpperRight,
         &Self::GetJointArmUpperRight, &Self::EmitterBloodArmRight},
        {"left leg", &Self::LeftLegDismemberment, &Self::rigidbodyLegUpperLeft,
         &Self::GetJointLegUpperLeft, &Self::emitterBloodLegLeft},
        {"right leg", &Self::RightLegDismemberment, &Self::rigidBodyLegUpperRight,
         &Self::GetJointLegUpperRight, &Self::emitterBloodLegRight},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        DeathStage stage;
        CharacterFatalities& doll = *stage.doll;
        doll.RBSetKinematic(false);
        // Makes sure that the joint exists beforehand; otherwise the check for its absence would
        // pass without a cut.
        ASSERT_TRUE((doll.*each.joint)());
        (doll.*each.cut)();
        // The part must hang directly under the doll's root, and its wound hold six bursts, as
        // soon as the cut returns. The joint is looked at after two more frames.
        EXPECT_EQ((doll.*each.part)->Owner().Parent(), &doll.Owner());
        EXPECT_EQ((doll.*each.wound)->bursts.size(), 6u);
        stage.RunFrames(2);
        EXPECT_FALSE((doll.*each.joint)());
        EXPECT_TRUE(doll.GetJointLegLowerLeft());  // one cut is no other
    }
}

TEST(CharacterFatalities, ACertainCutAlwaysHappensAndANoneNever) {
    DeathStage stage;
    CharacterFatalities& doll = *stage.doll;
    // Chances of exactly 0 and 1 leave nothing to the draw. The first is the head's, which stays
    // on; the three others take off the lower spine and both arms.
    doll.FatalityTrigger(0, 1, 1, 1);
    stage.RunFrames(2);
    EXPECT_TRUE(doll.GetJointHead());
    EXPECT_FALSE(doll.GetJointSpine01());
    EXPECT_FALSE(doll.GetJointArmUpperLeft());
    EXPECT_FALSE(doll.GetJointArmUpperRight());
}

TEST(CharacterFatalities, AReleasedHatFallsAndOnlyAForceStopsItsFlight) {
    // One pass with an upward force and one with none, as the two must treat the hat's earlier
    // speed differently.
    for (const Vec3 force : {Vec3(0, 4, 0), kZero}) {
        DeathStage stage;
        Object& hat = stage.Spawn(R"({"layer": 13, "components": {
            "RigidBody": {"isKinematic": true, "mass": 1}, "SphereCollider": {"radius": 0.2}}})");
        Object& head = stage.doll->rigidBodyHead->Owner();
        hat.SetPosition(head.Position() + Vec3(0, 1.5f, 0));
        hat.SetParent(&head);
        stage.doll->SetEquippedHat(nullptr, hat);
        // A sideways speed given before the release shows whether it survives. Unhindered, 3 for
        // 0.2 seconds carries the hat 0.6 along x, twice the 0.3 asked for below; with a force, x
        // must stay within 0.01.
        hat.Get<RigidBody>()->velocity = {3, 0, 0};
        const Vec3 from = hat.Position();
        stage.doll->ReleaseHat(force);
        EXPECT_EQ(hat.Parent(), nullptr);
        stage.RunSeconds(0.2f);
        const Vec3 moved = hat.Position() - from;
        if (force == kZero) {
            EXPECT_GT(moved.x, 0.3f);
            EXPECT_LT(moved.y, 0);
        } else {
            EXPECT_NEAR(moved.x, 0, 0.01f);
            EXPECT_GT(moved.y, 0.2f);
        }
    }
}

}  // namespace
}  // namespace klomb
