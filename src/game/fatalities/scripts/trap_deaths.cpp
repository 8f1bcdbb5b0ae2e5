// The deaths that are staged with the trap that dealt them.

#include "engine/animation/animator.h"
#include "engine/content/registry.h"
#include "engine/physics/collider.h"
#include "game/core/game_controller.h"
#include "game/core/sounds.h"
#include "game/fatalities/scripts/trap_death.h"
#include "game/level/traps/mechanism_traps.h"
#include "game/level/traps/pencil_traps.h"
#include "game/level/traps/shark_traps.h"

namespace klomb {
namespace {

// Degrees about x, y and z. The 360 is a whole turn and changes nothing; the two half turns
// together amount to a half turn about x.
constexpr Vec3 kFlipped{360, 180, 180};

/// The legs stay standing in the trap; the rest carries on.
class FATALITY_BearTrap final : public TrapDeath {
    Sequence Execute() override {
        Object& wound = _char->emitterBloodPelvis->Owner();
        // The wound is moved and turned in the pelvis's own space before the legs come off, so the
        // blood already points the right way when they do.
        wound.SetLocalPosition({0, -0.025f, 0});
        wound.Rotate({270, 0, 0});
        _char->LeftLegDismemberment();
        _char->RightLegDismemberment();
        StopAndGhost();
        for (const auto& thigh : {_char->rigidbodyLegUpperLeft, _char->rigidBodyLegUpperRight}) {
            LeaveInLevel(*thigh);
            // Freezing the bones below the thigh is what keeps the severed leg upright when the
            // trunk is thrown off it.
            for (const auto& bone : thigh->Owner().AllBelow<RigidBody>()) bone->frozen = true;
        }
        Push(Pelvis(), {0, 150, 100});
        // For this second the trunk flies without colliders, so neither the trap nor the standing
        // legs stop it.
        co_await Seconds(1);
        EnableColliders();
    }
};

class FATALITY_LaserBeam final : public TrapDeath {
    Sequence Execute() override {
        co_await Seconds(0.1f);
        _char->TorsoDismemberment();
        // Changed before the push and the spin, so that both act on the new mass.
        Head().mass = 10;
        Push(Head(), {0, 80, 90});
        Spin(Head(), {1000, 0, 0});
        MakeBouncy();
    }
};

class FATALITY_Mousetrap final : public HoldingDeath<TrapMousetrapData> {
    Sequence Execute() override {
        // Trap() counts on the killer having this component, which Stages is asked about before
        // the death is made.
        TrapMousetrapData& trap = Trap();
        Object& point = *trap.characterAttachPoint;
        // The attach point itself is turned, by up to 90 degrees either way, and stays turned.
        // This comes before the pinning, and the pelvis copies the result further down.
        point.SetRotation(FromEuler({0, 0, Between(-90, 90)}) * point.Rotation());
        PinTo(point);
        trap.mouseHitCollider->SetEnabled(false);
        // Once pinned, the pelvis hangs under the trap and no longer under the character, so it
        // has to be marked for clearing away by itself.
        LeaveInLevel(Pelvis());
        DisableBox(Pelvis());
        Pelvis().Owner().SetRotation(point.Rotation());
        // With two trunk bones kinematic, physics no longer moves them and the body stays on the
        // trap while its limbs hang loose.
        Pelvis().isKinematic = Spine01().isKinematic = true;
        co_await Seconds(0.1f);
        Gore(*_char->emitterBloodSpine01, kFlipped, 10);
        _char->FatalityTrigger(0, 0, 0.3f, 0.3f);
        co_await Seconds(2.1f);
        // After 0.1 + 2.1 = 2.2 seconds the whole body is set still. The blood keeps its emission
        // rate, but its start speed falls from 10 to 1, so the spray becomes a trickle.
        _char->SleepRigidBodies();
        _char->RBSetKinematic(true);
        _char->emitterBloodSpine01->SetStartSpeed(1);
    }
};

class FATALITY_PencilRain final : public TrapDeath {
    Sequence Execute() override {
        Spine01().isKinematic = true;
        const Ref<TrapPencilArrowHelper> pencil = Killer<TrapPencilArrowHelper>();
        // A killer without the helper is allowed: the pelvis is then pinned to the parent it
        // already has, which leaves the hierarchy as it was and only moves the pelvis to that
        // parent's origin.
        PinTo(pencil ? *pencil->CharacterAttachPoint : *Pelvis().Owner().Parent());
        _char->SleepRigidBodies();
        Gore(*_char->emitterBloodSpine02, Rng().Range({-360, -180, -360}, {360, 180, 360}), 50);
        co_await Seconds(0.05f);
        Impale();
    }
};

/// Shaken in the jaws for three seconds, then spat out in two.
class FATALITY_SharkBite final : public HoldingDeath<TrapSharkData> {
    Sequence Execute() override {
        // A kinematic pelvis follows its parent, so the moving jaws carry the body about instead
        // of physics pulling it away.
        Pelvis().isKinematic = true;
        PinTo(*Trap().SharkMouthLocation);
        LeaveInLevel(Pelvis());
        Pelvis().Owner().Rotate({55, 210, 300});
        Gore(*_char->emitterBloodSpine02, kFlipped, 50);
        co_await Seconds(3);
        _char->ReleaseHat(kZero);
        Pelvis().Owner().SetParent(nullptr);
        // Must come before the impulses, because a kinematic body does not respond to forces.
        Pelvis().isKinematic = false;
        Pelvis().AddLocalForce({0, -350, 100}, ForceMode::Impulse);
        // The two impulses are opposite along each bone's own y, -350 against 350, and the cut
        // follows at once, so the halves are driven apart while both move along z with 100.
        Spine02().AddLocalForce({0, 350, 100}, ForceMode::Impulse);
        _char->TorsoDismemberment();
    }
};

class FATALITY_Spikewall final : public TrapDeath {
    Sequence Execute() override {
        Bleed(_char->emitterBloodPelvis, 150);
        Bleed(_char->emitterBloodSpine01, 500);
        StopAndGhost();
        Push(Spine02(), {0, 200, 35});
        Spine02().AddTorque(Owner().Up() * -500.0f, ForceMode::VelocityChange);
        // The body flies and spins for a twentieth of a second before Impale stops the trunk, so
        // it ends up a little way from where it was hit.
        co_await Seconds(0.05f);
        Impale();
    }
};

/// Held by the head while the stapler works on, faster.
class FATALITY_Stapler final : public HoldingDeath<TrapStaplerData> {
    Sequence Execute() override {
        const Ref<Object> point = Trap().characterAttachPoint;
        PinTo(*point, {0, 0.15f, -0.2f});
        // The animator is optional: without one the death still plays, just with the trap at its
        // own pace.
        if (const Ref<Animator> animator = Killer<Animator>()) animator->speed = 2.5f;
        LeaveInLevel(Pelvis());
        StopAndGhost();
        co_await Seconds(0.1f);
        // The head is taken out of the simulation before it is placed; otherwise its joints and
        // collisions could drag it off the point.
        Head().isKinematic = true;
        Head().Owner().SetPosition(point->Position());
        Head().Owner().SetRotation(point->Rotation());
        Head().detectCollisions = false;
        Head().Sleep();
        Gore(*_char->emitterBloodSpine02, kFlipped, 50);
        co_await Seconds(3.9f);
        // Head and pelvis are let go after 0.1 + 3.9 = 4 seconds. The pelvis also leaves the trap,
        // so the body can fall freely.
        Head().isKinematic = Pelvis().isKinematic = false;
        Pelvis().Owner().SetParent(nullptr);
        EnableColliders();
    }
};

/// Drawn in slowly; only the head comes out again.
class FATALITY_Woodchipper final : public HoldingDeath<TrapWoodchipperData> {
    Sequence Execute() override {
        Pelvis().isKinematic = true;
        PinTo(*Trap().characterAttachPoint);
        _char->SleepRigidBodies();
        co_await Seconds(4.125f);
        HeadDismemberment();
        // Off while the head starts its flight, so that it can pass out through the machine; the
        // colliders return 0.3 seconds later.
        _char->DisableColliders();
        Head().Owner().SetRotation(kNoRotation);
        // Set before the push: 150 / 10 sends the loose head off at 15 units a second along z.
        Head().mass = 10;
        Push(Head(), {0, 0, 150});
        co_await Seconds(0.3f);
        EnableColliders();
    }
};

/// A charred skeleton takes the body's place, stands for a moment and falls apart.
class FATALITY_Burnination final : public TrapDeath {
    Sequence Execute() override {
        // Spawned under the owner's root and not under the rag-doll, which is switched off next
        // and would hide the skeleton with it.
        const Ref<Object> skeleton = GetScene().Spawn(Tuning().fireDeathSkeleton, Owner().Root());
        _char->ragdollParent->SetActive(false);
        // The list is taken once, before anything is moved, so the later change of parents cannot
        // disturb the loop over it.
        const std::vector<Ref<RigidBody>> bones = skeleton->AllBelow<RigidBody>();
        for (const Ref<RigidBody>& bone : bones) {
            // Both are built on the one rig, so their bones have the same names.
            if (const Ref<Object> flesh = _char->ragdollParent->Find("#" + bone->Owner().name)) {
                bone->Owner().SetPosition(flesh->Position());
                bone->Owner().SetRotation(flesh->Rotation());
            }
        }
        // With a break force of 0 the joints hold no load. The skeleton stands only as long as its
        // bones are kinematic.
        for (const Ref<Joint>& joint : skeleton->AllBelow<Joint>()) joint->breakForce = 0;
        co_await Seconds(0.25f);
        PlaySound("fireKillCharacter");  // the bones drop, and the fire has its last word
        for (const Ref<RigidBody>& bone : bones) {
            bone->isKinematic = false;
            // The bones become direct children of the skeleton, so a falling bone does not drag
            // along those that used to hang below it.
            bone->Owner().SetParent(skeleton.Get());
        }
    }
};

}  // namespace

void RegisterTrapDeaths(Registry& types) {
    // These classes are local to this source as well, so a trap death missing from this list
    // cannot be created by the registry.
    types.Add<FATALITY_BearTrap, FATALITY_LaserBeam, FATALITY_Mousetrap, FATALITY_PencilRain,
              FATALITY_SharkBite, FATALITY_Spikewall, FATALITY_Stapler, FATALITY_Woodchipper,
              FATALITY_Burnination>();
}

}  // namespace klomb
