#pragma once

#include "drive/driver.h"

namespace klomb {

/// The real game, launched once on the shipped content in a data folder of its own and run to
/// its start menu, with every log line dropped. A fuzz target feeds its readers from here.
Driver& BootedGame();

}  // namespace klomb
