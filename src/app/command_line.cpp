/*
 * Binds the shared options to CLI11 and turns a run's outcome into an exit code. Parsing writes
 * straight into the caller's Options, which the program callback can then read.
 */
#include "app/command_line.h"

#include <charconv>

#include <fmt/format.h>

namespace klomb {

// `options` is kept by reference and written during parsing, so it must outlive this object.
CommandLine::CommandLine(std::string name, std::string description, Options& options)
    : CLI::App(std::move(description), name) {
    const auto setSeed = [&options](const std::string& text) {
        const char* end = text.data() + text.size();
        // The whole text must be digits: "12x" stops before the end, while "-1" and a number
        // beyond 64 bits report an error.
        const auto [stop, error] = std::from_chars(text.data(), end, options.seed);
        if (error != std::errc() || stop != end) {
            throw CLI::ValidationError("--seed", "not a whole number from 0 up: " + text);
        }
    };
    const auto setDate = [&options](const std::string& text) {
        options.date = Date::Parse(text);
        if (!options.date) throw CLI::ValidationError("--date", "not a YYYY-MM-DD date: " + text);
    };
    set_version_flag("--version", fmt::format("{} {}", name, Device::AppVersion()));
    add_option("--data-dir", options.dataFolder, "Where progress and replays are kept")
        ->type_name("DIR");
    // The blank description keeps the check's own label out of the help text.
    add_option("--content", options.contentFolder, "The content to load")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory.description(""));
    add_option("--services", options.servicesFile,
               "The online services' addresses and keys; with none, nothing goes online")
        ->type_name("FILE")
        ->check(CLI::ExistingFile.description(""));
    add_option_function<std::string>("--seed", setSeed, "Fixes all that is random")->type_name("N");
    add_option_function<std::string>("--date", setDate, "Plays as if on this day")
        ->type_name("YYYY-MM-DD");
}

int CommandLine::Run(int argc, const char* const* argv, const std::function<void()>& program,
                     std::ostream& errors) {
    try {
        parse(argc, argv);
        program();
        return 0;
    } catch (const CLI::Success& helpOrVersion) {
        // CLI11 reports --help and --version by throwing, so `program` is skipped. This handler
        // must precede the next, which would also catch them and return 1.
        return exit(helpOrVersion);
    } catch (const std::exception& error) {
        errors << get_name() << ": " << error.what() << '\n';
        return 1;
    }
}

}  // namespace klomb
