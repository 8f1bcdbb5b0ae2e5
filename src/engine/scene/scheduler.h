#pragma once

#include <list>
#include <optional>
#include <string>

#include "engine/scene/clock.h"
#include "engine/scene/ref.h"
#include "engine/scene/sequence.h"

namespace klomb {

class Component;

/// Runs every component's sequences and delayed calls, each kind in the order started.
class Scheduler {
public:
    /// One name, or everything of that owner.
    using Filter = std::optional<std::string_view>;

    explicit Scheduler(const Clock& clock) : _clock(clock) {}

    void Start(Component& owner, std::string_view name, Sequence sequence);
    void Stop(const Component& owner, Filter name);

    /// With a `period`, the call repeats.
    void Call(Component& owner, std::string_view method, float delay, std::optional<float> period);
    void Cancel(const Component& owner, Filter method);

    void RunDue();
    void RunEndOfFrame();
    /// Frees what has ended. Never called from inside a sequence.
    void Sweep();

private:
    struct Job {
        Ref<Component> owner;  ///< emptied when the job is over
        std::string name;
        double due = 0;
        uint64_t frame = 0;  ///< when it last ran or was made
    };
    struct Running : Job {
        Sequence sequence;
        bool awaitsEndOfFrame = false;
    };
    struct Delayed : Job {
        std::optional<float> period;
    };

    template <class Jobs>
    static void End(Jobs& jobs, const Component& owner, Filter name);
    bool IsDue(const Job& job) const;
    void Step(Running& running);

    const Clock& _clock;
    // Lists, because jobs are added while others run.
    std::list<Running> _sequences;
    std::list<Delayed> _calls;
};

}  // namespace klomb
