/*
 * Checks that analytics events are written to a local file as one JSON object a line and that the
 * file keeps within a size in bytes. A function returning a fixed text takes the place of the
 * clock, so whole lines can be compared.
 */
#include "platform/local_analytics.h"

#include <cmath>
#include <fstream>

#include <gmock/gmock.h>

#include "platform/temp_folder.h"

namespace klomb {
namespace {

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(LocalAnalytics, WritesOneLineAnEventWithItsFieldsInOrder) {
    const TempFolder folder;
    LocalAnalytics analytics(folder.Path(), [] { return "2026-03-10T12:00:00"; });
    analytics.Send(
        "gameOver",
        {{"distance", 12.5}, {"skin", std::string("Norm \"the\\new\"\n")}, {"trap", int64_t{7}}});
    // JSON has no way to write NaN, so the field stays, with null as its value.
    analytics.Send("odd", {{"far", std::nan("")}, {"on", true}});
    EXPECT_THAT(Lines(analytics.File()),
                testing::ElementsAre(R"({"time":"2026-03-10T12:00:00","event":"gameOver",)"
                                     R"("distance":12.5,"skin":"Norm \"the\\new\"\n","trap":7})",
                                     R"({"time":"2026-03-10T12:00:00","event":"odd",)"
                                     R"("far":null,"on":true})"));
}

TEST(LocalAnalytics, KeepsTheNewestLinesWithinItsBound) {
    const TempFolder folder;
    constexpr uintmax_t kBound = 2000;
    LocalAnalytics analytics(
        folder.Path(), [] { return "now"; }, kBound);
    for (int64_t event = 0; event < 500; ++event) {
        analytics.Send("gameOver", {{"n", event}});
        // Checked after every Send, so the file may not outgrow the bound even for a moment
        // between two events.
        ASSERT_LE(std::filesystem::file_size(analytics.File()), kBound);
    }
    // Whole lines, the newest last, with none missing between the oldest kept and it.
    const std::vector<std::string> lines = Lines(analytics.File());
    ASSERT_GT(lines.size(), 20u);
    for (size_t each = 0; each < lines.size(); ++each) {
        // The last line must be event 499. With 60 lines kept, for instance, the first is 500 - 60
        // = 440 and the last 500 - 1 = 499.
        const int64_t n = 500 - static_cast<int64_t>(lines.size() - each);
        EXPECT_EQ(lines[each] + "\n", analytics.Line("gameOver", {{"n", n}}));
    }
}

}  // namespace
}  // namespace klomb
