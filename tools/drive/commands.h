#pragma once

#include <string_view>

namespace klomb {

class Driver;

/// Carries out one line of a script. Blank lines and those that begin with "#" do nothing.
void RunCommand(Driver& driver, std::string_view line);

}  // namespace klomb
