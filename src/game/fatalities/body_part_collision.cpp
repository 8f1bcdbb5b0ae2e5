#include "game/fatalities/body_part_collision.h"

#include "game/core/events.h"
#include "game/core/game_controller.h"

namespace klomb {
namespace {

constexpr std::string_view kClutterTag = "LEVEL_clutter";

/// Clutter is hit as a whole, also where it stands in a door.
Object& HitObject(Object& touched) {
    Object& root = touched.Root();
    if (root.tag == kClutterTag) return root;
    if (root.tag == "Door") {
        for (Object* above = touched.Parent(); above; above = above->Parent()) {
            if (above->tag == kClutterTag) return *above;
        }
    }
    return touched;
}

}  // namespace

void BodyPartCollision::Describe(Schema<BodyPartCollision>& schema) {
    schema.Required("bodyPart", &BodyPartCollision::bodyPart);
}

void BodyPartCollision::OnCreate() {
    isFatal = bodyPart < BodyPartType::ArmRightUpper;
}

void BodyPartCollision::OnEnable() {
    Listen(Events::PLAYER_KILLED, this, &BodyPartCollision::SetIsKilled);
}

void BodyPartCollision::ProcessHit(Object& col) {
    using enum GameController::GameState;
    const auto state = Tuning().GetCurrentGameState();
    if (state != Game && state != Killed) return;
    if (col.tag == "LEVEL_pickup") return RegisterHit(col);
    if (_isKilled) {
        return;
    }
    if (&col.Root() != &Owner().Root()) RegisterHit(col);
}

void BodyPartCollision::RegisterHit(Object& col) {
    HitObject(col);
}

}  // namespace klomb
