// The deaths that need nothing but the rag-doll.

#include "engine/content/registry.h"
#include "game/fatalities/scripts/death_script.h"

namespace klomb {
namespace {

class FATALITY_Standard final : public DeathScript {
    Sequence Execute() override {
        _char->FatalityTrigger(0.2f, 0.4f, 0.5f, 0.5f);
        _char->SleepRigidBodies();
        // Nothing follows this wait; it keeps the sequence itself alive for one more second.
        co_await Seconds(1);
    }
};

class FATALITY_NoGoreRagdoll final : public DeathScript {
    Sequence Execute() override {
        // The kick comes before the stop, so the body only slumps where it was.
        Toss(20, 40);
        _char->SleepRigidBodies();
        // There is nothing to wait for, but a C++ function is a coroutine only if its body has a
        // co_await, co_yield or co_return.
        co_await NextFrame();
    }
};

class FATALITY_SideDeath final : public DeathScript {
    Sequence Execute() override {
        StopAndGhost();
        MakeBouncy();
        // The upper bound is left out, so the draw is 0, 1 or 2: 0 pushes towards +x, while 1 and
        // 2 push towards -x.
        Push(Pelvis(), {Rng().Int(0, 3) == 0 ? 120 : -120, 40, 0});
        _char->FatalityTrigger(0.1f, 0.1f, 0.5f, 0.5f);
        // The colliders stay off for this quarter of a second, so the sideways push can carry the
        // body clear first.
        co_await Seconds(0.25f);
        EnableColliders();
    }
};

class FATALITY_FlipForwardAndDie final : public DeathScript {
    Sequence Execute() override {
        StopAndGhost();
        _char->EnableJointProjection();
        Push(Spine02(), {0, Between(170, 200), Between(60, 90)});
        // The head bleeds at this rate through both waits, 0.35 + 1 = 1.35 seconds, until the rate
        // is put back to 0.
        Bleed(_char->emitterBloodHead, 150);
        co_await Seconds(0.35f);
        // Drag would eat the spin and the cap on angular speed would clip it, so both are changed
        // before the torque is applied.
        Spine02().angularDrag = 0;
        Spine02().maxAngularVelocity = 500;
        Spin(Spine02(), {250, 0, 0});
        co_await Seconds(1);
        Bleed(_char->emitterBloodHead, 0);
        _char->FatalityTrigger(0, 0.3f, 0.3f, 0.3f);
        Push(Pelvis(), {0, 0, Between(20, 50)});
        EnableColliders();
    }
};

class FATALITY_HeadsWillRoll final : public DeathScript {
    Sequence Execute() override {
        _char->SleepRigidBodies();
        HeadDismemberment();
        co_await Seconds(0.1f);
        Push(Head(), {0, 10, 0});
        // VelocityChange ignores the head's mass, and the turn of 15 fits under the cap of 20 that
        // follows.
        Head().AddTorque({0, 15, 0}, ForceMode::VelocityChange);
        Head().maxAngularVelocity = 20;
        co_await Seconds(1);
        // The head gets its new mass only after a second of flight, so the throw above acted on
        // the mass it had before.
        Head().mass = 20;
        Head().drag = 0.1f;
    }
};

class FATALITY_KnockKnock final : public DeathScript {
    Sequence Execute() override {
        StopAndGhost();
        _char->FatalityTrigger(0, 1, 0.25f, 0.25f);
        Push(Spine01(), {0, 50, Between(-85, -110)});
        MakeBouncy();
        co_await Seconds(0.1f);
        EnableColliders();
    }
};

class FATALITY_BlastOff final : public DeathScript {
    Sequence Execute() override {
        _char->DisableColliders();
        _char->Spine02Dismemberment();
        // The cut goes first and the push comes a tenth of a second later, instead of both landing
        // in the same step.
        co_await Seconds(0.1f);
        Push(Spine02(), {0, 300, 0});
        // The lower bounds differ by axis, -1500, -1400 and -1300 for x, y and z, while the upper
        // bound is 1500 for all three. The spin can therefore go either way about each axis.
        Spin(Spine02(), Rng().Range({-1500, -1400, -1300}, Vec3(1500)));
        co_await Seconds(0.3f);
        EnableColliders();
    }
};

class FATALITY_AirBud final : public DeathScript {
    Sequence Execute() override {
        StopAndGhost();
        Toss(40, 80);
        // Called by the name that DeathScript::Describe registers. The sequence ends on the next
        // frame, long before this second is up.
        CallAfter("EnableColliders", 1);
        _char->FatalityTrigger(0.2f, 0.2f, 0.4f, 0.4f);
        co_await NextFrame();
    }
};

class FATALITY_AirTimeBodyDesecration final : public DeathScript {
    Sequence Execute() override {
        _char->SleepRigidBodies();
        _char->DisableColliders();
        Toss(60, 90);
        // The cuts wait until the body is in the air. At 60 to 90 units a second it climbs at most
        // about 47 to 71 units in this time, less what gravity takes.
        co_await Seconds(0.79f);
        EnableColliders();
        _char->FatalityTrigger(0, 1, 1, 1);
        _char->Spine02Dismemberment();
        _char->LeftLegDismemberment();
        _char->RightLegDismemberment();
        co_await Seconds(0.34f);
        Spin(Spine02(), {0, 350, 350});
        Spine02().AddForce({0, 0, 100});
        Spine02().maxAngularVelocity = 300;
    }
};

class FATALITY_AirTimeHeadGames final : public DeathScript {
    Sequence Execute() override {
        StopAndGhost();
        Toss(80, 100);
        Spin(Pelvis(), {0, 30000, 0});
        Pelvis().maxAngularVelocity = 1000;
        // Both delayed calls run after the sequence is over: the colliders return at 0.3 seconds
        // and the head comes off at 1, while the body is still spinning from the torque above.
        CallAfter("EnableColliders", 0.3f);
        CallAfter("HeadDismemberment", 1);
        co_await NextFrame();
    }
};

class FATALITY_HangTimeHeavyHead final : public DeathScript {
    Sequence Execute() override {
        StopAndGhost();
        HeadDismemberment();
        co_await Seconds(0.1f);
        // The mass has to be set before the push, because an impulse is divided by it: 210 / 10
        // gives the loose head 21 units a second upwards.
        Head().mass = 10;
        Push(Head(), {0, 210, 0});
        co_await Seconds(0.1f);
        Spin(Head(), {10, 0, 0});
        co_await Seconds(0.1f);
        EnableColliders();
        MakeBouncy();
        co_await Seconds(1);
    }
};

class FATALITY_BodySpinCycle final : public DeathScript {
    Sequence Execute() override {
        _char->SleepRigidBodies();
        _char->TorsoDismemberment();
        Push(Head(), {0, 150, 0});
        // The axis is the owner's own up, not the world's, so the spin follows a character that is
        // tilted. The cap below limits how fast it gets.
        Spin(Head(), Owner().Up() * 5000.0f);
        Head().maxAngularVelocity = 30;
        co_await Seconds(0.45f);
        _char->FatalityTrigger(0.2f, 0, 0.6f, 0.6f);
    }
};

}  // namespace

void RegisterGeneralDeaths(Registry& types) {
    // The classes are local to this source, so the registry learns of them only through this list.
    // A new death has to be added here too.
    types.Add<FATALITY_Standard, FATALITY_NoGoreRagdoll, FATALITY_SideDeath,
              FATALITY_FlipForwardAndDie, FATALITY_HeadsWillRoll, FATALITY_KnockKnock,
              FATALITY_BlastOff, FATALITY_AirBud, FATALITY_AirTimeBodyDesecration,
              FATALITY_AirTimeHeadGames, FATALITY_HangTimeHeavyHead, FATALITY_BodySpinCycle>();
}

}  // namespace klomb
