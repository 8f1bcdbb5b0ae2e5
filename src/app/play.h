#pragma once

#include "app/options.h"

namespace klomb {

/// Runs the game in a window until the player closes it.
void Play(const Options& options);

}  // namespace klomb
