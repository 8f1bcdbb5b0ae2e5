#pragma once

#include <map>

#include "engine/scene/component.h"

namespace klomb {

struct Playback;

/// Runs a state machine that moves its object's parts and calls their methods; see
/// docs/content/animation.md. Requests take effect in the order made, later in the same frame, or
/// once it is live. Whenever it is enabled it begins again in its starting state.
class Animator final : public Component {
public:
    float speed = 1;  ///< below 0 it runs backwards and raises no events

    Animator();
    ~Animator() override;

    static void Describe(Schema<Animator>& schema);
    /// The animators' share of a frame.
    static void AnimateAll(Scene& scene);

    /// Takes the transition that listens for it, or else goes to the state of that name; a loop
    /// that is already playing plays on. A trigger that finds no taker is dropped.
    void SetTrigger(std::string_view trigger);
    /// Starts the state, even if it is playing, at that share of its clip. Loops wrap it.
    void Play(std::string_view state, float normalizedTime = 0);
    /// Moves the current state of every layer to that share of its clip.
    void Restart(float normalizedTime = 0);

    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    const std::map<std::string, float, std::less<>>& Parameters() const { return _parameters; }

    /// Layer 0 is the base, which shows in full whatever its weight. A missing layer weighs 0.
    float LayerWeight(size_t layer) const;
    void SetLayerWeight(size_t layer, float weight);

    bool HasState(std::string_view state) const;
    /// Of the base layer, as of the last frame; empty before the first.
    std::string_view CurrentState() const;
    /// How many times its length the current clip has played.
    float NormalizedTime() const;

    void OnDisable() override;

private:
    struct Machinery;
    struct Request {
        enum class Kind { Trigger, Play, Restart };

        Kind kind;
        std::string name;
        float normalizedTime = 0;

        bool operator==(const Request&) const = default;
    };

    friend void Read(const Json& json, std::unique_ptr<Machinery>& machinery, const Reader& reader);

    void PlayFromStart(std::string_view state) { Play(state); }
    const Playback* Current() const;
    void Ask(Request request);
    void Warn(std::string_view kind, std::string_view name) const;
    bool IsWaiting() const { return !_started || !_requests.empty(); }
    void Animate(float seconds);
    void Obey(const Request& request);

    std::unique_ptr<Machinery> _machinery;
    std::map<std::string, float, std::less<>> _parameters;
    std::vector<Request> _requests;
    bool _started = false;
    bool _weightsChanged = false;
};

}  // namespace klomb
