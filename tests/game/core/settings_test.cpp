/*
 * Covers three choices that depend on stored or given text: the settings read at launch, the
 * capture values for a system's name, and the template a theme picks. The settings test writes
 * preferences and launches again, then reads the controller and the device. The other two call
 * their functions directly and need no launch.
 */
#include "engine/scene/template.h"
#include "game/core/quality_set.h"
#include "game/core/settings_controller.h"
#include "game/core/theme_controller.h"
#include "support/booted_stage.h"

namespace klomb {
namespace {

using Mode = SettingsController::TiltMode;

class Settings : public testing::Test, protected BootedStage {
protected:
    ~Settings() override { EXPECT_THAT(problems, testing::IsEmpty()); }

    SettingsController& Model() { return *scene.Find<SettingsController>("_LOADER"); }
};

TEST_F(Settings, ALaterLaunchTakesWhatIsStoredAndKeepsItsModeForAnyOtherText) {
    const struct {
        const char* tiltMode;
        Mode mode;
        float sensitivity, sensitivityRead;  // one far out of range reads as the slider's end
    } cases[]{{"UD", Mode::UpDown, 12, 12},
              {"LR", Mode::LeftRight, 3e38f, 100},
              {"", Mode::LeftRight, -1e9f, 0},
              {"ud", Mode::LeftRight, 12, 12}};
    // Uses up the first launch, which writes default settings of its own. The rows are stored
    // after it, so the launches in the loop find them.
    Launch();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tiltMode);
        prefs.SetString("SETT_tiltMode", c.tiltMode);
        prefs.SetFloat("SETT_tiltSensitivity", c.sensitivity);
        // Stored as enabled but read back as disabled, so 0 here has to come out as true below.
        prefs.SetInt("SETT_goreEnabled", 0);
        prefs.SetInt("SETT_batterySaver", 1);
        Launch();
        EXPECT_EQ(Model().GetTiltMode(), c.mode);
        EXPECT_EQ(Model().GetTiltSensitivity(), c.sensitivityRead);
        EXPECT_TRUE(Model().GetGoreDisabled());
        EXPECT_TRUE(Model().GetBatterySaver());
        // The cap of 30 follows from the battery saver stored above.
        EXPECT_EQ(device.frameCap, 30);
        EXPECT_EQ(prefs.GetString("SETT_tiltMode", ""), c.tiltMode);  // a later launch writes none
    }
}

TEST_F(Settings, TheReplayIsRecordedAsTheFirstVersionFoundAllows) {
    // The fourth row names 6.0 first yet gets the values of 4.4 and not those of 6.0.1, so the
    // place of a version in the text does not decide. "Android 10" gets these values too.
    const struct {
        const char* system;
        int size, quality;
        float wait;
    } cases[]{{"Android 4.4", 256, 50, 0.055f},
              {"Android 6.0.1", 300, 30, 0.033f},
              {"Android 7.1", 300, 25, 0.033f},
              {"Android 6.0 build 5.2", 256, 50, 0.055f},
              {"Android 10", 256, 50, 0.055f}};
    for (const auto& c : cases) {
        const QualitySet::Capture capture = QualitySet::CaptureFor(c.system);
        EXPECT_EQ(capture.size, c.size) << c.system;
        EXPECT_EQ(capture.quality, c.quality) << c.system;
        EXPECT_EQ(capture.wait, c.wait) << c.system;
    }
}

TEST_F(Settings, OnlyAHolidayWithAVariantSwapsATemplate) {
    // Three kinds of template: tree has no ThemedObject, plain has one with a holiday variant, and
    // bare has one without a variant. Only plain may be swapped, and only under "Holiday".
    const Asset<Template> tree = content.Load<Template>(Json::Parse(R"({"name": "Tree"})", "test"));
    const Asset<Template> plain = content.Load<Template>(Json::Parse(
        R"({"name": "Plant", "components": {"ThemedObject": {"holidayPrefab": {"name": "Tree"}}}})",
        "test"));
    const Asset<Template> bare =
        content.Load<Template>(Json::Parse(R"({"components": {"ThemedObject": {}}})", "test"));
    for (const std::string theme : {"Default", "Holiday"}) {
        Object& object = Spawn(fmt::format(
            R"({{"components": {{"ThemeController": {{"_currentTheme": "{}"}}}}}})", theme));
        const ThemeController& themes = *object.Get<ThemeController>();
        // Compared by name, because the variant is written out inside plain and is not the asset
        // loaded as tree.
        EXPECT_EQ(themes.GetThemedObject(plain)->Prototype().name,
                  theme == "Holiday" ? "Tree" : "Plant");
        EXPECT_EQ(themes.GetThemedObject(bare), bare);
        EXPECT_EQ(themes.GetThemedObject(tree), tree);
    }
}

}  // namespace
}  // namespace klomb
