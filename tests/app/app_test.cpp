/*
 * Runs a whole `App` on a temporary data folder and watches it from outside, through its saved
 * preferences, its services and the texts it shows. Files that the app should find are written
 * before it is built. Time passes only when a test calls `Frame`, so a test decides when answers
 * and screens appear.
 */
#include "app/app.h"

#include <fstream>

#include <gmock/gmock.h>

#include "base/log.h"
#include "engine/scene/app_listener.h"
#include "engine/ui/hit_test.h"
#include "platform/temp_folder.h"

namespace klomb {
namespace {

/// Keeps a diary of its notices in the preferences.
class Diarist final : public Component, public AppListener {
public:
    void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }
    void OnDestroy() override { Note("end"); }

private:
    void Note(const std::string& word) {
        Preferences& preferences = Service<Preferences>();
        // Appending to one string keeps the order of the notices, and a notice that came twice
        // would show.
        preferences.SetString("diary", preferences.GetString("diary") + word + " ");
    }
};

TEST(App, LosesTheFocusBeforePausingOrQuittingAndSavesToTheLast) {
    const TempFolder folder;
    {
        // The app must be gone before the folder is opened again below, because a second holder is
        // refused. Its end also brings the last notices, and "end" reaches the disk only if the
        // preferences are saved after the scene is destroyed.
        App app({.dataFolder = folder.Path()});
        app.GetScene().SpawnEmpty("Diarist").Add<Diarist>();
        app.SetPresence(true, false);
        app.SetPresence(true, true);
        app.SetPresence(false, true);
        app.SetPresence(true, false);
    }
    EXPECT_EQ(Preferences(folder.Path()).GetString("diary"),
              "blur pause resume focus blur quit end ");
}

TEST(App, OffersTheNetworkAndTheServicesOfTheDataFolder) {
    const TempFolder folder;
    // The temporary stream closes at the end of the statement, so the file is complete when the
    // app reads it.
    std::ofstream(folder.Path() / "services.json") << R"({"cloud": {"url": "https://cloud.test"}})";
    App app({.dataFolder = folder.Path()});
    EXPECT_EQ(app.GetScene().Service<Services>().cloud.url, "https://cloud.test");

    const LogCapture quiet([](LogLevel, std::string_view) {});
    bool answered = false;
    app.GetScene().Service<HttpClient>().Send({.url = "http://example.com/"},
                                              [&](const HttpResponse&) { answered = true; });
    // `Send` must return before the callback runs, even for a request that is turned down at once.
    EXPECT_FALSE(answered);
    app.Frame(0.1f);
    EXPECT_TRUE(answered) << "the refusal comes with the next frame";
}

TEST(App, TellsOfUnreadableProgressUntilThePlayerHasReadIt) {
    const LogCapture quiet([](LogLevel, std::string_view) {});
    const TempFolder folder;
    // This is no SQLite database, so the preferences move it aside under the name looked for below
    // and start afresh.
    std::ofstream(folder.Path() / "prefs.db") << "a shopping list, long enough for a header";
    App app({.dataFolder = folder.Path()});
    const auto textsInNewScene = [&] {
        // Clearing the scene removes what was shown before, so a text found afterwards was put up
        // anew.
        app.GetScene().Clear();
        for (int i = 0; i < 2; ++i) app.Frame(0.1f);
        return VisibleTexts(app.GetScene());
    };
    for (int scene = 0; scene < 2; ++scene) {
        EXPECT_THAT(textsInNewScene(), testing::Contains(testing::HasSubstr("unreadable-1.db")));
    }
    // Press and release get a frame each, so that the app sees the key go down and come up.
    for (const bool down : {true, false}) {
        app.Feed().SetKey(Key::Confirm, down);
        app.Frame(0.1f);
    }
    EXPECT_THAT(textsInNewScene(), testing::IsEmpty());
}

}  // namespace
}  // namespace klomb
