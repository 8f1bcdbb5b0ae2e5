/*
 * Declares the voices of the traps, one component per kind, all built on `TrapAudio`. The base
 * owns the start-up: it finds the library and calls the private `Assign`, which each subclass
 * overrides for its own sources. The small `Play...` methods then pass a source to the shared
 * `Play`, which ignores an empty one. A subclass writes a longer method only where volume, pitch
 * or a second source has to be handled too.
 */
#pragma once

#include "engine/scene/component.h"

namespace klomb {

// Forward declarations are enough here, because the inline methods only pass references on. Code
// that reaches into a source or the library needs the full headers.
class AudioLibrary;
class AudioSource;

/// A trap's voice: it starts by putting the library's clips into the trap's own sources, and the
/// trap's clip events then play them. Whatever is missing stays silent.
class TrapAudio : public Component {
public:
    // Subclasses leave this alone and put their set-up into `Assign`. One that overrode it without
    // calling it would get no clips.
    void Start() override;

protected:
    using Source = Ref<AudioSource>;

    // Subclasses call this instead of using the source directly, which saves them the check for an
    // empty one.
    static void Play(const Source& source);

private:
    // Called from `Start`, and only when a library was found, so an override can rely on the
    // reference. It is the place to start continuous sounds as well.
    virtual void Assign(const AudioLibrary& library) = 0;
};

class TrapBearTrapAudio final : public TrapAudio {
public:
    Source closeSource;

    static void Describe(Schema<TrapBearTrapAudio>& schema);
    void PlayCloseSnap();

private:
    void Assign(const AudioLibrary& library) override;
};

class TrapDonutAudio final : public TrapAudio {
public:
    static void Describe(Schema<TrapDonutAudio>& schema);
    void PlayBounceSound() { Play(_source); }

private:
    void Assign(const AudioLibrary& library) override;

    // Private, but `Describe` can still bind it, being a static member of the same class.
    Source _source;
};

class TrapFilingCabinetAudio final : public TrapAudio {
public:
    Source audioSource;

    static void Describe(Schema<TrapFilingCabinetAudio>& schema);
    // Called from the cabinet's own code for each drawer, so it must stay public.
    void PlayShootSound() { Play(audioSource); }

private:
    void Assign(const AudioLibrary& library) override;
};

class TrapFloorSawAudio final : public TrapAudio {
public:
    // With separate sources, the buzz can fade out without touching the beep's volume.
    Source buzzSource, beepSource;

    static void Describe(Schema<TrapFloorSawAudio>& schema);
    void PlayBeep() { Play(beepSource); }
    void PlayBuzz();
    // Returns immediately; the buzz fades over the following frames and only then stops.
    void StopBuzz() { StartSequence(FadeBuzz()); }

private:
    void Assign(const AudioLibrary& library) override;
    Sequence FadeBuzz();
};

class TrapGuillotineAudio final : public TrapAudio {
public:
    Source releaseSource, impactSource;

    static void Describe(Schema<TrapGuillotineAudio>& schema);
    void PlayReleaseSound() { Play(releaseSource); }
    void PlayImpactSound() { Play(impactSource); }

private:
    void Assign(const AudioLibrary& library) override;
};

class TrapHammerAudio final : public TrapAudio {
public:
    Source impactSource, creakSource, beepSource;

    static void Describe(Schema<TrapHammerAudio>& schema);
    void PlayImpactSound() { Play(impactSource); }
    void PlayCreakSound() { Play(creakSource); }
    void PlayBeep() { Play(beepSource); }

private:
    void Assign(const AudioLibrary& library) override;
};

class TrapMonsterTruckAudio final : public TrapAudio {
public:
    // The idle source starts by itself in `Assign`, while the rev source waits for its method.
    Source idleSource, revSource;

    static void Describe(Schema<TrapMonsterTruckAudio>& schema);
    void PlayRevSound() { Play(revSource); }

private:
    void Assign(const AudioLibrary& library) override;
};

class TrapMousetrapAudio final : public TrapAudio {
public:
    Source snapSource;

    static void Describe(Schema<TrapMousetrapAudio>& schema);
    void PlaySnapSound() { Play(snapSource); }

private:
    void Assign(const AudioLibrary& library) override;
};

// The voice of a single pencil; the warning for the whole strip belongs to `TrapPencilStripAudio`.
class TrapPencilArrowAudio final : public TrapAudio {
public:
    Source arrowSource;

    static void Describe(Schema<TrapPencilArrowAudio>& schema);
    void PlayImpactSound() { Play(arrowSource); }

private:
    void Assign(const AudioLibrary& library) override;
};

class TrapPencilStripAudio final : public TrapAudio {
public:
    Source warningSource;

    static void Describe(Schema<TrapPencilStripAudio>& schema);
    void PlayWarningSound() { Play(warningSource); }

private:
    void Assign(const AudioLibrary& library) override;
};

class TrapPendulumAudio final : public TrapAudio {
public:
    Source bladeSource;

    static void Describe(Schema<TrapPendulumAudio>& schema);
    void PlayWhooshSound() {}  ///< the blade's buzz says enough

private:
    void Assign(const AudioLibrary& library) override;
};

class TrapSharkAudio final : public TrapAudio {
public:
    // Has no play method, because `Assign` starts it as soon as it has its clip.
    Source motorSource;

    static void Describe(Schema<TrapSharkAudio>& schema);

private:
    void Assign(const AudioLibrary& library) override;
};

class TrapStaplerAudio final : public TrapAudio {
public:
    static void Describe(Schema<TrapStaplerAudio>& schema);
    void PlayStapleSound() { Play(_source); }

private:
    void Assign(const AudioLibrary& library) override;

    Source _source;
};

class TrapTanningBedAudio final : public TrapAudio {
public:
    Source soundSource;

    static void Describe(Schema<TrapTanningBedAudio>& schema);
    void PlaySound() { Play(soundSource); }

private:
    void Assign(const AudioLibrary& library) override;
};

class TrapWoodchipperAudio final : public TrapAudio {
public:
    // Used in turn: activation silences the first before it starts the second.
    Source idleSource, activeSource;

    static void Describe(Schema<TrapWoodchipperAudio>& schema);
    // Does not stop the active source, so calling it during activation lets both sound together.
    void PlayIdleSound() { Play(idleSource); }
    void PlayActivateSound();

private:
    void Assign(const AudioLibrary& library) override;
};

}  // namespace klomb
