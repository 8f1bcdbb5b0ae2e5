#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/math.h"
#include "engine/content/type_info.h"
#include "engine/scene/ref.h"

namespace klomb {

class Component;
class Scene;

/// Which pose an object keeps when it gets a new parent.
enum class Keep { World, Local };

/// A named node of the scene: a pose, components and children. Include component.h to use it.
class Object final : public Referable {
public:
    std::string name;
    std::string tag;
    int layer = 0;

    Object();
    ~Object();

    /// Its own switch. It is active when that and all its ancestors' are on.
    bool IsSwitchedOn() const { return _switchedOn; }
    bool IsActive() const { return _active; }
    void SetActive(bool on);
    /// Removes it with its children at the end of the frame, `delay` game seconds from now.
    void Destroy(float delay = 0);
    /// Nullptr while a template is being read, and in a template's prototype.
    Scene* GetScene() const { return _scene; }

    /// Nullptr at the top of the scene.
    Object* Parent() const { return _parent && !_parent->_holdsScene ? _parent : nullptr; }
    Object& Root();
    const std::vector<std::unique_ptr<Object>>& Children() const { return _children; }
    Object& Child(size_t index) const { return *_children.at(index); }
    /// Nullptr moves it to the top of the scene. It becomes the last child.
    void SetParent(Object* parent, Keep keep = Keep::World);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// Whether it is `ancestor` or lies below it.
    bool IsWithin(const Object& ancestor) const;
    /// Follows a path such as "Arm/Head", "..", "." or "#Head/Hat", inactive objects included. A
    /// first step of "#Name" is the nearest object of that name: below, else below an ancestor.
    Ref<Object> Find(std::string_view path) const;

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    const Mat4& Matrix() const { return Placed()._matrix; }
    Vec3 Position() const { return Matrix()[3]; }
    Quat Rotation() const { return Placed()._rotation; }
    /// The product of the scales above it, which is exact unless a stretched parent skews it.
    Vec3 Scale() const { return Placed()._scale; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 PointToWorld(Vec3 local) const { return Matrix() * Vec4(local, 1); }
    Vec3 PointToLocal(Vec3 world) const;
    /// Changes whenever the world pose may have.
    uint32_t PoseVersion() const { return Placed()._poseVersion; }
    void SetPosition(Vec3 position);
    void SetRotation(const Quat& rotation);
    /// Along the world's axes.
    void Move(Vec3 offset) { SetPosition(Position() + offset); }
    /// About its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(_localRotation * FromEuler(degrees)); }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    /// Its first component that is a `T`, enabled or not.
    template <class T>
    Ref<T> Get() const;
    /// The first `T` on it or above it.
    template <class T>
    Ref<T> GetAbove() const;
    /// The first `T` on it or below it.
    template <class T>
    Ref<T> GetBelow() const;
    /// Every `T` on it or below it in hierarchy order, but for branches that are switched off.
    template <class T>
    std::vector<Ref<T>> AllBelow(bool includeInactive = false) const;
    /// Adds a component with its defaults; on an active object it is created and enabled at once.
    template <class T>
    T& Add();

    /// Calls the method of that name on every component that declares it; false if none does.
    bool Send(std::string_view method, const Argument& argument = {});
    /// Runs `notice(listener)` for each of its enabled components that implements `Listener`.
    template <class Listener, class Notice>
    void Notify(Notice notice);

private:
    friend class Component;
    friend class Scene;
    friend class Template;

    Component& Attach(std::unique_ptr<Component> component);
    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    const Object* FindBelow(std::string_view wanted, const Object* searched) const;
    void EnterScene(Scene& scene);
    void RefreshActive();
    void MarkActive();
    void SyncComponents();
    void MarkMoved();
    void Place() const;
    const Object& Placed() const {
        if (_moved) Place();
        return *this;
    }

    Scene* _scene = nullptr;
    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _switchedOn = true;
    bool _active = false;
    bool _holdsScene = false;  ///< the hidden parent of a scene's top objects

    Vec3 _localPosition = kZero;
    Quat _localRotation = kNoRotation;
    Vec3 _localScale = kOne;

    // The world pose, worked out when it is asked for.
    mutable bool _moved = true;
    mutable uint32_t _poseVersion = 0;
    mutable Mat4 _matrix{1};
    mutable Quat _rotation = kNoRotation;
    mutable Vec3 _scale = kOne;
};

}  // namespace klomb
