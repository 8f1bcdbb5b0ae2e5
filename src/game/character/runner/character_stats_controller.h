#pragma once

#include "engine/scene/component.h"

namespace klomb {

class CharacterLoader;

/// Counts what the runner does in a run, and adds it to the saved totals when the round ends.
/// A continued run is one run: its counts go on, and each part of it is saved once.
class CharacterStatsController final : public Component {
public:
    void OnEnable() override;
    void Start() override;

    void CoffeeCollected();
    void HelmetCollected() { ++_roundHelmets; }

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
    /// When a span that is still going on began, in seconds of game time.
    using Span = std::optional<double>;
    /// What a part of the run before a continue has already put in the store.
    struct Saved {
        int jumps = 0;
        int lunges = 0;
        int coffees = 0;
        int helmets = 0;
        int employeesKnocked = 0;
        float airtime = 0;
        float walking = 0;
        float sprinting = 0;
    };

    void OnControlStarted();
    void OnWalkBegin() { _walkStartTIME = Time().now; }
    void OnWalkEnded() { _roundTimeWalking += Close(_walkStartTIME); }
    void OnSprintBegin();
    void OnSprintEnded();
    void OnJump();
    void OnJumpLand();
    void OnLunge() { ++_roundLunges; }
    void OnEmployeeKnockedOver();
    void OnPlayerKilled();
    void OnRoundEnded();
    void OnSetStartingFloor(int floor) { _isContinuing = floor != 1; }
    void OnRoundReset();

    /// Ends a span and returns its length; 0 if it never began.
    float Close(Span& span) const;

    // The run's block, which a new round clears. Times are seconds of game time.
    int _roundJumps = 0;
    int _roundLunges = 0;
    int _roundCoffees = 0;
    int _roundHelmets = 0;
    int _roundEmployeesKnocked = 0;
    float _roundTime = 0;  ///< from control to the death, of the part since the last continue
    float _roundTimeSprinting = 0;
    float _roundTimeAirtime = 0;
    float _roundTimeWalking = 0;
    int _consecutiveCoffees = 0;  ///< since the current sprint began

    Span _roundStartTIME;
    Span _walkStartTIME;
    Span _sprintStartTIME;
    Span _airStartTIME;
    Ref<CharacterLoader> _skinSelector;
    std::string_view _deathStatus = "alive";
    bool _isDead = false;
    bool _isContinuing = false;  ///< the next round continues this one
    Saved _saved;
};

}  // namespace klomb
