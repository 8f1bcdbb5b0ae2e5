/*
 * Drives the flame, smoke and explosion emitters of a burning runner. The fire ends either in
 * PutOutFire, which smokes and then destroys the object, or in the killed event, which cuts the
 * flames and stops any running sequence. KillCharacter only adds the explosion.
 */
#include "game/level/traps/trap_fire_character_helper.h"

#include "engine/graphics/material.h"
#include "engine/particles/emitter.h"
#include "game/core/events.h"

namespace klomb {

void TrapFireCharacterHelper::Describe(Schema<TrapFireCharacterHelper>& schema) {
    schema.Required("fireParticles", &TrapFireCharacterHelper::fireParticles);
    schema.Required("smokeParticles", &TrapFireCharacterHelper::smokeParticles);
    schema.Required("explosionParticles", &TrapFireCharacterHelper::explosionParticles);
    schema.Field("blueFlamesColor", &TrapFireCharacterHelper::blueFlamesColor);
    schema.Field("blueFlamesMaterial", &TrapFireCharacterHelper::blueFlamesMaterial);
}

void TrapFireCharacterHelper::OnEnable() {
    Listen(Events::PLAYER_KILLED, this, &TrapFireCharacterHelper::CancelFire);
}

void TrapFireCharacterHelper::SetIsBlueFire() {
    // The smoke is left out and keeps its own look. The list copies references, so the changes
    // land on the emitters themselves.
    for (const Ref<Emitter>& flames : {fireParticles, explosionParticles}) {
        flames->SetStartColor(blueFlamesColor);
        flames->material = blueFlamesMaterial;
    }
}

void TrapFireCharacterHelper::KillCharacter() {
    explosionParticles->Play();
}

void TrapFireCharacterHelper::PutOutFire() {
    fireParticles->rate = 0;
    smokeParticles->rate = 80;
    StartSequence(Smoulder());
}

void TrapFireCharacterHelper::CancelFire() {
    fireParticles->rate = 0;
    // Ends a Smoulder that is under way, so its Destroy no longer comes.
    StopSequences();
}

Sequence TrapFireCharacterHelper::Smoulder() {
    co_await Seconds(2.5f);
    smokeParticles->rate = 0;
    // The smoke already in the air gets this time to thin out; the object goes 4 seconds after
    // PutOutFire.
    co_await Seconds(1.5f);
    Owner().Destroy();
}

}  // namespace klomb
