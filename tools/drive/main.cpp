/*
 * Reads the options and the script's name, then builds a driver, launches the game and runs the
 * script. The launch must come first, because commands reach into a game that is already there.
 */
#include "app/command_line.h"
#include "drive/driver.h"

// NOLINTNEXTLINE(bugprone-exception-escape): Run reports what the program throws; the rest is setup
int main(int argc, char** argv) {
    using namespace klomb;
    Options options;
    std::filesystem::path script;
    CommandLine commandLine("klomb-drive", "Plays Klomb from a script, with no window.", options);
    commandLine.add_option("script", script, "One command a line; standard input if none is named");
    commandLine.footer("The commands are in docs/tools.md. With no --data-dir nothing is kept.");
    return commandLine.Run(argc, argv, [&] {
        Driver driver(options, std::cout);
        driver.Launch();
        driver.RunFile(script);
    });
}
