/*
 * Pins down the rules of the event bus: the order of handlers, repeated subscriptions, changes
 * during a fire, a failing handler and what an observer sees. Ears added by EventBus append their
 * name and the floor to one shared string, so "a1b1" means that a heard floor 1 before b did. Fire
 * empties that string first and returns what one event left in it.
 */
#include "game/core/events.h"
#include "support/stage.h"

namespace klomb {
namespace {

using testing::ElementsAre;

/// Runs `react` for every new floor.
class Ear final : public Component {
public:
    std::function<void(int)> react;

    // Subscribes at each enabling, which puts a re-enabled ear behind those that stayed: "a2b2"
    // becomes "b4a4".
    void OnEnable() override { Listen(Events::NEW_FLOOR_STARTED, this, &Ear::Hear); }
    void Hear(int floor) { react(floor); }
};

class EventBus : public testing::Test, protected Stage {
protected:
    Ear& AddEar(
        const std::string& name, const std::function<void()>& also = [] {}) {
        Ear& ear = scene.SpawnEmpty(name).Add<Ear>();
        ear.react = [this, name, also](int floor) {
            heard += name + std::to_string(floor);
            also();
        };
        return ear;
    }

    std::string Fire(int floor) {
        heard.clear();
        const bool anyone = Events::NEW_FLOOR_STARTED.FireEvent(floor);
        // FireEvent has to report whether a handler ran, which here equals whether something was
        // written.
        EXPECT_EQ(anyone, !heard.empty());
        return heard;
    }

    std::string heard;
};

TEST_F(EventBus, KeepsOneSubscriptionPerHandlerAdded) {
    EXPECT_EQ(Fire(0), "");
    Ear& a = AddEar("a");
    AddEar("b");
    Events::NEW_FLOOR_STARTED.AddHandler(&a, &Ear::Hear);
    EXPECT_EQ(Fire(1), "a1b1a1");
    // Takes away one of the two subscriptions, the later one: from the order a, b, a it leaves a,
    // b.
    Events::NEW_FLOOR_STARTED.RemoveHandler(&a, &Ear::Hear);
    EXPECT_EQ(Fire(2), "a2b2");
    a.SetEnabled(false);
    EXPECT_EQ(Fire(3), "b3");
    a.SetEnabled(true);
    EXPECT_EQ(Fire(4), "b4a4");
    Events::NEW_FLOOR_STARTED.AddHandler(&a, &Ear::Hear);
    // Both subscriptions of a, the one from enabling and the one added by hand, must end with
    // their owner.
    scene.Clear();
    EXPECT_EQ(Fire(5), "");
}

TEST_F(EventBus, ChangesDuringAFireShowAtTheNext) {
    AddEar("a", [this] {
        scene.Find("a")->SetActive(false);
        scene.Find("b")->SetActive(false);
        AddEar("c");
    });
    AddEar("b");
    // During this fire b is already switched off but still hears it, and c exists but does not.
    // The next fire reaches c alone.
    EXPECT_EQ(Fire(1), "a1b1");
    EXPECT_EQ(Fire(2), "c2");
}

TEST_F(EventBus, AMissingReferenceEndsOnlyItsOwnHandler) {
    // The object does not exist, so the handler fails after a has written its mark; b must still
    // be called.
    AddEar("a", [this] { scene.Find("nobody")->Destroy(); });
    AddEar("b");
    EXPECT_EQ(Fire(1), "a1b1");
    EXPECT_EQ(problems.size(), 1u);
}

TEST_F(EventBus, AnObserverSeesEventsBeforeWhatTheySetOff) {
    AddEar("a", [] { Events::AD_END.FireEvent(true, AdSource::DailyAdBox); });
    std::vector<std::string> seen;
    const EventObserver observer([&](std::string_view name, const std::string& payload) {
        seen.push_back(fmt::format("{} {}", name, payload));
    });
    Fire(7);
    // The inner event is fired from a handler of the outer one, so this order requires the
    // observer to be told before the handlers run.
    EXPECT_THAT(seen, ElementsAre("NEW_FLOOR_STARTED 7", "AD_END true DailyAdBox"));
}

}  // namespace
}  // namespace klomb
