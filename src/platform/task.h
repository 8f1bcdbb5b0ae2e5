#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace klomb {

/// Work on a thread of its own. Destroying the task aborts it and waits for it to end.
class Task {
public:
    /// Starts at once. `work` must not throw, log or touch the scene; it should ask its task
    /// `IsAborted` now and then.
    explicit Task(std::function<void(const Task&)> work)
        : _thread([this, work = std::move(work)] {
              work(*this);
              _done = true;
          }) {}
    ~Task() {
        Abort();
        _thread.join();
    }

    void Abort() { _aborted = true; }
    bool IsAborted() const { return _aborted; }
    /// Once true, all that the work wrote can be read.
    bool IsDone() const { return _done; }

private:
    std::atomic<bool> _aborted = false;
    std::atomic<bool> _done = false;
    std::thread _thread;
};

}  // namespace klomb
