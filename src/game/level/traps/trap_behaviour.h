#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace klomb {

class Animator;
class RigidBody;

/// What the root of every trap has. It moves, throws and sounds, but never decides a death:
/// that is up to the tags on the trap's colliders.
class TrapBehaviour : public Component {
public:
    static void Describe(Schema<TrapBehaviour>& schema);
    void OnCreate() override;

    /// The data string is ready on the trap's carrier.
    virtual void ReceiveEntityData();
    /// Sets the trap off the first time; it may arrive any number of times.
    virtual void ActivateTriggeredTrap() { SetOffOnce(); }

protected:
    /// Once the trap stands in its place.
    virtual void Initialize() {}
    /// After that, unless the string is empty.
    virtual void UseData(const std::string& /*dataString*/) {}
    virtual void SetOff() {}
    void SetOffOnce();

    /// Creates an upright object at a point in the trap's space. It outlives the trap.
    Object& SpawnLoose(Asset<Template> source, Vec3 localPosition);

    Ref<Animator> _animator;  ///< its own object's, unless content names another

private:
    bool _hasActivated = false;
};

/// A trap whose animation loops. Its data string is "speed,phase": a factor on its pace, and how
/// far into the cycle it begins, 0..1. Either may be "rand".
class LoopingTrap : public TrapBehaviour {
protected:
    void UseData(const std::string& dataString) override;
};

/// A trap that watches its own trigger volume, and that nothing else sets off.
class WatchfulTrap : public TrapBehaviour, public ContactListener {
public:
    void ActivateTriggeredTrap() override {}
    void OnTriggerEnter(const Contact& contact) override;
};

bool IsRunner(const Object& touched);

/// Leaves a body to physics, with an impulse and an angular one in world axes.
void Launch(RigidBody& body, Vec3 impulse, Vec3 spin);

}  // namespace klomb
