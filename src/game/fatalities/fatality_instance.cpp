/*
 * Starts a chosen death on a character: the script is told by message, then the hat comes off.
 */
#include "game/fatalities/fatality_instance.h"

#include "engine/audio/sound.h"
#include "game/fatalities/character_fatalities.h"

namespace klomb {

void FatalityInstance::Describe(Schema<FatalityInstance>& schema) {
    schema.Field("displayName", &FatalityInstance::displayName);
    schema.Field("refName", &FatalityInstance::refName);
    schema.Field("pairedTraps", &FatalityInstance::pairedTraps);
    schema.Field("soundClip", &FatalityInstance::soundClip);
    schema.Field("noGore", &FatalityInstance::noGore);
    schema.Field("isCharacterExclusive", &FatalityInstance::isCharacterExclusive);
    schema.Field("hatReleaseVelocity", &FatalityInstance::hatReleaseVelocity);
}

void FatalityInstance::Load(CharacterFatalities& charFat) {
    // Must come before the message, so that whatever handles LoadFatalityInstance on this object
    // can already ask Character() for its rag-doll.
    _cf = charFat;
    Owner().Send("LoadFatalityInstance");
    charFat.ReleaseHat(hatReleaseVelocity);
}

}  // namespace klomb
