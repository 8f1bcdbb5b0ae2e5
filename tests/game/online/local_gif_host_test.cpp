/*
 * Checks that LocalGifHost keeps a replay as a file under a cleaned-up id and answers as a web
 * upload would, with a status and a JSON body, or else reports a failure.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "base/json.h"
#include "game/online/local_gif_host.h"
#include "platform/temp_folder.h"

namespace klomb {
namespace {

std::string Read(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(LocalGifHostTest, KeepsTheWholeReplayUnderASafeIdOrNothingAtAll) {
    const TempFolder data;
    const LocalGifHost host(data.Path() / "Saved");
    // The id is the name without its extension, with the spaces and brackets each turned into an
    // underscore, so " (" gives two. Letters, digits and hyphens stay.
    for (const auto& [name, id] : std::initializer_list<std::pair<std::string, std::string>>{
             {"GIF-2026031012000000.gif", "GIF-2026031012000000"},
             {"my replay (2).gif", "my_replay__2_"},
         }) {
        const HttpResponse answer = host.Keep(name, "GIF89a old and long");
        ASSERT_FALSE(answer.failed) << answer.error;
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(Json::Parse(answer.body, "answer").At("data").At("id").AsString(), id);
        // Kept again, it is wholly replaced.
        ASSERT_FALSE(host.Keep(name, "GIF89a new").failed);
        EXPECT_EQ(Read(host.PathOf(id)), "GIF89a new");
    }

    // A file where the folder should be: a failure, and nothing left behind.
    std::ofstream(data.Path() / "Blocked") << "not a folder";
    const LocalGifHost blocked(data.Path() / "Blocked");
    const HttpResponse refused = blocked.Keep("GIF-1.gif", "GIF89a");
    EXPECT_TRUE(refused.failed);
    EXPECT_FALSE(refused.error.empty());
    EXPECT_EQ(Read(data.Path() / "Blocked"), "not a folder");
    // Four successful calls with two names leave two files: a replacement adds none, and no
    // temporary file stays behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.Path() / "Saved"), {}), 2);
}

}  // namespace
}  // namespace klomb
