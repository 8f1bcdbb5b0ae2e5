/*
 * Runs two lists of jobs: coroutines that are resumed after their waits, and methods called by
 * name after a delay. Ending a job only empties its owner and Sweep frees it later, so jobs can be
 * started or stopped while a pass walks the lists. The frame stamp keeps a job that is added
 * during RunDue from running in that same pass.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/component.h"

namespace klomb {
namespace {

/// Eighteen frames of 1/60 s must count as 0.3 s, whichever way each was rounded.
constexpr double kTolerance = 1e-5;

}  // namespace

void Scheduler::Start(Component& owner, std::string_view name, Sequence sequence) {
    // The first step runs at once, inside Start, up to the first wait.
    Step(_sequences.emplace_back(Running{{owner, std::string(name)}, std::move(sequence)}));
}

void Scheduler::Stop(const Component& owner, Filter name) {
    End(_sequences, owner, name);
}

void Scheduler::Call(Component& owner, std::string_view method, float delay,
                     std::optional<float> period) {
    _calls.push_back({{owner, std::string(method), _clock.now + delay, _clock.frame}, period});
}

void Scheduler::Cancel(const Component& owner, Filter method) {
    End(_calls, owner, method);
}

void Scheduler::RunDue() {
    for (Running& running : _sequences) {
        if (!running.awaitsEndOfFrame && IsDue(running)) Step(running);
    }
    for (Delayed& call : _calls) {
        if (!IsDue(call)) continue;
        Component& owner = *call.owner;
        if (call.period) {
            // Adds to the due time, not to now, so lateness does not pile up: due at 1.0 with a
            // period of 0.5 and run at 1.02, it is next due at 1.5.
            call.due += *call.period;
        } else {
            call.owner = nullptr;
        }
        owner.Send(call.name);
    }
}

void Scheduler::RunEndOfFrame() {
    // Those that begin to wait during this pass wait for the next one.
    std::vector<Running*> waiting;
    for (Running& running : _sequences) {
        if (running.awaitsEndOfFrame) waiting.push_back(&running);
    }
    for (Running* running : waiting) {
        // An earlier sequence of this pass may have stopped this one.
        if (running->owner) Step(*running);
    }
}

void Scheduler::Sweep() {
    const auto isOver = [](const Job& job) { return !job.owner; };
    _sequences.remove_if(isOver);
    _calls.remove_if(isOver);
}

template <class Jobs>
void Scheduler::End(Jobs& jobs, const Component& owner, Filter name) {
    for (Job& job : jobs) {
        if (job.owner.Get() == &owner && (!name || job.name == *name)) job.owner = nullptr;
    }
}

bool Scheduler::IsDue(const Job& job) const {
    return job.owner && job.frame < _clock.frame && job.due <= _clock.now + kTolerance;
}

void Scheduler::Step(Running& running) {
    bool goesOn = false;
    running.owner->Guard([&] { goesOn = running.sequence.Step(); });
    if (!goesOn) {
        running.owner = nullptr;
        return;
    }
    const Wait wait = running.sequence.Waiting();
    running.due = _clock.now + wait.seconds;
    // NextFrame waits 0 seconds, so its due time is already reached; this stamp alone holds the
    // sequence until a later frame.
    running.frame = _clock.frame;
    running.awaitsEndOfFrame = wait.endOfFrame;
}

}  // namespace klomb
