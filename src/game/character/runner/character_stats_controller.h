#pragma once

#include "engine/scene/component.h"

namespace klomb {

/// Counts what the runner does in a run, and adds it to the saved totals when the round ends.
class CharacterStatsController final : public Component {
public:
    void OnEnable() override;

    void CoffeeCollected();
    void HelmetCollected() { ++_unsaved.helmets; }

    // Saved and not yet saved together, for today or for all time.
    int GetTotalCoffees(bool isDaily) const;
    int GetTotalJumps(bool isDaily) const;
    int GetTotalLunges(bool isDaily) const;

    int GetConsecutiveCoffees() const { return _consecutiveCoffees; }
    /// Of the whole run, across a continue.
    int GetRoundEmployeeKOs() const { return _roundEmployeesKnocked; }
    /// "coffee" in a sprint, "jump" in the air after a jump, else "alive". A death keeps it.
    std::string_view GetDeathStatus() const { return _deathStatus; }
    bool GetIsDead() const { return _isDead; }

private:
    /// Times are seconds of game time.
    struct Tally {
        int jumps = 0;
        int lunges = 0;
        int coffees = 0;
        int helmets = 0;
        int employeesKnocked = 0;
        float roundTime = 0;
        float airTime = 0;
        float walkTime = 0;
        float sprintTime = 0;
    };
    /// When something still going on began.
    using Span = std::optional<double>;

    void OnControlStarted();
    void OnWalkBegin() { _walk = Time().now; }
    void OnWalkEnded() { _unsaved.walkTime += Close(_walk); }
    void OnSprintBegin();
    void OnSprintEnded();
    void OnJump();
    void OnJumpLand();
    void OnLunge() { ++_unsaved.lunges; }
    void OnEmployeeKnockedOver();
    void OnPlayerKilled();
    void OnRoundEnded();
    void OnSetStartingFloor(int floor) { _isContinuing = floor != 1; }
    void OnRoundReset();

    /// Ends a span and returns its length; 0 if it never began.
    float Close(Span& span) const;

    Tally _unsaved;
    Span _round;
    Span _walk;
    Span _sprint;
    Span _air;
    int _roundEmployeesKnocked = 0;
    int _consecutiveCoffees = 0;
    std::string_view _deathStatus = "alive";
    bool _isDead = false;
    bool _isContinuing = false;
};

}  // namespace klomb
