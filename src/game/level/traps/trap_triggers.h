#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace klomb {

/// A trigger volume through which debris sets its trap off. The runner's bones do that too once
/// they are dead, but by their own relay.
class TrapUtilityLiveTrigger final : public Component, public ContactListener {
public:
    void OnTriggerEnter(const Contact& contact) override;
};

/// Sends "ActivateTrap" to its object and every ancestor when the runner first enters it.
class TrapTriggerHelper final : public Component, public ContactListener {
public:
    void OnTriggerEnter(const Contact& contact) override;

private:
    bool _trapActivated = false;
};

}  // namespace klomb
