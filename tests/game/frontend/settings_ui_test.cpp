/*
 * Drives the settings memo in the running game with scripted taps and key presses, then reads the
 * outcome from the store, the live scene, the recorded events and the device. SetUp() brings the
 * game to the lobby with the memo open, so a test body can start changing things at once. Sliders
 * and toggles are worked through the memo's own members, while leaving and reopening goes through
 * the buttons and the back key, because leaving is what keeps the slider values.
 */
#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "game/frontend/menus/settings_ui.h"
#include "platform/device.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

using testing::Contains;

/// The lobby with the settings memo open.
class SettingsScreen : public PlayFixture {
protected:
    void SetUp() override { Open(); }
    // Called again by hand after Relaunch(), since SetUp() runs once per test and the relaunched
    // game has to be brought back to the memo.
    void Open() { Play("until LOAD_COMPLETE_START_GAME; wait 3; tap SettingsButton; wait 0.5"); }

    // Looked up afresh at each call, so no test holds a reference to the memo across a relaunch.
    SettingsUI& Screen() { return *GetScene().Find<SettingsUI>("Settings"); }
    bool Shown(std::string_view name) { return GetScene().Find(name)->IsActive(); }
    Device& Machine() { return GetScene().Service<Device>(); }
    // The volume the source plays at, from 0 to 1, as opposed to the percentage in the store: 30
    // there is 0.3 here.
    float MusicLevel() { return GetScene().Find<AudioSource>(objects::kMusicAudioSource)->volume; }
};

TEST_F(SettingsScreen, EverySettingTakesEffectAndOutlastsARelaunch) {
    const struct {
        const char* setting;
        std::function<void(SettingsUI&)> change;
        std::function<void(SettingsUI&)> check;  ///< on the memo, closed and opened again
    } cases[]{
        {"tilt sensitivity", [](SettingsUI& s) { s.tiltSensitivitySlider->SetValue(64); },
         [](SettingsUI& s) {
             EXPECT_EQ(Store().GetDataTiltSensitivity(), 64);
             // (64 - 10) / (70 - 10) is 0.9, so the label shows the position within the range as
             // 90 and not the stored 64.
             EXPECT_EQ(s.tiltSensitivityNum->text, "90");  // of its range from 10 to 70
         }},
        {"music volume", [](SettingsUI& s) { s.musicVolSlider->SetValue(30); },
         [this](SettingsUI& s) {
             EXPECT_EQ(Store().GetMusicVolume(), 30);
             EXPECT_FLOAT_EQ(MusicLevel(), 0.3f);
             EXPECT_EQ(s.musicVolNum->text, "30");
         }},
        {"effects volume", [](SettingsUI& s) { s.SEVolSlider->SetValue(0); },
         [](SettingsUI& s) {
             EXPECT_EQ(Store().GetSEVolume(), 0);
             EXPECT_EQ(s.SEVolNum->text, "0");
         }},
        {"control mode", [](SettingsUI& s) { s.InputModeSelected(1); },
         [](SettingsUI& s) {
             // Mode 1 is the stick: its side panel replaces the tilt panel, so the two are checked
             // as a pair.
             EXPECT_EQ(Store().GetCurrentControlMode(), SaveDataController::kStickControl);
             EXPECT_TRUE(s.jsSidePanel->IsActive());
             EXPECT_FALSE(s.tiltSensPanel->IsActive());
             EXPECT_TRUE(s.joystickActiveLabel->IsActive());
         }},
        {"stick side", [](SettingsUI& s) { s.JSSideSelected(1); },
         [](SettingsUI& s) {
             EXPECT_EQ(Store().GetCurrentJoystickSide(), 1);
             EXPECT_TRUE(s.jsSideLeftActiveLabel->IsActive());
             EXPECT_FALSE(s.jsSideRightActiveLabel->IsActive());
         }},
        {"gore", [](SettingsUI& s) { s.ToggleDisableGore(); },
         [](SettingsUI& s) {
             // The store keeps whether gore is enabled and the label whether it is disabled, so
             // one toggle gives false here and "ON" there.
             EXPECT_FALSE(Store().GetGoreEnabled());
             EXPECT_EQ(s.disableGoreStatus->text, "ON");  // hiding it is on
         }},
        {"battery saver", [](SettingsUI& s) { s.ToggleBatterySaver(); },
         [this](SettingsUI& s) {
             EXPECT_TRUE(Store().GetBatterySaverEnabled());
             EXPECT_EQ(s.batterySaverStatus->text, "ON");
             EXPECT_EQ(Machine().frameCap, 30);
         }},
    };
    // The cap before any change, without which the 30 checked later would not show that the
    // battery saver lowered it.
    EXPECT_EQ(Machine().frameCap, 60);
    // All changes are made before the first check, so a setting that overwrote another one would
    // be noticed.
    for (const auto& c : cases) c.change(Screen());
    EXPECT_FLOAT_EQ(MusicLevel(), 0.3f);  // the mixer follows the slider before it is kept
    // Still the old value: a moved slider is heard at once but reaches the store when the memo is
    // left.
    EXPECT_EQ(Store().GetMusicVolume(), 100);
    EXPECT_THAT(Fired("GORE_SWITCHED"), testing::ElementsAre("false"));
    EXPECT_THAT(Fired("AUDIO_PLAY_SOUNDEFFECT"), Contains("soundEffectsSliderPing"));

    // Leaving stores the sliders, and reopening makes the checks read a memo filled in again from
    // the store.
    Play("tap SettingsBackButton; wait 0.5; tap SettingsButton; wait 0.5");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        c.check(Screen());
    }
    Relaunch();
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{}, relaunched", c.setting));
        c.check(Screen());
    }
}

TEST_F(SettingsScreen, TheBackKeyLeavesTheAboutPageThenTheSettingsKeepingTheSliders) {
    Screen().musicVolSlider->SetValue(20);
    Play("tap AboutButton; wait 0.5");
    ASSERT_TRUE(Shown("SettingsAbout"));
    // One press closes one layer: the about page goes and the settings beneath it stay.
    Play("back; wait 0.5");
    EXPECT_FALSE(Shown("SettingsAbout"));
    EXPECT_TRUE(Shown("Settings"));
    Play("back; wait 0.5");
    EXPECT_FALSE(Shown("Settings"));
    // The back key has to store the sliders just as the back button does.
    EXPECT_EQ(Store().GetMusicVolume(), 20);
    EXPECT_THAT(Texts(), Contains("Clock in"));
    Play("back; wait 0.5");  // the lobby stays
    EXPECT_THAT(Texts(), Contains("Clock in"));
}

TEST_F(SettingsScreen, OnlyWebPagesAreHandedOn) {
    std::vector<std::string> opened;
    // Stands in for the system's opener and records what would be opened. It captures the local
    // list by reference, so it must not be called after this test body ends.
    Machine().opener = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    // An address needs http or https in front, and a proper start is not enough: one followed by a
    // space and more text is refused too.
    const struct {
        const char* site;
        bool opens;
    } cases[]{{"https://klomb.example", true},
              {"http://klomb.example/about", true},
              {"file:///home/someone/.profile", false},
              {"javascript:alert(1)", false},
              {"klomb.example", false},
              {"https://klomb.example & rm -rf ~", false},
              {"ftp://klomb.example", false},
              {"", false}};
    for (const auto& c : cases) EXPECT_EQ(Screen().OpenExternalSite(c.site), c.opens) << c.site;
    // Checks the list as a whole, so a refused address that still reached the opener would fail
    // here even if the call returned false.
    EXPECT_THAT(opened,
                testing::ElementsAre("https://klomb.example", "http://klomb.example/about"));
    problems.clear();  // each refusal is logged
}

}  // namespace
}  // namespace klomb
