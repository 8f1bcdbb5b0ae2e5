/*
 * Takes a trap from its data message to the one time it goes off. ReceiveEntityData prepares the
 * trap and passes the carrier's string to the subclass; later a message or the runner's touch
 * leads to SetOffOnce, which lets SetOff run a single time. Subclasses also get helpers to spawn
 * objects and to hand bodies to physics.
 */
#include "game/level/traps/trap_behaviour.h"

#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "game/model/entities.h"
#include "game/model/tags.h"

namespace klomb {

void TrapBehaviour::Describe(Schema<TrapBehaviour>& schema) {
    schema.Method("ReceiveEntityData", &TrapBehaviour::ReceiveEntityData);
    schema.Method("ActivateTriggeredTrap", &TrapBehaviour::ActivateTriggeredTrap);
}

void TrapBehaviour::OnCreate() {
    if (!_animator) _animator = Owner().Get<Animator>();
}

// An older carrier sends the message too; a trap that it carries has no data for this one.
void TrapBehaviour::ReceiveEntityData() {
    const Ref<EntityTrap> carrier = Owner().Get<EntityTrap>();
    if (!carrier) return;
    // Runs for an empty string too, and again each time the message arrives.
    Initialize();
    if (!carrier->dataString.empty()) UseData(carrier->dataString);
}

void TrapBehaviour::SetOffOnce() {
    // The flag is set before SetOff runs, so a message that SetOff causes in turn cannot set the
    // trap off again.
    if (!std::exchange(_hasActivated, true)) SetOff();
}

Object& TrapBehaviour::SpawnLoose(Asset<Template> source, Vec3 localPosition) {
    Object& spawned = GetScene().Spawn(source, Owner().PointToWorld(localPosition), kNoRotation);
    // The new object becomes the trap's sibling, not its child, so it does not go when the trap is
    // destroyed.
    if (Object* parent = Owner().Parent()) spawned.SetParent(parent);
    return spawned;
}

void LoopingTrap::UseData(const std::string& dataString) {
    const std::vector<std::string> fields = Split(dataString, ',');
    if (fields.size() < 2 || !_animator) return;
    const auto read = [this](const std::string& field, float low, float high) {
        // The range bounds only a random draw: "3,0.25" gives speed 3 and phase 0.25 as written.
        return field == "rand" ? Rng().Range(low, high) : ParseFloat(field);
    };
    const std::optional<float> speed = read(fields[0], 0.5f, 1.5f);
    const std::optional<float> phase = read(fields[1], 0, 1);
    // Both fields must parse before either is applied, so "1.2,x" changes nothing.
    if (!speed || !phase) return;
    _animator->speed = *speed;
    _animator->Restart(*phase);
}

void WatchfulTrap::OnTriggerEnter(const Contact& contact) {
    if (IsRunner(contact.other)) SetOffOnce();
}

bool IsRunner(const Object& touched) {
    return touched.tag == tags::kPlayer;
}

void Launch(RigidBody& body, Vec3 impulse, Vec3 spin) {
    // Comes first because a kinematic body does not respond to forces.
    body.isKinematic = false;
    body.AddForce(impulse, ForceMode::Impulse);
    body.AddTorque(spin, ForceMode::Impulse);
}

}  // namespace klomb
