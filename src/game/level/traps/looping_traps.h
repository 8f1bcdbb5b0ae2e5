#pragma once

#include "engine/audio/audio_source.h"
#include "game/level/traps/trap_behaviour.h"

// Traps that are all animation.

namespace klomb {

class TrapFloorBladeData final : public LoopingTrap {};
class TrapHammerData final : public LoopingTrap {};
class TrapPendulumData final : public LoopingTrap {};
class TrapPoliceCarData final : public LoopingTrap {};
class TrapScissorData final : public LoopingTrap {};
class TrapSpikeLogData final : public LoopingTrap {};
class TrapDonutBarrageData final : public LoopingTrap {};
class TrapMonsterTruckData final : public TrapBehaviour {};
class TrapSpikewallData final : public TrapBehaviour {};

class TrapGuillotineData final : public LoopingTrap {
public:
    static void Describe(Schema<TrapGuillotineData>& schema);

    // The blade's clip events find these where there is no `TrapGuillotineController`.
    void ReleaseAudio() {}
    void ImpactAudio() {}
};

/// Plays both sounds of a guillotine on one source.
class TrapGuillotineController final : public Component {
public:
    Asset<Sound> guillotineRelease;
    Asset<Sound> guillotineImpact;

    static void Describe(Schema<TrapGuillotineController>& schema);

    void ReleaseAudio() { _audioSource->PlayClip(guillotineRelease); }
    void ImpactAudio() { _audioSource->PlayClip(guillotineImpact); }

private:
    Ref<AudioSource> _audioSource;
};

class TrapTenderizerData final : public LoopingTrap {
public:
    static void Describe(Schema<TrapTenderizerData>& schema);

    /// Plays whatever its own source holds. Until the trap has been placed it is silent.
    void ImpactAudio() {
        if (_audioSource) _audioSource->Play();
    }

private:
    void Initialize() override { _audioSource = Owner().Get<AudioSource>(); }

    Ref<AudioSource> _audioSource;
};

}  // namespace klomb
