#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/device.h"

namespace klomb {

/// The `content` folder beside the running program.
std::filesystem::path DefaultContentFolder();

/// How one launch of the game is set up.
struct Options {
    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder = DefaultContentFolder();
    std::filesystem::path servicesFile;  ///< empty: the data folder's, if it has one
    uint64_t seed = 1;
    std::optional<Date> date;  ///< empty: the system's clock
};

}  // namespace klomb
