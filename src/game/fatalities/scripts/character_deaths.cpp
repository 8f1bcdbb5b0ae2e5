// The deaths that a character names as its own.

#include "engine/content/registry.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/fatalities/character_helpers.h"
#include "game/fatalities/scripts/death_script.h"

namespace klomb {
namespace {

/// Sizzles, reddens, is thrown high and comes apart.
class FATALITY_CharSunburnZedrik final : public DeathScript {
    Sequence Execute() override {
        // Runs beside this sequence: the reddening takes about four seconds, while the body may
        // come apart after half a second.
        StartSequence(LerpRed(_char->Owner().AllBelow<MeshRenderer>()));
        if (const Ref<Object> smoke = Head().Owner().Find("Particle System Sizzle Smoke")) {
            ParticleSystemExtension::SetEmissionRate(*smoke->Get<Emitter>(), 15);
        }
        Push(Pelvis(), Rng().Range({-50, 500, -30}, {50, 700, -70}));
        co_await Seconds(Between(0.5f, 1.2f));
        // Head, torso, left arm and right arm are rolled separately, so the body stays whole in
        // about 3 of 100 deaths (0.25 * 0.8 * 0.4 * 0.4).
        _char->FatalityTrigger(0.75f, 0.2f, 0.6f, 0.6f);
    }

    // Takes the list by value so that the coroutine owns a copy across its waits; a reference to
    // the caller's temporary would dangle.
    static Sequence LerpRed(std::vector<Ref<MeshRenderer>> renderers) {
        constexpr Color kBurnt{0.9f, 0.1f, 0, 1};
        for (float t = 0; t < 1; t += 0.025f) {
            for (const Ref<MeshRenderer>& renderer : renderers) {
                // Blends from the colour already reached, not the first one, so the change outruns
                // t: at t = 0.175, after 0.7 s, about 0.47 of the original gap is left instead of
                // 0.825.
                if (renderer) renderer->color = Lerp(renderer->color, kBurnt, t);
            }
            co_await Seconds(0.1f);
        }
    }
};

/// Blasts off, and is charred by the explosion at the top.
class FATALITY_CharNapalmZedrik final : public DeathScript {
    Sequence Execute() override {
        const auto napalm = _char->Owner().Get<CharacterNapalmZedrikHelper>();
        // Without the helper the body still flies and is blackened, only without the fire.
        if (napalm) napalm->ActivateBlastOff();
        StopAndGhost();
        Pelvis().maxAngularVelocity = 20;
        Push(Head(), {0, 500, 0});
        const auto renderers = _char->Owner().AllBelow<MeshRenderer>();
        co_await Seconds(1);
        if (napalm) {
            napalm->ActivateExplode();
            napalm->DeActivateBlastOff();
        }
        EnableColliders();
        for (const Ref<MeshRenderer>& renderer : renderers) {
            if (renderer) renderer->color = kBlack;
        }
    }
};

/// Comes apart bone by bone, each lifted in its turn.
class FATALITY_CharSpoops final : public DeathScript {
    Sequence Execute() override {
        constexpr Vec3 kLift{0, 10, 0};
        std::vector<Ref<RigidBody>> bones{Spine02(), Spine01(), Pelvis(), Head()};
        std::ranges::copy(_char->Limbs(), std::back_inserter(bones));
        for (const Ref<Joint>& joint :
             {_char->GetJointSpine02(), _char->GetJointSpine01(), _char->GetJointHead(),
              _char->GetJointLegUpperLeft(), _char->GetJointLegLowerLeft(),
              _char->GetJointLegUpperRight(), _char->GetJointLegLowerRight(),
              _char->GetJointArmUpperLeft(), _char->GetJointArmLowerLeft(),
              _char->GetJointArmUpperRight(), _char->GetJointArmLowerRight()}) {
            // Weakened before the first push, so that even a light lift can part the bones. The
            // getter gives null for a joint that has already broken.
            if (joint) joint->breakForce = 1;
        }
        Bleed(_char->emitterBloodHead, 5);
        Bleed(_char->emitterBloodSpine02, 10);
        for (const Ref<RigidBody>& bone : bones) {
            // Waits before each bone but the first: the head, fourth in the list, rises at 0.3 s.
            if (bone != bones.front()) co_await Seconds(0.1f);
            Push(*bone, kLift);
            if (bone == _char->rigidBodyHead) {
                Spin(Head(), {500, Between(1500, 3500), Between(500, 1000)});
            }
        }
        co_await Seconds(1);  // the last bone rose at 1.1 s; the body settles for a second
    }
};

}  // namespace

// The classes above sit in an unnamed namespace, so a new one has to be registered from here.
void RegisterCharacterDeaths(Registry& types) {
    types.Add<FATALITY_CharSunburnZedrik, FATALITY_CharNapalmZedrik, FATALITY_CharSpoops>();
}

}  // namespace klomb
