#pragma once

#include <functional>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/options.h"

namespace klomb {

/// The command line of the game or one of its tools, with the options they all take.
class CommandLine : public CLI::App {
public:
    /// What `options` holds now are the defaults.
    CommandLine(std::string name, std::string description, Options& options);

    /// Parses, then runs `program`. Returns the exit code: 1, after one line on `errors`, for a
    /// bad option or an exception.
    int Run(int argc, const char* const* argv, const std::function<void()>& program,
            std::ostream& errors = std::cerr);
};

}  // namespace klomb
