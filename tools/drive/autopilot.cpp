#include "drive/autopilot.h"

#include "drive/driver.h"
#include "engine/particles/emitter.h"
#include "engine/physics/collider.h"
#include "game/character/catalogue/character_loader.h"
#include "game/character/runner/character_motor.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "game/level/clutter/office_clutter.h"
#include "game/level/traps/fire_traps.h"
#include "game/level/traps/mechanism_traps.h"
#include "game/model/tags.h"

namespace klomb {
namespace {

constexpr float kWideX = 3.75f;  ///< units; the lanes lie between -kWideX and kWideX
constexpr float kLaneStep = 0.25f;
constexpr float kHalfWidth = 0.6f;  ///< units; the runner's half width, with room to spare
constexpr float kHalfDepth =
    0.8f;  ///< units; from the runner's middle to its trailing foot, with room to spare
constexpr float kNearMiss = 0.4f;   ///< units beyond the half width that a wary runner keeps clear
constexpr float kHeadroom = 3.2f;   ///< units; above this nothing reaches a runner on its feet
constexpr float kStep = 1.0f / 60;  ///< seconds between the moments foretold
constexpr int kSteps = 120;         ///< moments foretold: two seconds of running
constexpr int kWaits[] = {0, 6, 12, 21, 30, 45, 60};  ///< steps to hold still before sliding
constexpr float kGain = 10;      ///< per second: sideways speed for each unit off the lane
constexpr float kSideways = 20;  ///< units a second at most, well within what the game allows
constexpr float kMaxTilt = 1;    ///< g
constexpr float kShiftJump = 5;  ///< units backwards in one frame that only a shift makes

/// The ramp whose spikes or bounce this is, if any.
const TrapRampData* RampOf(const Collider& collider) {
    return collider.Owner().Root().Get<TrapRampData>().Get();
}

/// Whether the pilot keeps clear of it: what kills, and what sets a trap off where it can be
/// steered round (a bear trap's plate), but not a tripwire across the whole floor. A ramp's
/// spikes are not among them: the ramp is the way over, which `Foretell` insists on.
bool IsToAvoid(const Collider& collider) {
    if (RampOf(collider)) return false;
    const std::string& tag = collider.Owner().tag;
    if (tag == tags::kTrapTrigger || tag == tags::kTrapTriggerActivate) {
        const Bounds box = collider.WorldBounds();
        return box.max.x - box.min.x < 2 * kWideX;
    }
    return tag == tags::kTrapDamage || tag == tags::kTrapTriggerLethal ||
           tag == tags::kTrapTriggerLethalAndActivate;
}

/// The same part of the same kind of trap: its path from the trap's root.
std::string KindOf(const Object& part) {
    std::string kind;
    for (const Object* up = &part; up; up = up->Parent()) kind = up->name + "/" + kind;
    return kind;
}

/// Flames burn wherever they are seen: the box round every live one.
Bounds FlamesBounds(Emitter& spray) {
    Bounds box;
    for (const Particle& flame : spray.Particles()) {
        const Vec3 at = spray.local ? spray.Owner().PointToWorld(flame.position) : flame.position;
        box.Add(at - Vec3(flame.size / 2)), box.Add(at + Vec3(flame.size / 2));
    }
    return box;
}

float Sensitivity() {
    return std::max(Store().GetDataTiltSensitivity(), 1.0f);
}

/// Units a second: the sideways speed that steering toward `lane` from `x` asks for.
float SidewaysSpeed(float x, float lane) {
    const float most = std::min(kSideways, Sensitivity() * kMaxTilt);
    return std::clamp((lane - x) * kGain, -most, most);
}

}  // namespace

void Autopilot::operator()() {
    Scene& scene = _driver.GetScene();
    // A pilot left on across a new launch waits for the game scene to come round again.
    const Ref<CharacterLoader> characters = scene.Find<CharacterLoader>(objects::kCharacterLoader);
    if (!characters) return;
    const Ref<Object> runner = characters->GetCurrentSkinGameObject();
    const Ref<CharacterMotor> motor = characters->GetCurrentCharacterMotor();
    if (!runner || !motor ||
        motor->GetCurrentCharacterState() == CharacterMotor::CharacterState::Dead) {
        return;
    }
    const Vec3 at = runner->Position();
    const float speed = std::max(motor->ForwardSpeed(), 1.0f);
    const double now = scene.Time().now;
    // A shift carries the runner back by many units in one frame, less the frame's own running.
    const float moved = at.z - _lastZ;
    _lastZ = at.z;
    Watch(now, at.z, moved < -kShiftJump ? moved - speed * scene.Time().delta : 0);
    Foretell(now, at, speed,
             motor->GetCurrentCharacterEffector() == CharacterMotor::CharacterEffector::Fire);

    float best = std::numeric_limits<float>::max();
    float steerTo = at.x;
    for (float lane = -kWideX; lane <= kWideX + 0.01f; lane += kLaneStep) {
        for (const int wait : kWaits) {
            // A plan is kept unless another is clearly better, so the runner does not dither.
            const bool kept = wait == 0 && std::abs(lane - _target) < kLaneStep / 2;
            const float cost = PlanCost(at.x, lane, wait) + 0.02f * std::abs(lane - at.x) +
                               0.002f * wait - (kept ? 0.05f : 0);
            if (cost >= best) continue;
            best = cost, _target = lane;
            steerTo = wait == 0 ? lane : at.x;
        }
    }
    _driver.GetApp().Feed().SetAcceleration(kRight * SidewaysSpeed(at.x, steerTo) / Sensitivity());
}

void Autopilot::Watch(double now, float runnerZ, float shift) {
    std::erase_if(_watches, [&](const auto& entry) {
        const TrapWatch& watch = entry.second;
        return !watch.part || watch.Swept().max.z + shift < runnerZ - 2 * kHalfDepth;
    });
    if (shift != 0) {
        for (auto& [key, watch] : _watches) watch.Shift(shift);
    }
    std::map<const void*, bool> seen;
    const auto see = [&](const void* key, Object& part, const Bounds& box) {
        if (box.IsEmpty() || box.max.z < runnerZ - 2 * kHalfDepth) return;  // behind: harmless
        auto [entry, added] = _watches.try_emplace(key, part, _rhythms[KindOf(part)]);
        if (entry->second.part.Get() != &part) {
            entry->second = TrapWatch(part, _rhythms[KindOf(part)]);
        }
        entry->second.See(now, box);
        seen[key] = true;
    };
    ForEachCollider(_driver.GetScene(), [&](Collider& collider) {
        if (IsToAvoid(collider)) see(&collider, collider.Owner(), collider.WorldBounds());
    });
    _driver.GetScene().ForEach<TrapFireParticlesHelper>([&](TrapFireParticlesHelper& flames) {
        if (const Ref<Emitter> spray = flames.Owner().Get<Emitter>()) {
            see(spray.Get(), flames.Owner(), FlamesBounds(*spray));
        }
    });
    // A part that has gone from the scene for a while is remembered as absent then.
    for (auto& [key, watch] : _watches) {
        if (!seen.contains(key)) watch.See(now, {});
    }
}

void Autopilot::Foretell(double now, Vec3 at, float speed, bool burning) {
    _blocks.clear();
    const float stride = speed * kStep;  // units run between two moments
    std::vector<Bounds> boxes;
    for (const auto& [key, watch] : _watches) {
        const Bounds& swept = watch.Swept();
        if (swept.min.y > kHeadroom || swept.max.y < 0) continue;
        // Only the moments at which the runner may be level with the part.
        const int first = std::max(1, static_cast<int>((swept.min.z - kHalfDepth - at.z) / stride));
        const int last =
            std::min(kSteps, static_cast<int>((swept.max.z + kHalfDepth - at.z) / stride) + 1);
        for (int step = first; step <= last; ++step) {
            boxes.clear();
            watch.At(now + step * kStep, boxes);
            const float z = at.z + step * stride;
            for (const Bounds& box : boxes) {
                if (box.IsEmpty() || box.min.y > kHeadroom || box.max.y < 0.05f) continue;
                if (box.max.z < z - kHalfDepth || box.min.z > z + kHalfDepth) continue;
                _blocks.push_back({step, box.min.x, box.max.x});
            }
        }
    }
    ForetellGates(at, stride, burning);
}

void Autopilot::ForetellGates(Vec3 at, float stride, bool burning) {
    // Where the runner has to go through something, every other lane is closed: a ramp's, which
    // it takes in the middle, for its spikes lie beyond; and while it burns, a water cooler's,
    // which it need only touch.
    struct Gate {
        Bounds box;
        float slack;  ///< how far beyond the box the runner's middle may pass
    };
    std::vector<Gate> gates;
    Scene& scene = _driver.GetScene();
    scene.ForEach<TrapRampData>([&](TrapRampData& ramp) {
        if (!ramp.bounceCollider || !ramp.bounceCollider->IsActive()) return;
        if (const Ref<Collider> bounce = ramp.bounceCollider->Get<Collider>()) {
            gates.push_back({bounce->WorldBounds(), 0});
        }
    });
    if (burning) {
        scene.ForEach<ClutterWaterCoolerData>([&](ClutterWaterCoolerData& cooler) {
            const Ref<Collider> body = cooler.Owner().GetBelow<Collider>();
            if (cooler.tankObject && body)
                gates.push_back({body->WorldBounds(), 2 * kHalfWidth - 0.3f});
        });
    }
    constexpr float kFar = 100;
    for (const auto& [box, slack] : gates) {
        const int first = std::max(1, static_cast<int>((box.min.z - at.z) / stride));
        const int last = std::min(kSteps, static_cast<int>((box.max.z - at.z) / stride) + 1);
        for (int step = first; step <= last; ++step) {
            _blocks.push_back({step, -kFar, box.min.x - slack});
            _blocks.push_back({step, box.max.x + slack, kFar});
        }
    }
}

float Autopilot::PlanCost(float x, float lane, int wait) const {
    // Where the runner is at each moment if it holds still for `wait` steps, then steers to the
    // lane just as `operator()` does.
    std::array<float, kSteps + 1> xs;
    xs[0] = x;
    for (int step = 1; step <= kSteps; ++step) {
        xs[step] = xs[step - 1] + (step > wait ? SidewaysSpeed(xs[step - 1], lane) * kStep : 0);
    }
    // A hit soon is worse than one later, which there is still time to steer round.
    float cost = 0;
    for (const Block& block : _blocks) {
        const float t = block.step * kStep;
        const float clear = std::max(block.minX - xs[block.step], xs[block.step] - block.maxX);
        if (clear < kHalfWidth) {
            cost += 10 / (0.1f + t);
        } else if (clear < kHalfWidth + kNearMiss) {
            cost += 0.3f / (0.3f + t);
        }
    }
    return cost;
}

}  // namespace klomb
