/*
 * Turns changes of a component's own switch and of its object's activity into lifetime callbacks,
 * and passes sequences and delayed calls to the scene's scheduler. Sync is the centre: it compares
 * the present switches with what was last reported and runs just the callbacks in between, so
 * calling it again without a change does nothing. Finish brings a component to its end through the
 * same path.
 */
#include "engine/scene/component.h"

#include <fmt/format.h>

#include "base/log.h"
#include "engine/scene/scheduler.h"

namespace klomb {

void Component::DescribeFamily(Schema<Component>& schema) {
    schema.Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
}

Scene& Component::GetScene() const {
    if (!_owner->_scene) ThrowMissing("Scene");
    return *_owner->_scene;
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Before Object::Attach sets the owner, the switch is just stored; the Sync in Attach then
    // acts on it.
    if (_owner) Sync();
}

void Component::Destroy() {
    GetScene()._doomedComponents.push_back(*this);
}

void Component::StartSequence(std::string_view name, Sequence sequence) {
    if (!_owner->IsActive()) return;
    // Raised before the start, because the first step runs at once and may already stop sequences,
    // which does nothing while the flag is down.
    _hasSequences = true;
    GetScene()._scheduler->Start(*this, name, std::move(sequence));
}

void Component::StopSequence(std::string_view name) {
    if (_hasSequences) GetScene()._scheduler->Stop(*this, name);
}

void Component::StopSequences() {
    // The flag also keeps Sync from asking for a scene where there is none, as in a prototype.
    if (std::exchange(_hasSequences, false)) GetScene()._scheduler->Stop(*this, std::nullopt);
}

void Component::CallAfter(std::string_view method, float delay) {
    Schedule(method, delay, std::nullopt);
}

void Component::CallEvery(std::string_view method, float firstDelay, float period) {
    Schedule(method, firstDelay, period);
}

void Component::CancelCall(std::string_view method) {
    GetScene()._scheduler->Cancel(*this, method);
}

void Component::CancelCalls() {
    GetScene()._scheduler->Cancel(*this, std::nullopt);
}

bool Component::Send(std::string_view method, const Argument& argument) {
    const MethodInfo* found = _type->FindMethod(method, argument);
    if (found) Guard([&] { found->call(this, argument); });
    return found != nullptr;
}

// A disabled component on an active object is still created, and keeps its sequences. Each flag is
// set before its callback runs, so a callback that flips a switch can re-enter here without
// repeating one.
void Component::Sync() {
    if (!_owner->IsActive()) {
        StopSequences();
    } else if (!std::exchange(_created, true)) {
        Guard([this] { OnCreate(); });
    }

    const bool live = _enabled && _owner->IsActive();
    if (std::exchange(_live, live) == live) return;
    if (live) {
        // Enlisted first, since OnEnable may switch the component off again, and Delist must then
        // find it in its lists.
        GetScene().Enlist(*this);
        Guard([this] { OnEnable(); });
    } else {
        GetScene().Delist(*this);
        Guard([this] { OnDisable(); });
        RunUndo();
    }
}

void Component::Finish() {
    SetEnabled(false);
    // For what was registered while the component was not live; otherwise SetEnabled has already
    // run it.
    RunUndo();
    if (_created) Guard([this] { OnDestroy(); });
}

void Component::RunUndo() {
    // The list is taken out first, so an undo that registers another leaves it for the next time.
    for (const auto& undo : std::exchange(_undo, {})) undo();
}

void Component::Schedule(std::string_view method, float delay, std::optional<float> period) {
    // Fails at the caller rather than when the call falls due. The method must be callable without
    // an argument.
    if (!_type->FindMethod(method, {})) ThrowMissing(fmt::format("method \"{}\"", method));
    GetScene()._scheduler->Call(*this, method, delay, period);
}

void Component::ReportMissing(const std::exception& missing) const {
    LogError(fmt::format("missing reference in {} on \"{}\": {}", _type->name, _owner->name,
                         missing.what()));
}

Object& ReadPath(const Json& json, const Reader& reader) {
    const Ref<Object> object = reader.owner ? reader.owner->Find(json.AsString()) : nullptr;
    if (!object) json.Fail(fmt::format("there is no object at \"{}\"", json.AsString()));
    return *object;
}

void FailMissingComponent(const Json& path, std::string_view type) {
    path.Fail(fmt::format("the object at \"{}\" has no {}", path.AsString(), type));
}

}  // namespace klomb
