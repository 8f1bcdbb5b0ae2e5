#include "app/app.h"

#include <gmock/gmock.h>

#include "engine/scene/app_listener.h"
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
        preferences.SetString("diary", preferences.GetString("diary") + word + " ");
    }
};

TEST(App, LosesTheFocusBeforePausingOrQuittingAndSavesToTheLast) {
    const TempFolder folder;
    {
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

}  // namespace
}  // namespace klomb
