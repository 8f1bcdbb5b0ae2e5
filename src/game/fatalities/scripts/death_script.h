#pragma once

#include "engine/physics/joint.h"
#include "game/fatalities/character_fatalities.h"
#include "game/level/props/particle_system_extension.h"

namespace klomb {

/// The choreography of one death: a timed sequence of throws and cuts on the dying rag-doll.
class DeathScript : public Component {
public:
    static void Describe(Schema<DeathScript>& schema);

    /// Takes the character from the `FatalityInstance` beside it and runs the first step.
    void LoadFatalityInstance();
    // For delayed calls, which outlast the sequence.
    void EnableColliders() { _char->EnableColliders(); }
    void HeadDismemberment() { _char->HeadDismemberment(); }
    /// Whether it can be played on that killer; asked of the template before it is made.
    virtual bool Stages(const Object& /*killer*/) const { return true; }

protected:
    virtual Sequence Execute() = 0;

    RigidBody& Pelvis() const { return *_char->rigidBodyPelvis; }
    RigidBody& Spine01() const { return *_char->rigidBodySpine01; }
    RigidBody& Spine02() const { return *_char->rigidBodySpine02; }
    RigidBody& Head() const { return *_char->rigidBodyHead; }

    float Between(float a, float b) const { return Rng().Range(a, b); }
    static void Push(RigidBody& bone, Vec3 impulse) { bone.AddForce(impulse, ForceMode::Impulse); }
    static void Spin(RigidBody& bone, Vec3 impulse) { bone.AddTorque(impulse, ForceMode::Impulse); }
    static void Bleed(const Ref<Emitter>& wound, float rate) {
        ParticleSystemExtension::SetEmissionRate(*wound, rate);
    }
    /// Stops the body with its colliders off, so that a throw clears whatever killed it.
    void StopAndGhost();
    void MakeBouncy() { _char->AssignPhysicsMaterial(_char->physicMatBouncy); }
    /// Gives the pelvis an upward speed between the two.
    void Toss(float slowest, float fastest);

    Ref<CharacterFatalities> _char;
};

void RegisterGeneralDeaths(Registry& types);
void RegisterTrapDeaths(Registry& types);
void RegisterCharacterDeaths(Registry& types);

}  // namespace klomb
