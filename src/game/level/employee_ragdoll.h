#pragma once

#include "engine/scene/component.h"

namespace klomb {

class Animator;
class RigidBody;

/// The hit box of someone who can be knocked down, and what every knock-down has in common.
class EmployeeRagdoll : public Component {
public:
    Ref<Object> ragdollParent;  ///< holds the bones and their animator
    Ref<RigidBody> rigidBodyTorso;
    Ref<RigidBody> rigidBodyHead;
    std::vector<Ref<Object>> Accessories;  ///< each hangs on a joint
    Asset<Template> GemSpawnPrefab;
    Ref<Object> GemSpawnLocation;
    Ref<Animator> PositionMover;  ///< moves the employee about; may be empty

    static void Describe(Schema<EmployeeRagdoll>& schema);
    void OnCreate() override;

    void EnableColliders() { SwitchColliders(true); }
    void DisableColliders() { SwitchColliders(false); }

protected:
    /// Stops the walk, hands the bones from the animator to physics, and loosens the accessories.
    void GoLimp();
    void SleepBones();
    /// The plainest fall: a shove in the back.
    Sequence Topple();
    /// Creates a gem and sends it spinning upwards.
    Object& TossGem();

    Ref<Animator> _anim;
    std::vector<Ref<RigidBody>> _bones;

private:
    void SwitchColliders(bool on);
};

}  // namespace klomb
