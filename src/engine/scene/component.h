#pragma once

#include "engine/content/schema.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/sequence.h"

namespace klomb {

/// A piece of behaviour or data on an object. Overrides of the callbacks must be public.
class Component : public Referable {
public:
    using Family = Component;

    virtual ~Component() = default;

    static void Describe(Schema<Component>&) {}
    static void DescribeFamily(Schema<Component>& schema);
    template <class T>
    static std::unique_ptr<Component> Make();

    /// Once when content loads, on the prototype, which is in no scene: throws `DataError` if
    /// its fields do not fit together. `where` is the component as written.
    virtual void Validate(const Json& /*where*/, const Reader&) const {}
    /// Once, when its object first is active. References from content are already filled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first update, and never inside the call that made it.
    virtual void Start() {}
    /// Before each step of `Clock::kPhysicsStep`.
    virtual void PhysicsStep() {}
    virtual void Update() {}
    /// After the updates, sequences and animators.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only if it was created.
    virtual void OnDestroy() {}

    Object& Owner() const { return *_owner; }
    const TypeInfo& Type() const { return *_type; }
    /// Throws `MissingReference` outside a scene.
    Scene& GetScene() const;
    Clock& Time() const { return GetScene().Time(); }
    Random& Rng() const { return GetScene().Rng(); }
    template <class T>
    T& Service() const {
        return GetScene().Service<T>();
    }

    /// Its own switch. It is live, and gets callbacks, while that is on and its object is active.
    bool IsEnabled() const { return _enabled; }
    bool IsLive() const { return _live; }
    void SetEnabled(bool enabled);
    /// Removes just this component, at the end of the frame.
    void Destroy();
    /// Runs `undo` once, when the component is next disabled or destroyed.
    void UntilDisabled(std::function<void()> undo) { _undo.push_back(std::move(undo)); }

    /// Runs the first step at once. It ends with its object's deactivation, and does not start on
    /// an inactive one. Several may share a name.
    void StartSequence(std::string_view name, Sequence sequence);
    void StartSequence(Sequence sequence) { StartSequence("", std::move(sequence)); }
    void StopSequence(std::string_view name);
    void StopSequences();

    /// Calls a method that `Describe` declares, in game time, even if deactivated by then.
    void CallAfter(std::string_view method, float delay);
    void CallEvery(std::string_view method, float firstDelay, float period);
    void CancelCall(std::string_view method);
    void CancelCalls();

    /// Calls the declared method of that name; false if there is none that takes the argument.
    bool Send(std::string_view method, const Argument& argument = {});

    /// Runs one callback of this component. A missing reference, or an index out of range, ends
    /// it with a log line.
    template <class Callback>
    void Guard(Callback&& callback) {
        try {
            callback();
        } catch (const std::out_of_range& missing) {
            ReportMissing(missing);
        }
    }

private:
    friend class Object;
    friend class Scene;

    /// Brings the lifetime callbacks up to date with the switches.
    void Sync();
    void Finish();
    void RunUndo();
    void Schedule(std::string_view method, float delay, std::optional<float> period);
    void ReportMissing(const std::exception& missing) const;

    Object* _owner = nullptr;
    const TypeInfo* _type = nullptr;
    std::vector<std::function<void()>> _undo;
    bool _enabled = true;
    bool _live = false;
    bool _created = false;
    bool _started = false;
    bool _hasSequences = false;
    // Which per-frame callbacks its class overrides; the scene visits no others.
    bool _steps = false;
    bool _updates = false;
    bool _lateUpdates = false;
};

template <class T>
std::unique_ptr<Component> Component::Make() {
    using Inherited = void (Component::*)();
    std::unique_ptr<Component> component = std::make_unique<T>();
    component->_type = &TypeOf<T>();
    component->_steps = !std::is_same_v<decltype(&T::PhysicsStep), Inherited>;
    component->_updates = !std::is_same_v<decltype(&T::Update), Inherited>;
    component->_lateUpdates = !std::is_same_v<decltype(&T::LateUpdate), Inherited>;
    return component;
}

/// A reference is written as a path from the component's own object; see `Object::Find`.
Object& ReadPath(const Json& json, const Reader& reader);
[[noreturn]] void FailMissingComponent(const Json& path, std::string_view type);

template <class T>
void Read(const Json& json, Ref<T>& ref, const Reader& reader) {
    if constexpr (std::is_same_v<T, Object>) {
        ref = ReadPath(json, reader);
    } else {
        ref = ReadPath(json, reader).Get<T>();
        if (!ref) FailMissingComponent(json, TypeName<T>());
    }
}

}  // namespace klomb

#include "engine/scene/lookup.inl"
