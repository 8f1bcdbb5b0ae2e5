/*
 * Checks how the addresses and keys of online services are read from a JSON file and what happens
 * without a usable one. Read throws a DataError naming the file and the fault, while Load answers
 * with empty services and a warning. Load takes an explicit path first and otherwise looks in a
 * folder for the default name, which is the name Write uses.
 */
#include "platform/services_file.h"

#include <fstream>

#include <gmock/gmock.h>

#include "base/json.h"
#include "base/log.h"
#include "platform/temp_folder.h"
#include "support/folders.h"

namespace klomb {
namespace {

using testing::HasSubstr;
using testing::Not;

class ServicesFileTest : public testing::Test {
protected:
    std::filesystem::path Write(std::string_view text) {
        std::filesystem::path file = folder.Path() / ServicesFile::kDefaultName;
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before the path is returned. A second Write replaces the first.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    TempFolder folder;
};

TEST_F(ServicesFileTest, ReadsEveryFieldAndLeavesOutWhatIsAbsent) {
    // The line comment inside the text is deliberate: the reader has to accept it although strict
    // JSON does not.
    const Services services = ServicesFile::Read(Write(R"({
        // the endpoint
        "cloud": {"url": "https://cloud.test/prod", "apiKey": "abc"},
        "gifHost": {"uploadUrl": "https://up.test/v1/gifs", "publicHost": "media.test",
                    "apiKey": "def", "testKey": "ghi"},
        "ads": {"androidAppId": "12345", "androidToken": "0123456789abcdef0123456789abcdef",
                "otherAppId": "54321", "otherToken": "fedcba9876543210fedcba9876543210"}
    })"));
    EXPECT_EQ(services.cloud.url, "https://cloud.test/prod");
    EXPECT_EQ(services.cloud.apiKey, "abc");
    EXPECT_EQ(services.gifHost.uploadUrl, "https://up.test/v1/gifs");
    EXPECT_EQ(services.gifHost.publicHost, "media.test");
    EXPECT_EQ(services.gifHost.apiKey, "def");
    EXPECT_EQ(services.gifHost.testKey, "ghi");
    EXPECT_EQ(services.ads.androidAppId, "12345");
    EXPECT_EQ(services.ads.androidToken, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(services.ads.otherAppId, "54321");
    EXPECT_EQ(services.ads.otherToken, "fedcba9876543210fedcba9876543210");

    const Services partial = ServicesFile::Read(Write(R"({"gifHost": {"publicHost": "m.test"}})"));
    EXPECT_EQ(partial.cloud.url, "");
    EXPECT_EQ(partial.gifHost.uploadUrl, "");
    EXPECT_EQ(partial.gifHost.publicHost, "m.test");

    // Read with the same strictness as a player's file, so the example fails here if it uses a
    // name the reader does not know.
    const Services example =
        ServicesFile::Read(TestsFolder().parent_path() / "services.example.json");
    EXPECT_THAT(example.cloud.url, testing::StartsWith("https://"));
    EXPECT_THAT(example.gifHost.uploadUrl, testing::StartsWith("https://"));
}

TEST_F(ServicesFileTest, NamesTheFaultOfABrokenFileWithoutQuotingIt) {
    // The number after the colon is the line of the fault: 443 stands on the second line, hence
    // ":2". Names must match in case, so "apikey" is refused and not skipped. The text s3cret
    // stands where a key might and must not show up in a message.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{\"cloud\": {\"apiKey\": \"s3cret\n}}", ":1: syntax error"},
        {"{\"cloud\": {\"apiKey\": s3cret}}", ":1: syntax error"},
        {"{\"cloud\": {\n\"url\": 443}}", ":2: expected a text"},
        {"{\"cloud\": {\"url\": \"https://s3cret\", \"apikey\": \"x\"}}", "no field \"apikey\""},
        {"{\"clouds\": {}}", "no service is called \"clouds\""},
        {"[\"s3cret\"]", "expected an object"},
        {"", "syntax error"},
    };
    for (const auto& [text, fault] : cases) {
        const std::filesystem::path file = Write(text);
        try {
            ServicesFile::Read(file);
            ADD_FAILURE() << text << " was read";
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr(file.string() + ":")) << text;
            EXPECT_THAT(error.what(), HasSubstr(fault)) << text;
            EXPECT_THAT(error.what(), Not(HasSubstr("s3cret"))) << text;
        }
    }
}

TEST_F(ServicesFileTest, PlaysOfflineWithNoFileOrABrokenOne) {
    std::vector<std::string> warnings;
    const LogCapture capture([&](LogLevel, std::string_view line) { warnings.emplace_back(line); });
    // Having no file is an ordinary state, with or without a folder to look in, so it gives no
    // warning.
    EXPECT_EQ(ServicesFile::Load({}, folder.Path()).cloud.url, "");
    EXPECT_EQ(ServicesFile::Load({}, {}).cloud.url, "");
    EXPECT_THAT(warnings, testing::IsEmpty());

    Write(R"({"cloud": {"url": "https://cloud.test"}})");
    EXPECT_EQ(ServicesFile::Load({}, folder.Path()).cloud.url, "https://cloud.test");
    const std::filesystem::path other = folder.Path() / "other.json";
    std::ofstream(other) << R"({"cloud": {"url": "https://other.test"}})";
    // The default file still exists here, so this shows that the explicit path wins.
    EXPECT_EQ(ServicesFile::Load(other, folder.Path()).cloud.url, "https://other.test");

    // One closing brace is missing, so the text no longer parses, and the address in it must not
    // be used.
    Write(R"({"cloud": {"url": "https://cloud.test"})");
    EXPECT_EQ(ServicesFile::Load({}, folder.Path()).cloud.url, "");
    // Unlike an absent default, a file that was asked for by path and is not there does give a
    // warning.
    EXPECT_EQ(ServicesFile::Load(folder.Path() / "gone.json", {}).cloud.url, "");
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_THAT(warnings[0], HasSubstr("playing offline"));
    EXPECT_THAT(warnings[1], HasSubstr("gone.json: cannot be read"));
}

}  // namespace
}  // namespace klomb
