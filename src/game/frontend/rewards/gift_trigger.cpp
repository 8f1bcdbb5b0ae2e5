/*
 * Sticks blades into a gift, sets off its sparks and starts the sounds of its landing. The list of
 * spots shrinks with each blade until taps add nothing.
 */
#include "game/frontend/rewards/gift_trigger.h"

#include "engine/particles/emitter.h"
#include "engine/scene/template.h"
#include "game/core/sounds.h"

namespace klomb {

void GiftTrigger::Describe(Schema<GiftTrigger>& schema) {
    schema.Field("sparkParticles", &GiftTrigger::sparkParticles);
    schema.Required("bladeSpawn", &GiftTrigger::bladeSpawn);
    schema.Field("bladeList", &GiftTrigger::bladeList);
    schema.Method("TapGift", &GiftTrigger::TapGift);
    schema.Method("OpenGift", &GiftTrigger::OpenGift);
    schema.Method("GiftLand", &GiftTrigger::GiftLand);
    schema.Method("StarsExplode", &GiftTrigger::StarsExplode);
}

void GiftTrigger::TapGift() {
    if (bladeList.empty()) return;
    const auto spot = bladeList.begin() + Rng().Int(0, static_cast<int>(bladeList.size()));
    // Spawned before the erase, which makes the iterator invalid.
    GetScene().Spawn(bladeSpawn, **spot);
    bladeList.erase(spot);
}

void GiftTrigger::OpenGift() {
    if (sparkParticles) sparkParticles->Play();
}

void GiftTrigger::GiftLand() {
    PlaySound("giftLand");
    // The drumroll and the lowered music last until MysteryBoxSpawner::OpenGift ends both.
    Events::AUDIO_TALLY_BEGIN.FireEvent("drumroll");
    Events::AUDIO_DUCK_MUSIC.FireEvent(true);
}

}  // namespace klomb
