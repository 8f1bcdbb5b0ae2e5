/*
 * Runs `CommandLine` on a list of words and checks the exit code, the options it filled in and
 * what it wrote to the error stream. `Parsed` does the run in its constructor, so a test builds
 * one and reads its members.
 */
#include "app/command_line.h"

#include <gmock/gmock.h>

#include "support/folders.h"

namespace klomb {
namespace {

struct Parsed {
    explicit Parsed(
        std::vector<const char*> words, const std::function<void()>& program = [] {}) {
        // The first word of a command line is the program's own name, so the options start at the
        // second.
        words.insert(words.begin(), "klomb");
        code = CommandLine("klomb", "", options)
                   .Run(static_cast<int>(words.size()), words.data(), program, errors);
    }

    Options options;
    std::ostringstream errors;
    int code;
};

TEST(CommandLine, ReadsTheOptions) {
    const std::string services = (TestsFolder().parent_path() / "services.example.json").string();
    const Parsed parsed({"--seed", "010", "--date", "2028-02-29", "--data-dir", "my saves",
                         "--services", services.c_str()});
    EXPECT_EQ(parsed.code, 0);
    // The leading zero does not make the number octal, which would give 8.
    EXPECT_EQ(parsed.options.seed, 10u);
    // 2028 is a leap year, so this day exists, unlike 30 February in the failures below.
    EXPECT_EQ(parsed.options.date, (Date{2028, 2, 29}));
    EXPECT_EQ(parsed.options.dataFolder, "my saves");
    EXPECT_EQ(parsed.options.servicesFile, services);
    // No content folder was named, so this checks the default.
    EXPECT_TRUE(is_directory(parsed.options.contentFolder));
}

TEST(CommandLine, AnswersEveryFailureWithOneLineAndExitCodeOne) {
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"--fast"}, "--fast"},
        {{"--seed"}, "--seed"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "99999999999999999999"}, "--seed"},
        {{"--date", "2026-02-30"}, "--date"},
        {{"--content", "no/such/folder"}, "no/such/folder"},
        {{"--services", "no/such/file.json"}, "no/such/file.json"},
        {{}, "the game failed"},
    };
    for (const auto& [words, culprit] : cases) {
        // The program throws in the other cases too: if a bad option were let through, the message
        // would be "the game failed" and would lack the culprit.
        const Parsed parsed(words, [] { throw std::runtime_error("the game failed"); });
        EXPECT_EQ(parsed.code, 1);
        EXPECT_THAT(parsed.errors.str(),
                    testing::MatchesRegex(fmt::format("klomb: [^\n]*{}[^\n]*\n", culprit)));
    }
}

}  // namespace
}  // namespace klomb
