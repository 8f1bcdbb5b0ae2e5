/*
 * Counts the runner's deeds from game events and hands them to the store at the end of each round.
 * Begin events open a time span, and the matching end events close it and add its length to a
 * total. The death fixes the round's time, so it has to come before the round's end for that time
 * to be saved. What has been saved is remembered in a second set of counts, so later saves and the
 * totals work with the difference. The reset comes after the save, as it clears the counts unless
 * the run is being continued.
 */
#include "game/character/runner/character_stats_controller.h"

#include "game/character/catalogue/character_loader.h"
#include "game/core/events.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "game/frontend/missions/mission_controller.h"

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

void CharacterStatsController::Start() {
    // OnRoundEnded reads the current skin through this reference, so it must be found before a
    // round ends.
    _skinSelector = GetScene().Find<CharacterLoader>(objects::kCharacterLoader);
}

void CharacterStatsController::OnEmployeeKnockedOver() {
    ++_roundEmployeesKnocked;
    if (const Ref<MissionController> missions = Missions(GetScene())) missions->OnEmployeeKO();
}

void CharacterStatsController::CoffeeCollected() {
    // This count lasts for the whole run, while the consecutive one falls back to 0 when a sprint
    // ends or the round resets.
    ++_roundCoffees;
    ++_consecutiveCoffees;
}

int CharacterStatsController::GetTotalCoffees(bool isDaily) const {
    // The store already holds the saved part, so that part is taken off the run's count. With 10
    // coffees in the run, 7 of them saved, and 100 in the store, the result is 10 - 7 + 100 = 103.
    return _roundCoffees - _saved.coffees +
           (isDaily ? Store().GetDailyCoffees() : Store().GetTotalCoffeesCollected());
}

int CharacterStatsController::GetTotalJumps(bool isDaily) const {
    return _roundJumps - _saved.jumps +
           (isDaily ? Store().GetDailyJumps() : Store().GetTotalJumps());
}

int CharacterStatsController::GetTotalLunges(bool isDaily) const {
    return _roundLunges - _saved.lunges +
           (isDaily ? Store().GetDailyRolls() : Store().GetTotalLunges());
}

void CharacterStatsController::OnControlStarted() {
    _roundStartTIME = Time().now;
    _deathStatus = "alive";
}

void CharacterStatsController::OnSprintBegin() {
    _sprintStartTIME = Time().now;
    _deathStatus = "coffee";
}

void CharacterStatsController::OnSprintEnded() {
    // Close empties the span, so a second end event without a new begin adds 0.
    _roundTimeSprinting += Close(_sprintStartTIME);
    _consecutiveCoffees = 0;
    _deathStatus = "alive";
}

void CharacterStatsController::OnJump() {
    ++_roundJumps;
    // A further jump before the landing moves the start, so only the time since the last jump
    // counts as airtime.
    _airStartTIME = Time().now;
    _deathStatus = "jump";
}

// A landing off a ramp follows no jump, and adds no time in the air.
void CharacterStatsController::OnJumpLand() {
    _roundTimeAirtime += Close(_airStartTIME);
    _deathStatus = "alive";
}

void CharacterStatsController::OnPlayerKilled() {
    // Assigned and not added, since it covers only the stretch since control last began.
    _roundTime = Close(_roundStartTIME);
    _isDead = true;
}

// A continued run ends twice; each time only what is new since the last save goes in.
void CharacterStatsController::OnRoundEnded() {
    const Saved now{_roundJumps,       _roundLunges,           _roundCoffees,
                    _roundHelmets,     _roundEmployeesKnocked, _roundTimeAirtime,
                    _roundTimeWalking, _roundTimeSprinting};
    // If the first part ends with 3 jumps and the continued one with 5, the saves are 3 and then
    // 2. The round time goes in whole because it already covers one part only.
    Store().SaveRoundStats(now.jumps - _saved.jumps, now.lunges - _saved.lunges,
                           now.coffees - _saved.coffees, now.helmets - _saved.helmets,
                           now.employeesKnocked - _saved.employeesKnocked, _roundTime,
                           now.airtime - _saved.airtime, now.walking - _saved.walking,
                           now.sprinting - _saved.sprinting, _skinSelector->GetCurrentSkin());
    _saved = now;
    // Cleared so that another round end without a new death does not save the same time again.
    _roundTime = 0;
}

// A sprint, a jump or a sneak never outlives its runner, nor does the death.
void CharacterStatsController::OnRoundReset() {
    // The counts and the saved copy must be kept or cleared together: clearing only the counts
    // after 3 saved jumps would make the next difference start from -3.
    if (!_isContinuing) {
        _roundJumps = _roundLunges = _roundCoffees = _roundHelmets = _roundEmployeesKnocked = 0;
        _roundTimeSprinting = _roundTimeAirtime = _roundTimeWalking = 0;
        _saved = {};
    }
    _roundTime = 0;
    _consecutiveCoffees = 0;
    // With the spans emptied, an end event that comes after the reset adds 0 and not the time
    // since before it.
    _walkStartTIME = _sprintStartTIME = _airStartTIME = std::nullopt;
    _deathStatus = "alive";
    _isDead = false;
}

float CharacterStatsController::Close(Span& span) const {
    // Reads the start and empties the span in one step: begun at 12 and closed at 15.5 it gives
    // 3.5, and closed again it gives 0.
    return Time().now - std::exchange(span, std::nullopt).value_or(Time().now);
}

}  // namespace klomb
