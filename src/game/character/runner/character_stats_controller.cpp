#include "game/character/runner/character_stats_controller.h"

#include "game/character/catalogue/character_loader.h"
#include "game/core/events.h"
#include "game/core/save_data_controller.h"

namespace klomb {

void CharacterStatsController::OnEnable() {
    using Self = CharacterStatsController;
    Listen(Events::CONTROL_STARTED, this, &Self::OnControlStarted);
    Listen(Events::WALK_BEGIN, this, &Self::OnWalkBegin);
    Listen(Events::WALK_END, this, &Self::OnWalkEnded);
    Listen(Events::SPRINT_BEGIN, this, &Self::OnSprintBegin);
    Listen(Events::SPRINT_END, this, &Self::OnSprintEnded);
    Listen(Events::JUMP, this, &Self::OnJump);
    Listen(Events::JUMP_LAND, this, &Self::OnJumpLand);
    Listen(Events::LUNGE, this, &Self::OnLunge);
    Listen(Events::EMPLOYEE_HIT, this, &Self::OnEmployeeKnockedOver);
    Listen(Events::PLAYER_KILLED, this, &Self::OnPlayerKilled);
    Listen(Events::ROUND_ENDED, this, &Self::OnRoundEnded);
    Listen(Events::SET_STARTING_FLOOR, this, &Self::OnSetStartingFloor);
    Listen(Events::ROUND_RESET, this, &Self::OnRoundReset);
}

void CharacterStatsController::CoffeeCollected() {
    ++_unsaved.coffees;
    ++_consecutiveCoffees;
}

int CharacterStatsController::GetTotalCoffees(bool isDaily) const {
    return _unsaved.coffees +
           (isDaily ? Store().GetDailyCoffees() : Store().GetTotalCoffeesCollected());
}

int CharacterStatsController::GetTotalJumps(bool isDaily) const {
    return _unsaved.jumps + (isDaily ? Store().GetDailyJumps() : Store().GetTotalJumps());
}

int CharacterStatsController::GetTotalLunges(bool isDaily) const {
    return _unsaved.lunges + (isDaily ? Store().GetDailyRolls() : Store().GetTotalLunges());
}

void CharacterStatsController::OnControlStarted() {
    _round = Time().now;
    _deathStatus = "alive";
}

void CharacterStatsController::OnSprintBegin() {
    _sprint = Time().now;
    _deathStatus = "coffee";
}

void CharacterStatsController::OnSprintEnded() {
    _unsaved.sprintTime += Close(_sprint);
    _consecutiveCoffees = 0;
    _deathStatus = "alive";
}

void CharacterStatsController::OnJump() {
    ++_unsaved.jumps;
    _air = Time().now;
    _deathStatus = "jump";
}

void CharacterStatsController::OnJumpLand() {
    _unsaved.airTime += Close(_air);
    _deathStatus = "alive";
}

void CharacterStatsController::OnEmployeeKnockedOver() {
    ++_unsaved.employeesKnocked;
    ++_roundEmployeesKnocked;
}

void CharacterStatsController::OnPlayerKilled() {
    _unsaved.roundTime = Close(_round);
    _isDead = true;
}

void CharacterStatsController::OnRoundEnded() {
    // A continued run ends twice; what has been saved is forgotten, so it never counts again.
    const Tally run = std::exchange(_unsaved, {});
    Store().SaveRoundStats(run.jumps, run.lunges, run.coffees, run.helmets, run.employeesKnocked,
                           run.roundTime, run.airTime, run.walkTime, run.sprintTime,
                           Characters(GetScene()).GetCurrentSkin());
}

void CharacterStatsController::OnRoundReset() {
    if (!_isContinuing) _roundEmployeesKnocked = 0;
    _unsaved = {};
    _walk = _sprint = _air = std::nullopt;
    _consecutiveCoffees = 0;
    _deathStatus = "alive";
    _isDead = false;
}

float CharacterStatsController::Close(Span& span) const {
    return Time().now - std::exchange(span, std::nullopt).value_or(Time().now);
}

}  // namespace klomb
