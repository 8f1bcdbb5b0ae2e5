#pragma once

#include <optional>
#include <typeindex>
#include <unordered_map>

#include "base/random.h"
#include "engine/scene/clock.h"
#include "engine/scene/component_list.h"
#include "engine/scene/object.h"

namespace klomb {

class Scheduler;
class Template;

/// All objects that exist, with the clock, the random source and the services that they share.
/// Include component.h to use it.
class Scene {
public:
    Scene(Content& content, uint64_t seed);
    ~Scene();

    Content& GetContent() const { return _content; }
    Clock& Time() { return _clock; }
    Random& Rng() { return _random; }

    /// Makes a system or a platform service reachable by its type. It must outlive the objects.
    template <class T>
    void Provide(T& service) {
        _services[typeid(T)] = &service;
    }
    template <class T>
    T* FindService() const {
        const auto found = _services.find(typeid(T));
        return found == _services.end() ? nullptr : static_cast<T*>(found->second);
    }
    template <class T>
    T& Service() const {
        if (T* service = FindService<T>()) return *service;
        ThrowMissing(TypeName<T>());
    }

    /// Asks for that entry of "scenes/index" to replace everything when the next frame begins.
    /// The first request loads and checks all the scenes, and so all content that they use.
    void LoadScene(int index);
    /// Replaces everything by the template's children, at once. Not from inside a callback.
    void Load(const Template& scene);
    /// Destroys everything, at once. Not from inside a callback.
    void Clear();

    /// Builds a template, places it, then creates and enables its components. Whatever is not
    /// given is as the template has it.
    Object& Spawn(Asset<Template> source);
    Object& Spawn(Asset<Template> source, Vec3 position, std::optional<Quat> rotation = {});
    Object& Spawn(Asset<Template> source, Object& parent);
    Object& SpawnEmpty(std::string name, Object* parent = nullptr);

    const std::vector<std::unique_ptr<Object>>& Roots() const { return _top->Children(); }
    /// The object of that name, inactive ones included: a top object if there is one, else the
    /// first in hierarchy order.
    Ref<Object> Find(std::string_view name) const;
    /// Its `T`.
    template <class T>
    Ref<T> Find(std::string_view name) const;
    /// In hierarchy order, inactive ones included.
    std::vector<Ref<Object>> FindTagged(std::string_view tag) const;
    int CountObjects() const;

    /// Visits the live components of exactly this class, in the order they were enabled.
    template <class T, class Visit>
    void ForEach(Visit visit);
    /// `Object::Notify` for the whole scene. It looks at everything, so it is for rare notices.
    template <class Listener, class Notice>
    void Broadcast(Notice notice);

    // The scene's own share of a frame, in this order; `Engine` runs the systems in between.
    void BeginFrame(float realSeconds);
    void RunStarts();
    void RunPhysicsStep();
    /// Updates, then due sequences and delayed calls.
    void RunUpdates();
    void RunLateUpdates();
    /// End-of-frame sequences, then destruction.
    void EndFrame();

private:
    friend class Component;
    friend class Object;

    struct DoomedObject {
        Ref<Object> object;
        double time;
    };

    Object& Admit(std::unique_ptr<Object> object, Object& parent);
    void Enlist(Component& component);
    void Delist(Component& component);
    template <class Change>
    void ForEachListOf(Component& component, Change change);
    void Run(const ComponentList& list, void (Component::*callback)());
    void DestroyDoomed();
    static void Finish(Object& object);

    Content& _content;
    Clock _clock;
    Random _random;
    std::unique_ptr<Scheduler> _scheduler;
    std::unordered_map<std::type_index, void*> _services;

    std::unique_ptr<Object> _top;
    Asset<Template> _nextScene;
    std::unordered_map<std::type_index, ComponentList> _byClass;
    ComponentList _stepping;
    ComponentList _updating;
    ComponentList _lateUpdating;
    std::vector<Ref<Component>> _unstarted;
    std::vector<DoomedObject> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
};

}  // namespace klomb
