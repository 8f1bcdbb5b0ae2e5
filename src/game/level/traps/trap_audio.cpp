/*
 * Hands clips from the scene's `AudioLibrary` to the traps' audio sources and plays them.
 * `TrapAudio::Start` looks up the library and passes it to the subclass's `Assign`, which pairs
 * sources with clips through `Give`. After that the `Play...` methods, bound by name in
 * `Describe`, only have to start a source. Voices with a continuous sound start it at the end of
 * `Assign`, once the clip is in place. `Give` and `Play` both skip an empty source, so a trap may
 * leave any of them unset.
 */
#include "game/level/traps/trap_audio.h"

#include "engine/audio/audio_source.h"
#include "game/core/audio_library.h"
#include "game/core/scene_objects.h"

namespace klomb {
namespace {

// Only sets the clip; starting the source is a separate step.
void Give(const Ref<AudioSource>& source, Asset<Sound> clip) {
    if (source) source->clip = clip;
}

}  // namespace

// Without a library `Assign` is never called. The sources then keep whatever clips they already
// had, and the continuous sounds that `Assign` would start do not start here.
void TrapAudio::Start() {
    if (const auto library = GetScene().Find<AudioLibrary>(objects::kAudioLibrary))
        Assign(*library);
}

void TrapAudio::Play(const Source& source) {
    if (source) source->Play();
}

void TrapBearTrapAudio::Describe(Schema<TrapBearTrapAudio>& schema) {
    schema.Field("closeSource", &TrapBearTrapAudio::closeSource);
    schema.Method("PlayCloseSnap", &TrapBearTrapAudio::PlayCloseSnap);
}

void TrapBearTrapAudio::Assign(const AudioLibrary& library) {
    Give(closeSource, library.bearTrapClose);
}

void TrapBearTrapAudio::PlayCloseSnap() {
    // Each snap gets a new pitch, up to a fifth lower or higher than normal, so that repeated
    // snaps do not sound identical. It is set before playing so that it applies from the start,
    // and it needs its own check because the one in `Play` comes too late for this line.
    if (closeSource) closeSource->pitch = Rng().Range(0.8f, 1.2f);
    Play(closeSource);
}

void TrapDonutAudio::Describe(Schema<TrapDonutAudio>& schema) {
    schema.Field("_source", &TrapDonutAudio::_source);
    schema.Method("PlayBounceSound", &TrapDonutAudio::PlayBounceSound);
}

void TrapDonutAudio::Assign(const AudioLibrary& library) {
    Give(_source, library.donutBounce);
}

void TrapFilingCabinetAudio::Describe(Schema<TrapFilingCabinetAudio>& schema) {
    // `ShootDrawers` calls `PlayShootSound` directly, once for each drawer and 0.2 seconds apart,
    // all on this one source.
    schema.Field("audioSource", &TrapFilingCabinetAudio::audioSource);
    schema.Method("PlayShootSound", &TrapFilingCabinetAudio::PlayShootSound);
}

void TrapFilingCabinetAudio::Assign(const AudioLibrary& library) {
    Give(audioSource, library.filingCabinet);
}

void TrapFloorSawAudio::Describe(Schema<TrapFloorSawAudio>& schema) {
    schema.Field("buzzSource", &TrapFloorSawAudio::buzzSource);
    schema.Field("beepSource", &TrapFloorSawAudio::beepSource);
    schema.Method("PlayBeep", &TrapFloorSawAudio::PlayBeep);
    schema.Method("PlayBuzz", &TrapFloorSawAudio::PlayBuzz);
    schema.Method("StopBuzz", &TrapFloorSawAudio::StopBuzz);
}

void TrapFloorSawAudio::Assign(const AudioLibrary& library) {
    Give(buzzSource, library.floorSaw);
    // The hammer uses the same warning clip, so changing it in the library changes both traps.
    Give(beepSource, library.trapWarningBeep);
}

void TrapFloorSawAudio::PlayBuzz() {
    // A finished `FadeBuzz` leaves the volume at 0, and without this reset the next buzz would be
    // inaudible.
    if (buzzSource) buzzSource->volume = 1;
    Play(buzzSource);
}

// Lowers the volume by 0.05 each frame and then stops the source. From full volume that takes
// about twenty frames, or a third of a second at 60 frames a second; the length depends on the
// frame rate, not on the clock.
Sequence TrapFloorSawAudio::FadeBuzz() {
    // The source is tested on every pass, because it may disappear while the sequence waits for
    // the next frame.
    while (buzzSource && buzzSource->volume > 0) {
        // The clamp keeps a last step from going below zero, for instance from 0.03 to -0.02.
        buzzSource->volume = std::max(buzzSource->volume - 0.05f, 0.0f);
        co_await NextFrame();
    }
    // Reached with the volume at 0, so the stop itself makes no audible cut. If the source has
    // gone, there is nothing left to stop.
    if (buzzSource) buzzSource->Stop();
}

void TrapGuillotineAudio::Describe(Schema<TrapGuillotineAudio>& schema) {
    schema.Field("releaseSource", &TrapGuillotineAudio::releaseSource);
    schema.Field("impactSource", &TrapGuillotineAudio::impactSource);
    schema.Method("PlayReleaseSound", &TrapGuillotineAudio::PlayReleaseSound);
    schema.Method("PlayImpactSound", &TrapGuillotineAudio::PlayImpactSound);
}

void TrapGuillotineAudio::Assign(const AudioLibrary& library) {
    // Release and impact have a source each, so the impact can begin while the release is still
    // sounding.
    Give(releaseSource, library.guillotineRelease);
    Give(impactSource, library.guillotineImpact);
}

void TrapHammerAudio::Describe(Schema<TrapHammerAudio>& schema) {
    schema.Field("impactSource", &TrapHammerAudio::impactSource);
    schema.Field("creakSource", &TrapHammerAudio::creakSource);
    schema.Field("beepSource", &TrapHammerAudio::beepSource);
    schema.Method("PlayImpactSound", &TrapHammerAudio::PlayImpactSound);
    schema.Method("PlayCreakSound", &TrapHammerAudio::PlayCreakSound);
    schema.Method("PlayBeep", &TrapHammerAudio::PlayBeep);
}

void TrapHammerAudio::Assign(const AudioLibrary& library) {
    Give(impactSource, library.hammerImpact);
    Give(creakSource, library.hammerCreak);
    Give(beepSource, library.trapWarningBeep);
}

void TrapMonsterTruckAudio::Describe(Schema<TrapMonsterTruckAudio>& schema) {
    schema.Field("idleSource", &TrapMonsterTruckAudio::idleSource);
    schema.Field("revSource", &TrapMonsterTruckAudio::revSource);
    schema.Method("PlayRevSound", &TrapMonsterTruckAudio::PlayRevSound);
}

void TrapMonsterTruckAudio::Assign(const AudioLibrary& library) {
    Give(idleSource, library.monsterTruckIdle);
    Give(revSource, library.monsterTruckRev);
    // The idle sound needs no clip event. It starts here because its clip has only just been set;
    // the rev waits for `PlayRevSound`.
    Play(idleSource);
}

void TrapMousetrapAudio::Describe(Schema<TrapMousetrapAudio>& schema) {
    schema.Field("snapSource", &TrapMousetrapAudio::snapSource);
    schema.Method("PlaySnapSound", &TrapMousetrapAudio::PlaySnapSound);
}

void TrapMousetrapAudio::Assign(const AudioLibrary& library) {
    Give(snapSource, library.mouseTrap);
}

void TrapPencilArrowAudio::Describe(Schema<TrapPencilArrowAudio>& schema) {
    schema.Field("arrowSource", &TrapPencilArrowAudio::arrowSource);
    schema.Method("PlayImpactSound", &TrapPencilArrowAudio::PlayImpactSound);
}

void TrapPencilArrowAudio::Assign(const AudioLibrary& library) {
    Give(arrowSource, library.pencilImpact);
}

void TrapPencilStripAudio::Describe(Schema<TrapPencilStripAudio>& schema) {
    schema.Field("warningSource", &TrapPencilStripAudio::warningSource);
    // `TrapPencilArrowsData::SetOff` calls this method directly when it finds this component on
    // its own object.
    schema.Method("PlayWarningSound", &TrapPencilStripAudio::PlayWarningSound);
}

void TrapPencilStripAudio::Assign(const AudioLibrary& library) {
    Give(warningSource, library.pencilStripActivate);
}

void TrapPendulumAudio::Describe(Schema<TrapPendulumAudio>& schema) {
    schema.Field("bladeSource", &TrapPendulumAudio::bladeSource);
    // The method is empty, but it stays registered so that a clip event with this name still finds
    // something to call.
    schema.Method("PlayWhooshSound", &TrapPendulumAudio::PlayWhooshSound);
}

void TrapPendulumAudio::Assign(const AudioLibrary& library) {
    Give(bladeSource, library.pendulumBladeBuzzLoop);
    // This is the pendulum's only sound, and it runs from the start instead of following the
    // swing.
    Play(bladeSource);
}

// No method is registered, since the motor starts in `Assign` and nothing else here controls it.
void TrapSharkAudio::Describe(Schema<TrapSharkAudio>& schema) {
    schema.Field("motorSource", &TrapSharkAudio::motorSource);
}

void TrapSharkAudio::Assign(const AudioLibrary& library) {
    Give(motorSource, library.sharkMotor);
    Play(motorSource);
}

void TrapStaplerAudio::Describe(Schema<TrapStaplerAudio>& schema) {
    schema.Field("_source", &TrapStaplerAudio::_source);
    schema.Method("PlayStapleSound", &TrapStaplerAudio::PlayStapleSound);
}

void TrapStaplerAudio::Assign(const AudioLibrary& library) {
    Give(_source, library.stapleClose);
}

void TrapTanningBedAudio::Describe(Schema<TrapTanningBedAudio>& schema) {
    schema.Field("soundSource", &TrapTanningBedAudio::soundSource);
    schema.Method("PlaySound", &TrapTanningBedAudio::PlaySound);
}

void TrapTanningBedAudio::Assign(const AudioLibrary& library) {
    Give(soundSource, library.tanningBedActivate);
}

void TrapWoodchipperAudio::Describe(Schema<TrapWoodchipperAudio>& schema) {
    schema.Field("idleSource", &TrapWoodchipperAudio::idleSource);
    schema.Field("activeSource", &TrapWoodchipperAudio::activeSource);
    schema.Method("PlayIdleSound", &TrapWoodchipperAudio::PlayIdleSound);
    schema.Method("PlayActivateSound", &TrapWoodchipperAudio::PlayActivateSound);
}

void TrapWoodchipperAudio::Assign(const AudioLibrary& library) {
    Give(idleSource, library.woodchipperIdle);
    Give(activeSource, library.woodchipperActivate);
    // Idling begins at once. `PlayIdleSound` is there for starting it again after
    // `PlayActivateSound` has stopped it.
    Play(idleSource);
}

void TrapWoodchipperAudio::PlayActivateSound() {
    // The idle sound is stopped first so that it does not run on beneath the active one.
    if (idleSource) idleSource->Stop();
    Play(activeSource);
}

}  // namespace klomb
