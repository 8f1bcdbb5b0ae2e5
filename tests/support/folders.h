#pragma once

#include <filesystem>

namespace klomb {

/// The shipped content.
std::filesystem::path ContentFolder();
/// The tests' own files.
std::filesystem::path TestsFolder();

}  // namespace klomb
