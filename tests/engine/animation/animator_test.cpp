/*
 * Builds small animation machines from JSON on a test stage, runs them for measured times and
 * checks what they did to a child object, Arm, and to a Notebook. Notebook appends each call to
 * notes, so the order and number of events can be read as one string. Build() points animator,
 * book and arm at the newest object. The last test drives a PathAnimator instead.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include "engine/animation/path_animator.h"
#include "engine/animation/state_behaviour.h"
#include "support/stage.h"

namespace klomb {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class Notebook final : public Component {
public:
    std::string notes;
    std::string title;
    Color ink = kBlack;

    static void Describe(Schema<Notebook>& schema) {
        schema.Field("title", &Notebook::title);
        schema.Field("ink", &Notebook::ink);
        schema.Method("Note", &Notebook::Note);
    }
    void Note(std::string_view text) { notes += text; }
};

/// Notes what it hears, and sends its machine to the state that waits for "pick == 1".
class Picker final : public StateBehaviour {
public:
    void OnMachineEnter(Animator& animator) override {
        animator.Owner().Send("Note", "M");
        // Set before the machine chooses its entry, so a condition on pick already holds when the
        // first state is picked.
        animator.SetInt("pick", 1);
    }
    void OnStateEnter(Animator& animator) override { animator.Owner().Send("Note", "s"); }
};

class AnimatorTest : public testing::Test, public Stage {
protected:
    AnimatorTest() { content.Types().Add<Notebook, Picker>(); }

    // Doubled braces are literal ones in fmt; the single {} takes the machine. Arm starts at (1,
    // 2, 3), and an axis that no track writes keeps its value from there.
    void Build(std::string_view machine) {
        Object& object = Spawn(fmt::format(
            R"({{"components": {{"Notebook": {{}}, "Animator": {{"machine": {}}}}},
                 "children": [{{"name": "Arm", "position": [1, 2, 3]}}]}})",
            machine));
        animator = object.Get<Animator>();
        book = object.Get<Notebook>();
        arm = object.Find("Arm");
    }
    /// Runs the frame in which something starts, and then that much more.
    void Begin(float seconds = 0) { RunSeconds(kFrame + seconds); }
    float ArmX() const { return arm->LocalPosition().x; }

    Ref<Animator> animator;
    Ref<Notebook> book;
    Ref<Object> arm;
};

TEST_F(AnimatorTest, EveryFormOfTrackGivesItsValue) {
    // At a quarter of a second, a line from 0 to 8 over 1 s gives 2. Keys over 0.5 s are half way:
    // "in" gives 8 * 0.25 = 2, "outCubic" 8 * (1 - 0.125) = 7, and "step" stays at 5. The wave is
    // at its peak and adds (1, 0, 2) to the keys (0, 1, 0) and the rest position. The copy runs
    // half a clip ahead, where x is 3, and is negated to -3.
    const std::pair<const char*, Vec3> afterAQuarter[] = {
        {R"("Arm.position": [4, 5, 6])", {4, 5, 6}},
        {R"("Arm.position": [[0, 0], [1, [4, 8, 0]]])", {1, 2, 0}},
        {R"("#Arm.position.y": [[0, 0], [0.5, 8, "in"]])", {1, 2, 3}},
        {R"("Arm.position.y": [[0, 0], [0.5, 8, "outCubic"]])", {1, 7, 3}},
        {R"("Arm.position.y": [[0, 5], [0.5, 8, "step"]])", {1, 5, 3}},
        {R"("+Arm.position": {"wave": [1, 0, 2], "keys": [0, 1, 0]})", {2, 3, 5}},
        {R"("Arm.position.x": [[0, 0], [1, 4]],
            "Arm.position.z": {"copy": "Arm.position.x", "phase": 0.5, "times": -1})",
         {1, 2, -3}},
    };
    for (const auto& [tracks, expected] : afterAQuarter) {
        Build(fmt::format(R"({{"length": 1, "tracks": {{{}}}}})", tracks));
        Begin(0.25f);
        EXPECT_LT(glm::distance(arm->LocalPosition(), expected), 1e-3f) << tracks;
    }

    Build(
        R"({"tracks": {":Notebook.ink.r": [[0, 0], [1, 1]], "Arm.active": [[0, true], [0.4, false]],
                         ":Notebook.title": [[0, "3"], [0.4, "2"], [0.8, "1"]]}})");
    Begin(0.5f);
    EXPECT_NEAR(book->ink.r, 0.5f, 1e-3f);
    EXPECT_EQ(book->title, "2");
    EXPECT_FALSE(arm->IsActive());
}

TEST_F(AnimatorTest, NoEventIsLostOrDoubled) {
    for (const float speed : {1.0f, 7.3f, 400.0f}) {
        Build(R"j({"states": {
            "Loop": {"loop": true, "events": [[0, "Note(a)"], [0.2, "Note(b)"], [0.5, "Note(c)"]],
                     "transitions": [{"to": "End", "exit": 3}]},
            "End": {"events": [[0, "Note(!)"], [0.1, "Note(.)"]]}}})j");
        animator->speed = speed;
        Begin();
        EXPECT_EQ(book->notes, "a");
        RunSeconds(2);
        EXPECT_EQ(book->notes, "abcabcabc!.") << speed;

        // 7.5 is half way through a round, past a and b, so c comes next. The exit is met after
        // three round ends, at 8, 9 and 10, which gives "cabcabc" before End.
        animator->Play("Loop", 7.5f);
        Begin(2);
        EXPECT_EQ(book->notes, "abcabcabc!.cabcabc!.") << speed;
    }
}

TEST_F(AnimatorTest, TriggersConditionsAndBehavioursChooseTheState) {
    Build(R"({"transitions": [{"to": "Sad", "when": "mood < 0 && !brave"}], "states": {
        "Run": {"loop": true, "transitions": [{"to": "Rest", "on": "Tired", "exit": 1}]},
        "Sad": {"loop": true},
        "Rest": {"behaviours": {"Picker": {}}, "entry": [{"to": "Lie", "when": "pick == 1"}],
                 "states": {"Sit": {}, "Lie": {"loop": true}}}}})");
    Begin(0.5f);
    // Run is already playing, so naming it does not restart it. Tired is remembered until the
    // round ends, because its transition has exit 1.
    animator->SetTrigger("Run");
    animator->SetTrigger("Tired");
    RunSeconds(0.25f);
    EXPECT_NEAR(animator->NormalizedTime(), 0.75f, 1e-3f)
        << "a loop plays on, and waits for its exit";
    RunSeconds(0.3f);
    EXPECT_EQ(animator->CurrentState(), "Lie");
    animator->SetTrigger("Sit");
    Begin();
    // One M for entering Rest, then an s each for Lie and Sit: moving within the machine does not
    // enter it again.
    EXPECT_EQ(book->notes, "Mss");

    animator->SetFloat("mood", -1);
    RunSeconds(0.5f);
    EXPECT_EQ(animator->CurrentState(), "Sad");
    // The condition still holds while Sad plays; the time shows that it does not restart the state
    // each frame.
    EXPECT_GT(animator->NormalizedTime(), 0.4f);

    animator->SetBool("brave", true);
    animator->Owner().SetActive(false);
    animator->Owner().SetActive(true);
    Begin();
    EXPECT_EQ(animator->CurrentState(), "Run");
    EXPECT_THAT(problems, IsEmpty());
}

TEST_F(AnimatorTest, UnkeyedFieldsHoldOrRestAndAFinishedClipLetsGo) {
    for (const auto& [unkeyed, afterwards] : {std::pair{"Hold", 9.0f}, {"Rest", 1.0f}}) {
        Build(fmt::format(R"({{"unkeyed": "{}", "states": {{
            "Out": {{"tracks": {{"Arm.position.x": [[0, 0], [0.11, 9]]}}, "next": "Still"}},
            "Still": {{"tracks": {{"Arm.position.y": 0}}}}}}}})",
                          unkeyed));
        Begin(0.5f);
        // x is 9 if held from the last key of Out, and 1 if put back to rest; y comes from Still.
        EXPECT_EQ(arm->LocalPosition(), Vec3(afterwards, 0, 3));
        arm->SetLocalPosition({5, 5, 5});
        RunFrames(2);
        // Still has finished and does not write again, so even its y of 0 leaves the 5 alone.
        EXPECT_EQ(arm->LocalPosition(), Vec3(5));
    }
}

TEST_F(AnimatorTest, FadesAndLayersBlend) {
    Build(R"({"fade": 1, "states": {
        "A": {"tracks": {"Arm.position.x": 10, "Arm.rotation.x": 360}},
        "B": {"loop": true, "tracks": {"Arm.position.x": 20, "Arm.rotation.x": 0}}},
        "layers": [{"weight": 0, "tracks": {"+Arm.position.x": 4}}]})");
    Begin();
    animator->SetTrigger("B");
    Begin(0.5f);
    EXPECT_NEAR(ArmX(), 15, 1e-2f);
    // Blending 360 and 0 as plain numbers would give 180 at half way and turn Arm upside down.
    EXPECT_NEAR(arm->Up().y, 1, 1e-3f) << "a whole turn must not unwind";

    // Index 0 is the base, which stays at full weight despite this call; 1 is the first entry of
    // "layers". The result is 20 + 0.5 * 4 = 22.
    animator->SetLayerWeight(0, 0);
    animator->SetLayerWeight(1, 0.5f);
    RunSeconds(1);
    EXPECT_NEAR(ArmX(), 22, 1e-3f);
}

TEST_F(AnimatorTest, PartsThatLeaveAreLeftAlone) {
    Build(R"j({"loop": true, "tracks": {"Arm.position.x": [[0, 0], [1, 60]]},
               "events": [[0.5, "Arm:SetActive(false)"]]})j");
    Begin();
    arm->SetParent(nullptr);
    RunFrames(5);
    EXPECT_EQ(ArmX(), 0);
    arm->Destroy();
    // Runs past the event at 0.5, whose target no longer exists; that must not be reported as a
    // problem.
    RunSeconds(1);
    EXPECT_THAT(problems, IsEmpty());
}

TEST_F(AnimatorTest, MistakesAreFoundWhenContentLoads) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"tracks": {"Leg.scale": 1}})", "no object at \"Leg\""},
        {R"({"tracks": {"Arm.size": 1}})", "\"size\" is none of"},
        {R"({"tracks": {"Arm:Notebook.title": "A"}})", "has no Notebook"},
        {R"({"tracks": {":Notebook.title": 4}})", "test:1"},
        {R"({"tracks": {"scale": [[1, 0], [0, 1]]}})", "must rise"},
        {R"({"tracks": {"scale": [[0, 0], [1, 1, "outLinear"]]}})", "no ease"},
        {R"({"tracks": {"scale": {"copy": "scale"}}})", "to copy"},
        {R"({"length": 1, "events": [[2, "Note"]]})", "beyond the clip"},
        {R"({"events": [[0, "Sing"]]})", "answers \"Sing\""},
        {R"({"states": {"A": {"next": "B"}}})", "no state \"B\""},
    };
    for (const auto& [machine, message] : cases) {
        EXPECT_THAT(([this, &machine = machine] { Build(machine); }),
                    ThrowsMessage<DataError>(HasSubstr(message)));
    }
}

TEST_F(AnimatorTest, APathStopsOnAWaypointAndGoesRoundAgain) {
    Object& root = Spawn(R"j({"position": [10, 0, 0], "children": [{"name": "Walker"}],
        "components": {"Notebook": {}, "PathAnimator": {"target": "Walker", "speed": 9, "waypoints": [
            {"position": [0, 0, 0], "calls": "Note(a)"}, {"position": [0, 0, 4]},
            {"position": [4, 0, 4], "calls": ["Note(c)", "Pause"]}, {"position": [4, 0, 0]}]}}})j");
    PathAnimator& path = *root.Get<PathAnimator>();
    RunSeconds(3);
    // Speed 9 for 3 s would cover 27 units, more than a round of about 16, so it is Pause that
    // stops the walk, exactly on the waypoint. Waypoints are relative to the root at x = 10, hence
    // the 14 below.
    EXPECT_EQ(path.position, path.WaypointPosition(2));
    EXPECT_LT(glm::distance(path.target->Position(), Vec3(14, 0, 4)), 1e-3f);
    EXPECT_LT(glm::distance(path.target->Forward(), glm::normalize(Vec3(1, 0, -1))), 1e-2f);

    path.Play();
    RunSeconds(3);
    // The start on the first waypoint calls nothing. After Play() the walker passes a on its way
    // round and pauses at c once more.
    EXPECT_EQ(root.Get<Notebook>()->notes, "cac");
}

}  // namespace
}  // namespace klomb
