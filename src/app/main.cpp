/*
 * Fills in the default options, lets the command line override them, and runs Play inside Run,
 * whose result becomes the exit code.
 */
#include <random>

#include "app/command_line.h"
#include "app/play.h"

// NOLINTNEXTLINE(bugprone-exception-escape): Run reports what the program throws; the rest is setup
int main(int argc, char** argv) {
    using namespace klomb;
    // The seed differs from launch to launch unless --seed replaces it.
    Options options{.dataFolder = Device::DefaultDataFolder(), .seed = std::random_device()()};
    CommandLine commandLine("klomb", "Run through an office that is trying to kill you.", options);
    commandLine.footer(
        "Steer with the arrows or A and D. The mouse is your finger, Space or Enter presses the\n"
        "main button and Escape goes back.");
    return commandLine.Run(argc, argv, [&] { Play(options); });
}
