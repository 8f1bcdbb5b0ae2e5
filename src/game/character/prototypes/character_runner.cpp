/*
 * Steers a navigation agent towards a target each frame until `isDead` is set, then hands the body
 * over to physics. The contact callbacks only set the flag and the blood; the next `Update` calls
 * `killRagdoll`.
 */
#include "game/character/prototypes/character_runner.h"

#include "engine/animation/animator.h"
#include "engine/animation/navigation_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/level/props/particle_system_extension.h"

namespace klomb {
namespace {

constexpr std::string_view kSharkTag = "sharkdamage";

}  // namespace

void CharacterRunner::Describe(Schema<CharacterRunner>& schema) {
    schema.Required("anim", &CharacterRunner::anim);
    schema.Field("isDead", &CharacterRunner::isDead);
    schema.Required("HeadBloodEmitter", &CharacterRunner::HeadBloodEmitter);
    schema.Required("NeckBloodEmitter", &CharacterRunner::NeckBloodEmitter);
    schema.Required("target", &CharacterRunner::target);
    schema.Method("ResetScene", &CharacterRunner::ResetScene);
    schema.Method("killRagdoll", &CharacterRunner::killRagdoll);
}

void CharacterRunner::Start() {
    _bones = Owner().AllBelow<RigidBody>();
    _agent = Owner().Get<NavigationAgent>();
}

void CharacterRunner::Update() {
    if (isDead) {
        // Runs again on each frame while dead, which merely repeats the same settings. Setting
        // `isDead` from content therefore also starts the fall.
        killRagdoll();
    } else {
        _agent->destination = target->Position();
    }
}

void CharacterRunner::OnCollisionEnter(const Contact& contact) {
    if (contact.other.tag == kSharkTag) isDead = true;
}

// Only a trigger contact sets up the blood; a solid collision with the same tag just kills.
void CharacterRunner::OnTriggerEnter(const Contact& contact) {
    if (contact.other.tag != kSharkTag) return;
    isDead = true;
    ParticleSystemExtension::SetEmissionRate(*HeadBloodEmitter, 150);
    HeadBloodEmitter->bursts = {{0, 200}, {0.1f, 50}, {0.5f, 155}, {1.1f, 212}, {2, 100}, {4, 100}};
    ParticleSystemExtension::SetEmissionRate(*NeckBloodEmitter, 500);
}

// Needs the bones and the agent that `Start` collects. The agent and the animator are switched off
// because they would go on moving the body and its bones against the physics.
void CharacterRunner::killRagdoll() {
    for (const Ref<RigidBody>& bone : _bones) bone->isKinematic = false;
    _agent->SetEnabled(false);
    Owner().Get<BoxCollider>()->SetEnabled(false);
    anim->SetEnabled(false);
}

}  // namespace klomb
