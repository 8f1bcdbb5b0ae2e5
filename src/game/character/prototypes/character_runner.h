#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace klomb {

class Animator;
class Emitter;
class NavigationAgent;
class RigidBody;

/// A dummy that walks to a target until a shark gets it, for trying rag-dolls and blood.
class CharacterRunner final : public Component, public ContactListener {
public:
    Ref<Animator> anim;
    bool isDead = false;
    Ref<Emitter> HeadBloodEmitter;
    Ref<Emitter> NeckBloodEmitter;
    Ref<Object> target;

    static void Describe(Schema<CharacterRunner>& schema);
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Contact& contact) override;
    void OnTriggerEnter(const Contact& contact) override;

    void ResetScene() { GetScene().LoadScene(0); }
    void killRagdoll();

private:
    std::vector<Ref<RigidBody>> _bones;
    Ref<NavigationAgent> _agent;
};

}  // namespace klomb
