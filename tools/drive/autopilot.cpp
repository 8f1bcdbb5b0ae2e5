#include "drive/autopilot.h"

#include "drive/driver.h"
#include "engine/physics/collider.h"
#include "game/character/catalogue/character_loader.h"
#include "game/character/runner/character_motor.h"
#include "game/core/save_data_controller.h"
#include "game/model/tags.h"

namespace klomb {
namespace {

constexpr float kWideX = 3.75f;  ///< the lanes lie between -kWideX and kWideX
constexpr float kLaneStep = 0.25f;
constexpr float kHalfWidth = 0.9f;  ///< the runner's half width, with room to spare
constexpr float kHeadroom = 3.2f;   ///< above this nothing reaches a runner on its feet
constexpr float kLookAhead = 1.6f;  ///< seconds of running
constexpr float kMaxTilt = 1;       ///< g
constexpr float kShiftJump = 5;     ///< units backwards in one frame that only a shift makes

bool IsDeadly(const Collider& collider) {
    const std::string& tag = collider.Owner().tag;
    return tag == tags::kTrapDamage || tag == tags::kTrapTriggerLethal ||
           tag == tags::kTrapTriggerLethalAndActivate;
}

Bounds Union(const std::array<Bounds, 3>& boxes) {
    Bounds all;
    for (const Bounds& box : boxes) {
        if (box.IsEmpty()) continue;
        all.Add(box.min);
        all.Add(box.max);
    }
    return all;
}

}  // namespace

void Autopilot::operator()() {
    Scene& scene = _driver.GetScene();
    const Ref<Object> runner = Characters(scene).GetCurrentSkinGameObject();
    const Ref<CharacterMotor> motor = Characters(scene).GetCurrentCharacterMotor();
    if (!runner || !motor ||
        motor->GetCurrentCharacterState() == CharacterMotor::CharacterState::Dead) {
        return;
    }
    const Vec3 at = runner->Position();
    FollowOriginShift(at.z);
    Remember(scene.Time().now);

    const float speed = std::max(motor->ForwardSpeed(), 1.0f);
    float best = std::numeric_limits<float>::max();
    for (float lane = -kWideX; lane <= kWideX + 0.01f; lane += kLaneStep) {
        // A lane is kept unless another is clearly better, so the runner does not dither.
        const float cost = LaneCost(lane, at.x, at.z, speed) + 0.02f * std::abs(lane - at.x) -
                           (std::abs(lane - _target) < kLaneStep / 2 ? 0.05f : 0);
        if (cost < best) best = cost, _target = lane;
    }
    const float sensitivity = std::max(Store().GetDataTiltSensitivity(), 1.0f);
    const float rightward = std::clamp((_target - at.x) * 8, -sensitivity, sensitivity);
    _driver.GetApp().Feed().SetAcceleration(
        kRight * std::clamp(rightward / sensitivity, -kMaxTilt, kMaxTilt));
}

void Autopilot::Remember(double now) {
    const int second = static_cast<int>(now);
    const bool nextSecond = second != _second;
    _second = second;
    std::erase_if(_sweeps, [](const auto& entry) { return !entry.second.collider; });
    ForEachCollider(_driver.GetScene(), [&](Collider& collider) {
        if (!IsDeadly(collider)) return;
        Sweep& sweep = _sweeps[&collider];
        if (sweep.collider.Get() != &collider) sweep = {.collider = collider};
        if (nextSecond) {
            sweep.current = (sweep.current + 1) % sweep.seconds.size();
            sweep.seconds[sweep.current] = {};
        }
        const Bounds box = collider.WorldBounds();
        sweep.seconds[sweep.current].Add(box.min);
        sweep.seconds[sweep.current].Add(box.max);
    });
}

void Autopilot::FollowOriginShift(float runnerZ) {
    const float moved = runnerZ - _lastZ;
    _lastZ = runnerZ;
    if (moved > -kShiftJump) return;
    for (auto& [key, sweep] : _sweeps) {
        for (Bounds& box : sweep.seconds) {
            if (box.IsEmpty()) continue;
            box.min.z += moved;
            box.max.z += moved;
        }
    }
}

float Autopilot::LaneCost(float lane, float x, float z, float speed) const {
    const float sideways = std::max(Store().GetDataTiltSensitivity() * kMaxTilt, 1.0f);
    // Where the runner is, t seconds from now, on its way to the lane.
    const auto xAt = [&](float t) { return x + std::clamp(lane - x, -sideways * t, sideways * t); };
    float cost = 0;
    for (const auto& [key, sweep] : _sweeps) {
        const Bounds box = Union(sweep.seconds);
        if (box.IsEmpty() || box.min.y > kHeadroom) continue;
        const float enter = (box.min.z - kHalfWidth - z) / speed;
        const float leave = (box.max.z + kHalfWidth - z) / speed;
        if (leave < 0 || enter > kLookAhead) continue;
        const float from = xAt(std::max(enter, 0.0f));
        const float to = xAt(leave);
        const bool crosses = std::max(from, to) + kHalfWidth > box.min.x &&
                             std::min(from, to) - kHalfWidth < box.max.x;
        if (crosses) cost += 1 / (0.2f + std::max(enter, 0.0f));
    }
    return cost;
}

}  // namespace klomb
