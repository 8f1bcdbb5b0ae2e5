/*
 * Checks when a component's callbacks, sequences and delayed calls run, and what destruction,
 * deactivation and reparenting do to them. A test component writes lines such as "A start" into a
 * journal that the fixture provides to the scene, and tests compare the exact order. Taking the
 * journal empties it, so an expectation covers only what happened since the previous take.
 */
#include "support/stage.h"

namespace klomb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Journal = std::vector<std::string>;

/// Writes each callback into the scene's journal.
class Witness final : public Component {
public:
    Ref<Witness> other;

    static void Describe(Schema<Witness>& schema) {
        schema.Field("other", &Witness::other);
        schema.Method("Ping", [](Witness& self) { self.Note("ping"); });
        schema.Method("PingOther", [](Witness& self) { self.other->Note("ping"); });
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { NoteIfVerbose("update"); }
    void LateUpdate() override { NoteIfVerbose("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(std::string_view what) {
        Service<Journal>().push_back(fmt::format("{} {}", Owner().name, what));
    }
    Sequence NoteAfter(Wait wait, std::string what) {
        co_await wait;
        Note(what);
    }
    // The step under way completes after the stop, so the first note is written, but the coroutine
    // is not resumed after its second wait.
    Sequence StopsItself() {
        co_await NextFrame();
        StopSequence("Self");
        Note("finishes its step");
        co_await NextFrame();
        Note("goes on");
    }

    bool verbose = false;

private:
    void NoteIfVerbose(std::string_view what) {
        if (verbose) Note(what);
    }
};

class SceneTest : public testing::Test {
protected:
    SceneTest() {
        stage.content.Types().Add<Witness>();
        stage.scene.Provide(journal);
    }

    /// A started witness "A" whose `other` is its child "B".
    Witness& SpawnPair() {
        Object& object = stage.Spawn(R"({"name": "A", "components": {"Witness": {"other": "B"}},
            "children": [{"name": "B", "components": {"Witness": {}}}]})");
        stage.RunFrames(1);
        return *object.Get<Witness>();
    }
    Journal Take() { return std::exchange(journal, {}); }

    // Declared before `stage` and so destroyed after it: a callback that runs while the stage is
    // torn down can still write here.
    Journal journal;
    Stage stage;
};

TEST_F(SceneTest, LifetimeFollowsFileOrderAndAFrameKeepsItsOrder) {
    Witness& a = SpawnPair();
    EXPECT_THAT(Take(),
                ElementsAre("A create", "A enable", "B create", "B enable", "A start", "B start"));

    a.verbose = true;
    // Asked for in another order than they run, because the phase of the frame decides. Destroy()
    // is deferred too: the object still goes through this whole frame, then parent and child are
    // both disabled before either is destroyed.
    a.StartSequence(a.NoteAfter(EndOfFrame(), "end of frame"));
    a.StartSequence(a.NoteAfter(NextFrame(), "sequence"));
    a.CallAfter("Ping", 0);
    a.Owner().Destroy();
    stage.engine.Frame(Stage::kFrame, [&] { a.Note("draw"); });
    EXPECT_THAT(Take(),
                ElementsAre("A update", "A sequence", "A ping", "A late", "A draw",
                            "A end of frame", "A disable", "B disable", "A destroy", "B destroy"));
    EXPECT_EQ(stage.scene.CountObjects(), 0);
}

TEST_F(SceneTest, ASequenceEndsWhenItStopsItselfOrLosesItsOwner) {
    Witness& a = SpawnPair();
    Take();
    a.StartSequence("Self", a.StopsItself());
    // Sequences may share a name, and StopSequence("Self") ends both, so "namesake" is not
    // written.
    a.StartSequence("Self", a.NoteAfter(Seconds(0.05f), "namesake"));
    a.other->StartSequence(a.other->NoteAfter(Seconds(0.05f), "outlived"));
    a.other->Owner().Destroy();
    stage.RunFrames(10);
    EXPECT_THAT(Take(), ElementsAre("A finishes its step", "B disable", "B destroy"));

    // Deactivation ends sequences but not delayed calls: the note is lost, the ping still arrives.
    a.StartSequence(a.NoteAfter(NextFrame(), "survived deactivation"));
    a.CallAfter("Ping", 0.05f);
    a.Owner().SetActive(false);
    stage.RunFrames(10);
    EXPECT_THAT(Take(), ElementsAre("A disable", "A ping"));
}

TEST_F(SceneTest, WaitsAndRepeatingCallsRunOnScaledTime) {
    Witness& a = SpawnPair();
    Take();
    // At half speed 0.3 scaled seconds take 0.6 real ones, or 36 frames of a sixtieth. Pings fall
    // at 0.1, 0.25 and 0.4 scaled seconds, so 35 frames bring two and the cancel precedes the
    // third.
    stage.scene.Time().scale = 0.5f;
    a.StartSequence(a.NoteAfter(Seconds(0.3f), "due"));
    a.CallEvery("Ping", 0.1f, 0.15f);
    stage.RunFrames(35);
    EXPECT_THAT(Take(), ElementsAre("A ping", "A ping"));
    a.CancelCall("Ping");
    stage.RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("A due"));
    stage.RunFrames(60);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(SceneTest, ADestroyedReferenceEndsOneCallbackWithALogLine) {
    Witness& a = SpawnPair();
    a.other->Owner().Destroy();
    stage.RunFrames(1);
    Take();

    EXPECT_FALSE(a.other);
    // Queued ahead of "Ping" to show that a callback cut short does not keep later ones from
    // running.
    a.CallAfter("PingOther", 0);
    a.CallAfter("Ping", 0);
    stage.RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("A ping"));
    EXPECT_THAT(stage.problems, ElementsAre(HasSubstr("missing reference in Witness on \"A\"")));
}

TEST_F(SceneTest, ReparentingKeepsThePoseAskedForAndRescuesFromDestruction) {
    Object& parent = stage.Spawn(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2,
        "children": [{"name": "World", "position": [0, 0, 1]},
                     {"name": "Local", "position": [0, 0, 1]}]})");
    const Ref<Object> world = parent.Find("World");
    const Ref<Object> local = world->Find("#Local");
    parent.Destroy();
    world->SetParent(nullptr);
    local->SetParent(world.Get(), Keep::Local);
    stage.RunFrames(1);

    // Turned by 90 degrees and doubled, (0, 0, 1) becomes (2, 0, 0), which puts World at (3, 2,
    // 3). Local keeps its offset under World, which is still turned and scaled, so the same step
    // is added again.
    EXPECT_LT(glm::distance(world->Position(), Vec3(3, 2, 3)), 1e-5f);
    EXPECT_LT(glm::distance(local->Position(), Vec3(5, 2, 3)), 1e-5f);
    EXPECT_EQ(&local->Root(), world.Get());
    EXPECT_EQ(stage.scene.CountObjects(), 2);
}

}  // namespace
}  // namespace klomb
