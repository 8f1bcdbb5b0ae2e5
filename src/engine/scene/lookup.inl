// The member templates of Object and Scene that need Component to be complete.

namespace klomb {

template <class T>
Ref<T> Object::Get() const {
    for (const auto& component : _components) {
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
Ref<T> Object::GetAbove() const {
    const Ref<T> own = Get<T>();
    return own || !_parent ? own : _parent->GetAbove<T>();
}

template <class T>
Ref<T> Object::GetBelow() const {
    Ref<T> found = Get<T>();
    for (size_t i = 0; !found && i < _children.size(); ++i) found = _children[i]->GetBelow<T>();
    return found;
}

template <class T>
std::vector<Ref<T>> Object::AllBelow(bool includeInactive) const {
    std::vector<Ref<T>> all;
    const auto collect = [&](const auto& self, const Object& object) -> void {
        for (const auto& component : object._components) {
            if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
        for (const auto& child : object._children) {
            if (includeInactive || child->_switchedOn) self(self, *child);
        }
    };
    collect(collect, *this);
    return all;
}

template <class T>
T& Object::Add() {
    return static_cast<T&>(Attach(Component::Make<T>()));
}

template <class Listener, class Notice>
void Object::Notify(Notice notice) {
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        auto* listener = component.IsLive() ? dynamic_cast<Listener*>(&component) : nullptr;
        if (listener) component.Guard([&] { notice(*listener); });
    }
}

template <class T>
Ref<T> Scene::Find(std::string_view name) const {
    const Ref<Object> object = Find(name);
    return object ? object->Get<T>() : nullptr;
}

template <class T, class Visit>
void Scene::ForEach(Visit visit) {
    _byClass[typeid(T)].ForEach([&](Component& component) {
        component.Guard([&] { visit(static_cast<T&>(component)); });
    });
}

template <class Listener, class Notice>
void Scene::Broadcast(Notice notice) {
    for (const Ref<Component>& component : _top->AllBelow<Component>()) {
        auto* listener = component->IsLive() ? dynamic_cast<Listener*>(component.Get()) : nullptr;
        if (listener) component->Guard([&] { notice(*listener); });
    }
}

}  // namespace klomb
