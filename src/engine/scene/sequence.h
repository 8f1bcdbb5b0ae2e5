#pragma once

#include <coroutine>
#include <utility>

namespace klomb {

/// What a sequence waits for. Every wait lasts at least until the next chance to resume.
struct Wait {
    float seconds = 0;
    bool endOfFrame = false;
};

/// Game time, so slow motion stretches it.
inline Wait Seconds(float seconds) {
    return {.seconds = seconds};
}

inline Wait NextFrame() {
    return {};
}

/// After this frame is drawn; from there, after the next.
inline Wait EndOfFrame() {
    return {.endOfFrame = true};
}

/// A coroutine that `Component::StartSequence` runs. It outlives the call that made it, so it
/// takes its parameters by value and keeps a `Ref`, not a pointer, across a wait.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        Wait wait;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
    };

    Sequence(Sequence&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Sequence() {
        if (_handle) _handle.destroy();
    }

    /// Runs to the next wait; false once it has ended.
    bool Step() {
        _handle.resume();
        return !_handle.done();
    }
    Wait Waiting() const { return _handle.promise().wait; }

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Sequence(Handle handle) : _handle(handle) {}

    Handle _handle;
};

}  // namespace klomb
