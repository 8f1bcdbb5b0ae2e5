/*
 * Runs short scripts through Driver against a small screen and checks the printed log and the
 * error messages. A press on Go reaches Starter on the parent, which fires ROUND_STARTED, so the
 * log shows when each press arrived.
 */
#include "drive/driver.h"

#include <sstream>

#include <gmock/gmock.h>

#include "engine/scene/template.h"
#include "game/core/events.h"

namespace klomb {
namespace {

using testing::HasSubstr;

class Starter final : public Component {
public:
    static void Describe(Schema<Starter>& schema) { schema.Method("Begin", &Starter::Begin); }
    void Begin() { Events::ROUND_STARTED.FireEvent(); }
};

constexpr const char* kScreen = R"json({
  "components": { "Canvas": {}, "Starter": {} },
  "children": [
    { "name": "Go", "components": { "Rect": { "anchor": "TopLeft", "size": 100 }, "MainControl": {},
      "Button": { "onClick": "..:Begin" }, "Text": { "text": "Go" } } },
    { "name": "Off", "components": { "Rect": { "anchor": "TopRight", "size": 100 },
      "Button": { "interactable": false } } },
    { "name": "Away", "active": false, "components": { "Text": { "text": "Secret" } } },
    { "name": "Under", "components": { "Rect": { "size": 100 }, "Button": {} } },
    { "name": "Lid", "components": { "Rect": { "size": 200 }, "Image": { "blocksInput": true } } }
  ]
})json";

class DriverTest : public testing::Test {
protected:
    DriverTest() {
        driver.LaunchEmpty();
        Content& content = driver.GetScene().GetContent();
        // Starter has to be known before the template that names it is loaded.
        content.Types().Add<Starter>();
        driver.GetScene().Spawn(content.Load<Template>(Json::Parse(kScreen, "screen")));
    }

    void Run(const std::string& script) {
        std::istringstream lines(script);
        driver.Run(lines, "script");
    }

    // Declared before driver, which takes a reference to it: members are built in this order and
    // destroyed in reverse.
    std::ostringstream out;
    Driver driver{{}, out};
};

TEST_F(DriverTest, PressesThroughRealInputAndPrintsEachEventOnce) {
    Run("# a comment\nwait 1\n\ntap Go\nuntil ROUND_STARTED 0\ntap 50,50\nkey Confirm\ntexts\n"
        "drag Go 600,900\nhold Go\nwait 1\nrelease\n");
    // Tapping Go, tapping 50,50 (the middle of Go, 100 wide in the corner) and Confirm give the
    // first three events. The drag off Go gives none, and the hold gives one when it is released.
    // Away is inactive, so its text is not listed.
    EXPECT_EQ(out.str(),
              "1.033 ROUND_STARTED\n1.067 ROUND_STARTED\n1.100 ROUND_STARTED\ntext Go\n"
              "2.467 ROUND_STARTED\n");
}

TEST_F(DriverTest, SaysWhyACommandFails) {
    const std::pair<const char*, const char*> cases[] = {
        {"\ndance", "script:2: dance: there is no such command"},
        {"wait", "usage: wait SECONDS"},
        {"release now", "usage: release"},
        {"wait soon", "soon is not a number"},
        {"wait -1", "no length of time"},
        {"render maybe", "on or off"},
        {"until LUNCH", "no such event"},
        {"tap Go\nuntil ROUND_STARTED\nuntil ROUND_STARTED 2", "script:3"},
        {"tap Go\nwait 0\nuntil ROUND_STARTED 2", "not fired in 2 s"},
        {"tap Nobody", "Nobody does not exist"},
        {"tap Away", "Away is hidden"},
        {"tap Off", "Off is disabled"},
        {"tap Under", "Under is covered by Lid"},
        {"call Go Fly", "Fly"},
    };
    for (const auto& [script, reason] : cases) {
        // The inner parentheses keep the comma of the capture list from splitting the macro's
        // arguments.
        EXPECT_THAT(([this, &script = script] { Run(script); }),
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace klomb
