#pragma once

#include "game/core/events.h"

namespace klomb {

/// Asks the `AudioPlayer` for the sound effect of that name.
inline void PlaySound(std::string_view name) {
    Events::AUDIO_PLAY_SOUNDEFFECT.FireEvent(name);
}

}  // namespace klomb
