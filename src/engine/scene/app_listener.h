#pragma once

namespace klomb {

/// For components that follow the life of the program. The focus is always lost before a pause
/// or a quit; what is stored during a notice reaches the disk.
class AppListener {
public:
    virtual void OnFocus(bool /*focused*/) {}
    /// No frames run while paused.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

protected:
    ~AppListener() = default;
};

}  // namespace klomb
