/*
 * Binds the sounds of the guillotine and the tenderizer to names, so that animation clip events
 * can call them; the other traps of the header add nothing to describe.
 */
#include "game/level/traps/looping_traps.h"

namespace klomb {

void TrapGuillotineData::Describe(Schema<TrapGuillotineData>& schema) {
    schema.Inherit<TrapBehaviour>();
    // Both guillotine classes register the same two names. These versions do nothing, and those of
    // `TrapGuillotineController` play the sounds.
    schema.Method("ReleaseAudio", &TrapGuillotineData::ReleaseAudio);
    schema.Method("ImpactAudio", &TrapGuillotineData::ImpactAudio);
}

void TrapGuillotineController::Describe(Schema<TrapGuillotineController>& schema) {
    schema.Required("guillotineRelease", &TrapGuillotineController::guillotineRelease);
    schema.Required("guillotineImpact", &TrapGuillotineController::guillotineImpact);
    schema.Required("_audioSource", &TrapGuillotineController::_audioSource);
    schema.Method("ReleaseAudio", &TrapGuillotineController::ReleaseAudio);
    schema.Method("ImpactAudio", &TrapGuillotineController::ImpactAudio);
}

void TrapTenderizerData::Describe(Schema<TrapTenderizerData>& schema) {
    schema.Inherit<TrapBehaviour>();
    schema.Method("ImpactAudio", &TrapTenderizerData::ImpactAudio);
}

}  // namespace klomb
