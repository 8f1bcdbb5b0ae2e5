/*
 * Two per-frame probes: one turns the change of position into a speed, the other turns steering
 * input into a speed bias on a path.
 */
#include "game/character/prototypes/probes.h"

#include <fmt/format.h>

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/animation/path_animator.h"
#include "platform/input.h"

namespace klomb {
namespace {

constexpr float kBiasAtFullSteer = 0.5f;

}  // namespace

void VelociraptorController::Start() {
    _anim = Owner().Get<Animator>();
    _lastPos = Owner().Position();
}

void VelociraptorController::Update() {
    // A frame without elapsed time would divide by zero; `_lastPos` is kept for the next one.
    if (Time().delta <= 0) return;
    // A move of 0.1 units in 0.02 seconds gives 5 units per second.
    const float speed = glm::distance(_lastPos, Owner().Position()) / Time().delta;
    _anim->SetFloat("Velocity", speed);
    LogInfo(fmt::format("{}", speed));
    _lastPos = Owner().Position();
}

void Control::Describe(Schema<Control>& schema) {
    schema.Required("pma", &Control::pma);
}

void Control::Update() {
    pma->velocityBias = Service<Input>().horizontal * kBiasAtFullSteer;
}

}  // namespace klomb
