/*
 * Checks a store of typed preferences over relaunches, damaged files, failed writes and folders it
 * cannot use. Values set on one Preferences reach prefs.db at Commit or when the object is
 * destroyed, and a later object on the same folder reads them back. Meddle reaches the same
 * database over a connection of its own, to plant rows or make writes fail.
 */
#include "platform/preferences.h"

#include <fstream>

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "base/log.h"
#include "platform/temp_folder.h"

namespace klomb {
namespace {

using testing::HasSubstr;

class PreferencesTest : public testing::Test {
protected:
    // sqlite3_close does nothing when given null, so tests that never call Meddle need no special
    // case.
    ~PreferencesTest() override { sqlite3_close(_outsider); }

    /// Runs SQL as another program would.
    void Meddle(const char* sql) {
        if (!_outsider) sqlite3_open(file.c_str(), &_outsider);
        ASSERT_EQ(sqlite3_exec(_outsider, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    }
    static std::string Bytes(const std::filesystem::path& path) {
        std::ifstream stream(path, std::ios::binary);
        return {std::istreambuf_iterator(stream), {}};
    }

    TempFolder folder;
    std::filesystem::path file = folder.Path() / "prefs.db";
    std::vector<std::string> log;
    LogCapture capture{[this](LogLevel, std::string_view line) { log.emplace_back(line); }};

private:
    sqlite3* _outsider = nullptr;
};

TEST_F(PreferencesTest, KeepsEachKindAcrossLaunchesAndReadsAnotherKindAsTheFallback) {
    {
        Preferences first(folder.Path());
        first.SetInt("gems", -7);
        first.SetFloat("tilt", 40);
        first.SetString("hat", "12");
        first.SetInt("gone", 1);
        first.Commit();
        // Comes after the Commit, so the key is gone at the next launch only because the
        // destructor stores as well.
        first.Erase("gone");
    }
    // A blob, an integer beyond 32 bits and a NULL are kinds the store does not hold; All() leaves
    // them out.
    Meddle("INSERT INTO prefs VALUES('blob', x'00'), ('huge', 1 << 40), ('null', NULL)");
    const Preferences second(folder.Path());
    EXPECT_EQ(second.All(), (Preferences::Values{{"gems", -7}, {"hat", "12"}, {"tilt", 40.0f}}));
    EXPECT_EQ(second.GetInt("hat", 3), 3);
    EXPECT_EQ(second.GetInt("tilt", 3), 3);
    EXPECT_EQ(second.GetString("gems", "none"), "none");
}

TEST_F(PreferencesTest, MovesEveryUnreadableFileAsideAndSaysSo) {
    // The temporary is destroyed at the end of the statement, so the file is written and closed
    // before Bytes reads it. The long text spreads over several pages.
    Preferences(folder.Path()).SetString("long", std::string(20000, 'x'));
    const std::string sound = Bytes(file);
    // No database at all, one cut in half, and one with 64 bytes overwritten at offset 8192. The
    // last keeps its header, so the damage shows only deeper in the file.
    const std::string damaged[] = {
        "this was never a database, but it is long enough to be taken for one",
        sound.substr(0, sound.size() / 2),
        std::string(sound).replace(2 * 4096, 64, 64, '\xff'),
    };
    for (int number = 1; const std::string& bytes : damaged) {
        std::ofstream(file, std::ios::binary) << bytes;
        const auto aside = folder.Path() / fmt::format("prefs-unreadable-{}.db", number++);
        Preferences preferences(folder.Path());
        EXPECT_THAT(preferences.Notice(), HasSubstr(aside.filename().string()));
        EXPECT_TRUE(Bytes(aside) == bytes) << aside;
        preferences.SetInt("gems", 1);
        EXPECT_TRUE(preferences.Commit());
    }
}

TEST_F(PreferencesTest, StoresAllOrNothingAndRetriesAFailedWrite) {
    {
        Preferences preferences(folder.Path());
        // FAIL stops the statement but does not undo what was written before it, so "gems" may
        // already be stored when "hat" is refused. Commit has to roll that back itself.
        Meddle(
            "CREATE TRIGGER full BEFORE INSERT ON prefs WHEN NEW.key = 'hat' "
            "BEGIN SELECT RAISE(FAIL, 'disk full'); END");
        preferences.SetInt("gems", 0);
        preferences.SetInt("hat", 1);
        EXPECT_FALSE(preferences.Commit());
        EXPECT_FALSE(preferences.Commit());
        // Two commits failed but one line was logged, so the same trouble is not reported at each
        // retry.
        EXPECT_THAT(log, testing::ElementsAre(HasSubstr("disk full")));
        Meddle(
            "DROP TRIGGER full; INSERT INTO prefs VALUES('gems', 500)");  // fails on a half write
        EXPECT_TRUE(preferences.Commit());
    }
    EXPECT_EQ(Preferences(folder.Path()).All(), (Preferences::Values{{"gems", 0}, {"hat", 1}}));
}

TEST_F(PreferencesTest, RefusesAFolderInUseOrUnusable) {
    const Preferences first(folder.Path());
    const auto refusal = [](const char* text) {
        return testing::ThrowsMessage<std::runtime_error>(HasSubstr(text));
    };
    EXPECT_THAT([&] { Preferences second(folder.Path()); }, refusal("another copy"));
    // The path lies beneath a regular file, so no folder can be made there.
    EXPECT_THAT([&] { Preferences second(file / "below"); }, refusal("cannot keep saved data"));
}

}  // namespace
}  // namespace klomb
