/*
 * Declares the command line of the gallery tool and runs the one subcommand chosen. Parsing writes
 * straight into the local variables, so they are declared ahead of the options bound to them, and
 * the function given to Run reads them only once it is called.
 */
#include "app/command_line.h"
#include "gallery/gallery.h"

// NOLINTNEXTLINE(bugprone-exception-escape): Run reports what the program throws; the rest is setup
int main(int argc, char** argv) {
    using namespace klomb;
    Options options;
    SheetOptions sheet;
    CommandLine commandLine("klomb-gallery", "Draws labelled contact sheets.", options);
    // Exactly one subcommand must be given. Options it does not know fall through to the main
    // command, so general ones may also follow its name.
    commandLine.require_subcommand(1)->fallthrough();
    // Both subcommands write to the same `sheet`, which cannot clash as only one runs. `out` is
    // added before their own positionals and so comes first.
    const auto addCommand = [&](const char* name, const char* description) {
        CLI::App* command = commandLine.add_subcommand(name, description);
        command->add_option("out", sheet.file, "The PNG to write")->required();
        // The range applies to typed values only; the default of 0, which means automatic, gets by
        // unchecked.
        command->add_option("--cell", sheet.cell, "Each picture's width")
            ->check(CLI::Range(32, 2160));
        command->add_option("--columns", sheet.columns)->check(CLI::Range(1, 64));
        return command;
    };

    Staging staging;
    std::vector<std::string> names;
    CLI::App* templates = addCommand("templates", "Templates, models and widgets, one by one");
    templates->add_option("names", names, "Content files or folders")->required();
    templates->add_option("--yaw", staging.yaw, "The camera's turn")->capture_default_str();
    templates->add_option("--pitch", staging.pitch, "The camera's tilt")->capture_default_str();
    // From the defaults of -20 and 45 this makes a yaw of 160 and a pitch of 15.
    const auto lookFromTheFront = [&] { staging.yaw += 180, staging.pitch = 15; };
    templates->add_flag_callback("--front", lookFromTheFront, "Looks a runner in the face");
    templates->add_option("--size", staging.size, "Half the view's height, in place of fitting");
    templates->add_option("--lift", staging.lift, "Raises it off the floor");
    templates->add_option("--turns", staging.turns, "Views from that many sides")
        ->check(CLI::Range(1, 64));
    CLI::Option* seconds = templates->add_option("--seconds", staging.seconds, "How long it runs")
                               ->check(CLI::Range(0.0, 600.0));
    // Without a length of time, the pictures would have nothing to spread over.
    templates->add_option("--strip", staging.strip, "Pictures over that time")
        ->check(CLI::Range(1, 64))
        ->needs(seconds);
    templates->add_option("--play", staging.state, "An animation state to begin with");
    // Takes one value per `--call`, so that a content name after it is not swallowed as another
    // call.
    templates->add_option("--call", staging.calls, "A call to begin with; may be repeated")
        ->allow_extra_args(false);

    std::filesystem::path script;
    bool printEvents = false;
    CLI::App* play = addCommand("script", "Each `shot LABEL` of a driver script in the real game");
    play->add_option("script", script, "Standard input if none is named");
    play->add_flag("--events", printEvents, "Prints the game's events");

    return commandLine.Run(argc, argv, [&] {
        // True if this subcommand was parsed; otherwise it must have been `script`.
        if (*templates) return DrawTemplates(options, sheet, staging, names);
        DrawScript(options, sheet, script, printEvents);
    });
}
