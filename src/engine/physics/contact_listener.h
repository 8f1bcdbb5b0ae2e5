#pragma once

#include "base/math.h"

namespace klomb {

class Object;

struct Contact {
    Object& other;  ///< the object of the collider that was touched
    Vec3 point;
};

/// For a component on a collider's object, or on the object of that collider's body. Each notice
/// comes once, when the touch begins.
class ContactListener {
public:
    /// One of the two colliders is a trigger.
    virtual void OnTriggerEnter(const Contact&) {}
    /// Both colliders are solid.
    virtual void OnCollisionEnter(const Contact&) {}

protected:
    ~ContactListener() = default;
};

}  // namespace klomb
