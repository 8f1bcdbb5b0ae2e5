/*
 * Gives single characters effects of their own, split by what sets them off. The parrot, robot and
 * alien helpers act on PLAYER_KILLED, while the horseman's follows GORE_SWITCHED; these subscribe
 * in OnEnable. The napalm helper listens to nothing and is driven by its death script. The parts a
 * helper drives are required fields, so the handlers use them without a null check.
 */
#include "game/fatalities/character_helpers.h"

#include "engine/animation/animator.h"
#include "game/core/events.h"
#include "game/core/save_data_controller.h"
#include "game/level/props/particle_system_extension.h"
#include "game/level/props/rotators.h"

namespace klomb {

void CharacterNapalmZedrikHelper::Describe(Schema<CharacterNapalmZedrikHelper>& schema) {
    schema.Required("particleBlastOff", &CharacterNapalmZedrikHelper::particleBlastOff);
    schema.Required("particlesExplode", &CharacterNapalmZedrikHelper::particlesExplode);
}

// The rate is set on every start because DeActivateBlastOff leaves it at 0, and playing alone
// would then emit nothing.
void CharacterNapalmZedrikHelper::ActivateBlastOff() {
    ParticleSystemExtension::SetEmissionRate(*particleBlastOff, 10);
    particleBlastOff->Play();
}

// Cuts the supply without stopping the emitter, so particles already in the air can burn out.
void CharacterNapalmZedrikHelper::DeActivateBlastOff() {
    ParticleSystemExtension::SetEmissionRate(*particleBlastOff, 0);
}

void CharacterNapalmZedrikHelper::ActivateExplode() {
    particlesExplode->Play();
}

void TobrinMarskHelper::Describe(Schema<TobrinMarskHelper>& schema) {
    schema.Required("parrotAnimator", &TobrinMarskHelper::parrotAnimator);
    schema.Required("parrotTrans", &TobrinMarskHelper::parrotTrans);
    schema.Required("parrotTarg", &TobrinMarskHelper::parrotTarg);
}

void TobrinMarskHelper::OnEnable() {
    Listen(Events::PLAYER_KILLED, this, &TobrinMarskHelper::OnPlayerKilled);
    Listen(Events::ROUND_INITIALIZED, this, &TobrinMarskHelper::OnRoundInitialized);
}

void TobrinMarskHelper::OnPlayerKilled() {
    parrotTrans->SetParent(&Owner());
    parrotAnimator->SetTrigger("Death");
}

void TobrinMarskHelper::OnRoundInitialized() {
    // The local pose is measured from the parent, so the seat must be the parent before position
    // and rotation are zeroed.
    parrotTrans->SetParent(&*parrotTarg);
    parrotTrans->SetLocalPosition(kZero);
    parrotTrans->SetLocalRotation(kNoRotation);
    parrotAnimator->SetTrigger("Run");
}

void Zedrik4000DeathHelper::Describe(Schema<Zedrik4000DeathHelper>& schema) {
    schema.Required("_Animator", &Zedrik4000DeathHelper::animator);
    schema.Required("deathSmokeParticles", &Zedrik4000DeathHelper::deathSmokeParticles);
    schema.Required("deathSparksParticles", &Zedrik4000DeathHelper::deathSparksParticles);
}

void Zedrik4000DeathHelper::OnEnable() {
    Listen(Events::PLAYER_KILLED, this, &Zedrik4000DeathHelper::OnPlayerKilled);
}

void Zedrik4000DeathHelper::OnPlayerKilled() {
    animator->Play("Zedrik 4000 Power Down");
    deathSmokeParticles->Play();
    deathSparksParticles->Play();
}

void AlienDeathHelper::Describe(Schema<AlienDeathHelper>& schema) {
    schema.Required("_rotator", &AlienDeathHelper::_rotator);
}

void AlienDeathHelper::OnEnable() {
    Listen(Events::PLAYER_KILLED, this, &AlienDeathHelper::OnPlayerKilled);
}

void AlienDeathHelper::OnPlayerKilled() {
    _rotator->SetEnabled(false);
}

void CharacterZedrikHorsemanHelper::Describe(Schema<CharacterZedrikHorsemanHelper>& schema) {
    schema.Required("severedHeadBloodParticles",
                    &CharacterZedrikHorsemanHelper::severedHeadBloodParticles);
    schema.Required("faceOption01", &CharacterZedrikHorsemanHelper::faceOption01);
    schema.Required("faceOption02", &CharacterZedrikHorsemanHelper::faceOption02);
    schema.Required("faceOption03", &CharacterZedrikHorsemanHelper::faceOption03);
    schema.Required("faceOption04", &CharacterZedrikHorsemanHelper::faceOption04);
}

void CharacterZedrikHorsemanHelper::OnEnable() {
    Listen(Events::GORE_SWITCHED, this, &CharacterZedrikHorsemanHelper::OnGoreSwitched);
}

void CharacterZedrikHorsemanHelper::Start() {
    const std::array faces{faceOption01, faceOption02, faceOption03, faceOption04};
    const Ref<Object>& worn = Rng().Pick(faces);
    // Sets all four, so the result does not depend on which faces were active before: if the
    // second is drawn, the first, third and fourth are switched off.
    for (const Ref<Object>& face : faces) face->SetActive(face == worn);
    // The handler hears only later switches, so the saved setting is read once here. With gore on,
    // the object keeps the state it already has.
    if (!Store().GetGoreEnabled()) severedHeadBloodParticles->SetActive(false);
}

}  // namespace klomb
