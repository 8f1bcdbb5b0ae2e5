/*
 * Queues what callers ask of a state machine and carries it out once a frame. SetTrigger and Play
 * check the name first, and they and Restart hand a Request to Ask. AnimateAll then has Animate
 * obey the queue, advance the layers, show their pose and run the calls that came due, in that
 * order. Parameters and layer weights skip the queue and are set at once.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include "base/log.h"
#include "engine/animation/puppet.h"

namespace klomb {
namespace {

/// How long a chain of events that start other clips may grow within one frame.
constexpr int kMaxPasses = 4;
/// Keeps an absurd speed from raising events without end.
constexpr float kMaxSpeed = 1000;

}  // namespace

struct Animator::Machinery {
    Puppet puppet;
    std::vector<LayerPlayer> layers;
};

// The layers keep pointers into the loaded machine and to the animator, so the machine must stay
// loaded and the Animator must already be on its owner.
void Read(const Json& json, std::unique_ptr<Animator::Machinery>& machinery, const Reader& reader) {
    const StateMachine& machine = reader.content.Load<StateMachine>(json);
    machinery->puppet = Puppet(machine, *reader.owner);
    for (const StateMachine::Layer& layer : machine.layers) {
        machinery->layers.emplace_back(layer, machine.unkeyed, *reader.owner->Get<Animator>());
    }
}

Animator::Animator() : _machinery(std::make_unique<Machinery>()) {}
Animator::~Animator() = default;

void Animator::Describe(Schema<Animator>& schema) {
    schema.Required("machine", &Animator::_machinery);
    schema.Field("speed", &Animator::speed);
    schema.Method("SetTrigger", &Animator::SetTrigger);
    // A pointer to Play would lose its default time, as default arguments are not part of a
    // function's type.
    schema.Method("Play", &Animator::PlayFromStart);
}

void Animator::AnimateAll(Scene& scene) {
    scene.ForEach<Animator>([&](Animator& animator) { animator.Animate(scene.Time().delta); });

    // What those events started or switched on begins in this frame too.
    for (int pass = 1, waiting = 1; pass < kMaxPasses && waiting > 0; ++pass) {
        // Counts the animators served in this pass, and a pass that serves none ends the loop.
        // After the timed pass come at most three without time; what is asked later waits for the
        // next frame.
        waiting = 0;
        scene.ForEach<Animator>([&](Animator& animator) {
            if (!animator.IsWaiting()) return;
            animator.Animate(0);
            ++waiting;
        });
    }
}

void Animator::SetTrigger(std::string_view trigger) {
    const auto knows = [&](const LayerPlayer& layer) { return layer.Root().KnowsTrigger(trigger); };
    if (std::ranges::none_of(_machinery->layers, knows)) return Warn("trigger", trigger);
    Ask({Request::Kind::Trigger, std::string(trigger)});
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (!HasState(state)) return Warn("state", state);
    Ask({Request::Kind::Play, std::string(state), normalizedTime});
}

void Animator::Restart(float normalizedTime) {
    Ask({Request::Kind::Restart, "", normalizedTime});
}

void Animator::SetFloat(std::string_view name, float value) {
    _parameters[std::string(name)] = value;
}

float Animator::LayerWeight(size_t layer) const {
    return layer < _machinery->layers.size() ? _machinery->layers[layer].weight : 0;
}

void Animator::SetLayerWeight(size_t layer, float weight) {
    if (layer >= _machinery->layers.size()) return;
    // Remembered because Animate shows nothing new while all layers are settled.
    _weightsChanged |= std::exchange(_machinery->layers[layer].weight, weight) != weight;
}

bool Animator::HasState(std::string_view state) const {
    return std::ranges::any_of(_machinery->layers, [&](const LayerPlayer& layer) {
        return layer.Root().Find(state) != nullptr;
    });
}

const Playback* Animator::Current() const {
    const std::vector<LayerPlayer>& layers = _machinery->layers;
    // Before the start a layer's list may still be empty, so back() is reached only once _started
    // is set.
    return _started && !layers.empty() ? &layers.front().Playing().back() : nullptr;
}

std::string_view Animator::CurrentState() const {
    return Current() ? std::string_view(Current()->state->name) : "";
}

float Animator::NormalizedTime() const {
    if (!Current()) return 0;
    const float length = Current()->state->clip.length;
    // The time is not wrapped: 3 s into a loop of 2 s gives 1.5. A clip without length counts as
    // played through.
    return length > 0 ? static_cast<float>(Current()->time / length) : 1;
}

// The next Animate starts every layer afresh. Requests made from here on are kept and obeyed right
// after that start; parameters and layer weights stay.
void Animator::OnDisable() {
    _started = false;
    _requests.clear();
}

void Animator::Ask(Request request) {
    // Only the latest of equal requests counts, so they cannot pile up while it is switched off.
    std::erase(_requests, request);
    _requests.push_back(std::move(request));
}

void Animator::Warn(std::string_view kind, std::string_view name) const {
    LogWarning(fmt::format("the animator of \"{}\" has no {} \"{}\"", Owner().name, kind, name));
}

void Animator::Animate(float seconds) {
    std::vector<LayerPlayer>& layers = _machinery->layers;
    if (layers.empty()) return;
    if (!_started) {
        for (LayerPlayer& layer : layers) layer.Start();
        _started = true;
    }
    // The queue is emptied first, so what a behaviour asks meanwhile lands in a new one and not in
    // the list being walked.
    for (const Request& request : std::exchange(_requests, {})) Obey(request);

    std::vector<size_t> dueCalls;
    const float step = seconds * std::clamp(speed, -kMaxSpeed, kMaxSpeed);
    for (LayerPlayer& layer : layers) layer.Advance(step, dueCalls);

    // A clip is marked settled only after its last pose was shown, so that pose can stand. Running
    // backwards would leave it again, hence the test of the step.
    const bool settled = step >= 0 && std::ranges::all_of(layers, &LayerPlayer::IsSettled);
    // The exchange stands first so that the flag is cleared even when the layers are not settled.
    if (std::exchange(_weightsChanged, false) || !settled) {
        _machinery->puppet.Show(layers);
        for (LayerPlayer& layer : layers) layer.MarkShown();
    }
    // Last, so that the methods find the pose of their moment and are free to change anything.
    for (const size_t call : dueCalls) _machinery->puppet.RunCall(call);
}

void Animator::Obey(const Request& request) {
    for (LayerPlayer& layer : _machinery->layers) {
        switch (request.kind) {
            case Request::Kind::Trigger: layer.Trigger(request.name); break;
            case Request::Kind::Play: layer.Play(request.name, request.normalizedTime); break;
            case Request::Kind::Restart: layer.Seek(request.normalizedTime); break;
        }
    }
}

}  // namespace klomb
