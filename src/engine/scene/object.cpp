/*
 * Keeps the tree of objects, in which each parent owns its children, and works out which of them
 * are active. Activity spreads in two passes: MarkActive settles the flags of a whole branch, then
 * SyncComponents lets the components react. Adopt and Detach just relink the tree, so whoever
 * calls Adopt must follow it with RefreshActive, and with EnterScene for a newly built branch.
 */
#include "engine/scene/object.h"

#include "engine/scene/component.h"

namespace klomb {

Object::Object() = default;
Object::~Object() = default;

void Object::SetActive(bool on) {
    _switchedOn = on;
    RefreshActive();
}

// Just queued: asked at game time 10 with a delay of 2, it goes in the first Scene::EndFrame at
// which the clock has reached 12.
void Object::Destroy(float delay) {
    _scene->_doomedObjects.push_back({*this, _scene->Time().now + delay});
}

Object& Object::Root() {
    return Parent() ? Parent()->Root() : *this;
}

void Object::SetParent(Object* parent, Keep keep) {
    if (!parent) parent = _scene->_top.get();
    // Moving an object below itself would cut the branch off from the scene in a ring. Under its
    // present parent it keeps its place among the siblings.
    if (parent == _parent || parent->IsWithin(*this)) return;

    // Read before the move, as the world pose follows the new parent afterwards.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    parent->Adopt(Detach());
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5. Under a parent scaled
        // to nothing there is no such value, and the local scale stays.
        if (glm::determinant(parent->Matrix()) != 0) SetLocalScale(scale / parent->Scale());
    }
    // Comes last, so that callbacks find the object at its final place and pose.
    RefreshActive();
}

int Object::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin();
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = _parent->_children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp<int>(index, 0, siblings.size() - 1);
    // Shifts those in between by one and keeps their order: in A B C D, moving B to 3 gives A C D
    // B, and moving D to 1 gives A D B C.
    if (to < from) {
        std::rotate(to, from, from + 1);
    } else {
        std::rotate(from, from + 1, to + 1);
    }
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Ref<Object> Object::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);

    const Object* next = nullptr;
    if (step.empty() || step == ".") {
        next = this;
    } else if (step == "..") {
        // From a top object this is the hidden one that holds the scene, so "../Door" finds a
        // neighbour at the top.
        next = _parent;
    } else if (step.starts_with('#')) {
        const Object* searched = nullptr;
        // Searches this object's branch, then that of each ancestor in turn, leaving out the child
        // branch just covered.
        for (const Object* from = this; from && !next; searched = from, from = from->_parent) {
            next = from->FindBelow(step.substr(1), searched);
        }
    } else {
        const auto child =
            std::ranges::find_if(_children, [&](const auto& each) { return each->name == step; });
        if (child != _children.end()) next = child->get();
    }
    if (!next || slash == path.npos) return const_cast<Object*>(next);
    return next->Find(path.substr(slash + 1));
}

bool Object::Send(std::string_view method, const Argument& argument) {
    bool answered = false;
    // By index here and below: a callback may add components or children.
    for (size_t i = 0; i < _components.size(); ++i) {
        answered |= _components[i]->Send(method, argument);
    }
    return answered;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    attached._owner = this;
    // May run OnCreate and OnEnable at once, so the component must already be stored and know its
    // owner.
    attached.Sync();
    return attached;
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->_parent = this;
    child->MarkMoved();
    return *_children.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    // Moved out before the slot is erased, which would otherwise destroy the object. A caller that
    // drops the result destroys it with its children.
    std::unique_ptr<Object> self = std::move(*place);
    std::exchange(_parent, nullptr)->_children.erase(place);
    return self;
}

const Object* Object::FindBelow(std::string_view wanted, const Object* searched) const {
    if (name == wanted) return this;
    for (const auto& child : _children) {
        if (child.get() == searched) continue;
        if (const Object* found = child->FindBelow(wanted, nullptr)) return found;
    }
    return nullptr;
}

void Object::EnterScene(Scene& scene) {
    _scene = &scene;
    for (const auto& child : _children) child->EnterScene(scene);
}

void Object::RefreshActive() {
    // The whole branch is marked before any callback runs, so each sees the final state.
    const bool wasActive = _active;
    MarkActive();
    if (_active != wasActive) SyncComponents();
}

void Object::MarkActive() {
    const bool active = _scene && _switchedOn && (_holdsScene || (_parent && _parent->_active));
    // What lies below depends on this flag and on switches of its own, so if the flag stays the
    // same the branch does too.
    if (active == _active) return;
    _active = active;
    for (const auto& child : _children) child->MarkActive();
}

void Object::SyncComponents() {
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->Sync();
    if (_children.empty()) return;
    // A copy, since a callback may also move children away.
    std::vector<Object*> children;
    for (const auto& child : _children) children.push_back(child.get());
    for (Object* child : children) child->SyncComponents();
}

}  // namespace klomb
