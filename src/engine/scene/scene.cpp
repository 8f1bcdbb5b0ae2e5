/*
 * Holds the tree of objects under a hidden top object and runs the stages of a frame, from
 * BeginFrame to EndFrame. Components enter the lists for their callbacks through Enlist when they
 * become live and leave through Delist. Changes that would pull objects from under a running
 * callback are put off: a scene chosen by LoadScene is swapped in at the next BeginFrame, and
 * destruction waits for EndFrame.
 */
#include "engine/scene/scene.h"

#include "engine/scene/component.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/template.h"

namespace klomb {
namespace {

struct SceneIndex {
    std::vector<Asset<Template>> scenes;

    static void Describe(Schema<SceneIndex>& schema) {
        schema.Required("scenes", &SceneIndex::scenes);
    }
    void Finish(const Json& where) const {
        if (scenes.empty()) where.Fail("there must be a scene to begin with");
    }
};

// Visits parents before their children, inactive ones included, but not `object` itself, so the
// hidden top object is neither counted nor found by tag.
template <class Visit>
void ForEachBelow(const Object& object, const Visit& visit) {
    for (const auto& child : object.Children()) {
        visit(*child);
        ForEachBelow(*child, visit);
    }
}

}  // namespace

Scene::Scene(Content& content, uint64_t seed)
    : _content(content), _random(seed), _scheduler(std::make_unique<Scheduler>(_clock)) {
    Clear();
}

Scene::~Scene() {
    // Run here, while the clock and scheduler still exist, as OnDisable and OnDestroy may use
    // them.
    Clear();
}

void Scene::LoadScene(int index) {
    // An index outside the list throws std::out_of_range, which ends a guarded callback with a log
    // line.
    _nextScene = _content.Load<SceneIndex>("scenes/index").scenes.at(index);
}

void Scene::Load(const Template& scene) {
    Clear();
    _top = scene.Build();
    // Without this mark and a scene the top object counts as inactive, and so would all below it;
    // both must be set before RefreshActive.
    _top->_holdsScene = true;
    _top->EnterScene(*this);
    _top->RefreshActive();
}

void Scene::Clear() {
    if (_top) Finish(*_top);
    // Leaves an empty top object, so that spawning and searching work with no scene loaded.
    _top = std::make_unique<Object>();
    _top->_holdsScene = true;
    _top->_scene = this;
    _top->RefreshActive();
}

Object& Scene::Spawn(Asset<Template> source) {
    return Spawn(source, *_top);
}

Object& Scene::Spawn(Asset<Template> source, Vec3 position, std::optional<Quat> rotation) {
    std::unique_ptr<Object> object = source->Build();
    // The pose is set before Admit, so OnCreate and OnEnable already see it.
    object->SetLocalPosition(position);
    if (rotation) object->SetLocalRotation(*rotation);
    return Admit(std::move(object), *_top);
}

Object& Scene::Spawn(Asset<Template> source, Object& parent) {
    return Admit(source->Build(), parent);
}

Object& Scene::SpawnEmpty(std::string name, Object* parent) {
    auto object = std::make_unique<Object>();
    object->name = std::move(name);
    return Admit(std::move(object), parent ? *parent : *_top);
}

Ref<Object> Scene::Find(std::string_view name) const {
    // Top objects come first: one named "Door" wins over a "Door" deeper in an earlier branch.
    for (const auto& root : Roots()) {
        if (root->name == name) return *root;
    }
    return const_cast<Object*>(_top->FindBelow(name, nullptr));
}

std::vector<Ref<Object>> Scene::FindTagged(std::string_view tag) const {
    std::vector<Ref<Object>> tagged;
    ForEachBelow(*_top, [&](Object& object) {
        if (object.tag == tag) tagged.push_back(object);
    });
    return tagged;
}

int Scene::CountObjects() const {
    int count = 0;
    ForEachBelow(*_top, [&](const Object&) { ++count; });
    return count;
}

void Scene::BeginFrame(float realSeconds) {
    _clock.Advance(realSeconds);
    // Emptied before the load, so that a LoadScene from one of the new scene's callbacks is kept
    // for the next frame.
    if (_nextScene) Load(*std::exchange(_nextScene, {}));
}

void Scene::RunStarts() {
    // By index: a start may enable more components, and they start in this same pass.
    for (size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i].Get();
        // A component that is off by now stays unstarted, and Enlist queues it again when it is
        // next enabled. One enabled twice before this pass is queued twice, and `_started` stops
        // the second start.
        if (!component || !component->_live || std::exchange(component->_started, true)) continue;
        component->Guard([&] { component->Start(); });
    }
    _unstarted.clear();
}

void Scene::RunPhysicsStep() {
    Run(_stepping, &Component::PhysicsStep);
}

void Scene::RunUpdates() {
    Run(_updating, &Component::Update);
    _scheduler->RunDue();
    // Starts what the updates and the scheduled calls have just enabled, without waiting for the
    // next pass over a list.
    RunStarts();
}

void Scene::RunLateUpdates() {
    Run(_lateUpdating, &Component::LateUpdate);
}

void Scene::EndFrame() {
    _scheduler->RunEndOfFrame();
    DestroyDoomed();
    _scheduler->Sweep();
    // After the destruction, which leaves gaps in the lists, and outside any walk over them.
    for (ComponentList* list : {&_stepping, &_updating, &_lateUpdating}) list->CloseGaps();
    for (auto& [type, list] : _byClass) list.CloseGaps();
}

Object& Scene::Admit(std::unique_ptr<Object> object, Object& parent) {
    Object& admitted = parent.Adopt(std::move(object));
    admitted.EnterScene(*this);
    admitted.RefreshActive();
    return admitted;
}

template <class Change>
void Scene::ForEachListOf(Component& component, Change change) {
    // Keyed by the component's actual class. Enlist and Delist share this choice, so a component
    // leaves exactly the lists it entered.
    change(_byClass[typeid(component)]);
    if (component._steps) change(_stepping);
    if (component._updates) change(_updating);
    if (component._lateUpdates) change(_lateUpdating);
}

void Scene::Enlist(Component& component) {
    ForEachListOf(component, [&](ComponentList& list) { list.Add(component); });
    if (!component._started) _unstarted.push_back(component);
}

void Scene::Delist(Component& component) {
    ForEachListOf(component, [&](ComponentList& list) { list.Remove(component); });
}

void Scene::Run(const ComponentList& list, void (Component::*callback)()) {
    // Before the walk, so that no component gets this callback ahead of its Start.
    RunStarts();
    list.ForEach([&](Component& component) { component.Guard([&] { (component.*callback)(); }); });
}

void Scene::DestroyDoomed() {
    // By index: one destruction may ask for another.
    for (size_t i = 0; i < _doomedObjects.size(); ++i) {
        Object* object = _doomedObjects[i].object.Get();
        if (!object || _doomedObjects[i].time > _clock.now) continue;
        Finish(*object);
        // The returned pointer is dropped, which destroys the object and its children. Entries for
        // those children then read as empty and are skipped.
        object->Detach();
    }
    std::erase_if(_doomedObjects, [](const DoomedObject& doomed) { return !doomed.object; });

    // Taken out first: a component doomed by one of these callbacks waits for the next EndFrame.
    for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
        if (!component) continue;
        component->Finish();
        std::erase_if(component->Owner()._components, [doomed = component.Get()](const auto& each) {
            return each.get() == doomed;
        });
    }
}

void Scene::Finish(Object& object) {
    // Switches off the whole branch first, so each OnDisable that this causes comes before the
    // first OnDestroy. By then everything is inactive, which is why the search must include
    // inactive objects.
    object.SetActive(false);
    for (const Ref<Component>& component : object.AllBelow<Component>(true)) component->Finish();
}

}  // namespace klomb
