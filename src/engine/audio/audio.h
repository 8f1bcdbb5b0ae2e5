#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/math.h"

namespace klomb {

class Scene;
class Speakers;
struct Mixer;

/// Plays the scene's sound sources. Without speakers they behave the same, in silence.
class Audio {
public:
    explicit Audio(Scene& scene);
    ~Audio();

    /// Once, with `Speakers::OpenDevice()` or `OpenLoopback()`; null is silence.
    void Connect(std::unique_ptr<Speakers> speakers);
    Speakers* GetSpeakers() const { return _speakers.get(); }
    /// Holds every sound where it is, while no frames run.
    void SetPaused(bool paused);

    /// A parameter of the mixer. All begin at 0 dB; -80 and below is silence.
    float Decibels(std::string_view parameter) const;
    void SetDecibels(std::string_view parameter, float decibels);
    /// The factor that the mixer applies to a group's sources; no name is the default group.
    float Gain(std::string_view group);
    /// Nothing while the scene has no listener.
    std::optional<Vec3> ListenerPosition() const { return _listener; }

    void Update();

private:
    Scene& _scene;
    const Mixer* _mixer = nullptr;
    std::unique_ptr<Speakers> _speakers;
    std::map<std::string, float, std::less<>> _decibels;
    std::optional<Vec3> _listener;
};

}  // namespace klomb
