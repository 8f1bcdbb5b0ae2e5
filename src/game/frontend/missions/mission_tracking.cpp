// When missions are checked: the events that the controller hears, the calls of the rest of the
// game, and the two ticks.

#include "game/core/events.h"
#include "game/frontend/missions/mission_controller.h"
#include "game/frontend/missions/missions_ui.h"

namespace klomb {
namespace {

constexpr float kRoundTickSeconds = 1;  ///< between round ticks, after the first

}  // namespace

void MissionController::Subscribe() {
    using Self = MissionController;
    Listen(Events::LOAD_1_SCRIPTS, this, &Self::Load);
    Listen(Events::DAILY_MISSIONS_RESET, this, &Self::OnDailyMissionsReset);
    Listen(Events::AD_END, this, &Self::AdEndHook);
    Listen(Events::AWS_CONNECTION_STATUS, this, &Self::OnAWSConnectionStatus);
    Listen(Events::PLAYER_KILLED, this, &Self::OnPlayerKilled);
    Listen(Events::ROUND_ENDED, this, &Self::OnRoundEnded);
    Listen(Events::CHARACTER_UNLOCKED, this, &Self::OnSkinUnlocked);
    Listen(Events::HAT_UNLOCKED, this, &Self::OnHatUnlocked);
    Listen(Events::CONTROL_STARTED, this, &Self::OnControlStarted);
    Listen(Events::RANK_UP, this, &Self::OnRankUp);
    Listen(Events::NEW_FLOOR_STARTED, this, &Self::OnNewFloorStarted);
    Listen(Events::GEM_MISSION_ACCUM, this, &Self::OnAnyGemCollected);
    Listen(Events::TRAP_KILL_LOG, this, &Self::OnTrapKillLogged);
    Listen(Events::JUMP_LAND, this, &Self::OnJumpLand);
    Listen(Events::LUNGE_RESET, this, &Self::OnLungeReset);
    Listen(Events::MYSTERY_BOX_OPENED, this, &Self::OnMysteryBoxOpened);
    Listen(Events::GIF_SHARED, this, &Self::OnGifShare);
}

// A success needs nothing here: the load is completed by CloudMissionsPostload.
void MissionController::OnAWSConnectionStatus(bool succeeded) {
    if (!succeeded && missionsUI) missionsUI->Load(*this);
}

void MissionController::OnPlayerKilled() {
    CheckMissionGroup("onDeath");
    // From here until control starts again, no round tick runs a check.
    CancelCall("OnRoundTick");
}

void MissionController::OnRoundEnded() {
    CheckMissionGroup("onRoundEnded");
}

void MissionController::OnSkinUnlocked(const CharacterInstance&) {
    CheckMissionGroup("onSkinUnlocked");
    // The "mbCharacterUnlocked" trigger reads the flag during the check above, so it is cleared
    // only afterwards. Left set, it would also count for the next character unlocked by other
    // means.
    _charUnlockWasMB = false;
}

void MissionController::OnHatUnlocked(const HatInstance&) {
    CheckMissionGroup("onHatUnlocked");
    // Cleared after the check for the same reason as the character's flag.
    _hatUnlockWasMB = false;
}

void MissionController::OnControlStarted() {
    // Ends ticks still running from an earlier start, so that two series never overlap. With the
    // default wait, the new ones come 3, 4, 5 and so on seconds after control starts.
    CancelCall("OnRoundTick");
    CallEvery("OnRoundTick", roundTickWaitSeconds, kRoundTickSeconds);
}

void MissionController::OnRankUp() {
    CheckMissionGroup("onRankUp");
}

void MissionController::OnNewFloorStarted(int floor) {
    // Stored before the check because "floorReached" reads it: on reaching floor 7, a requirement
    // of "7" holds in this same call.
    _currentFloor = floor;
    CheckMissionGroup("onFloorReached");
}

// A period of its own, apart from "onRoundGem": a mission listed under only one of them is not
// checked by the other.
void MissionController::OnAnyGemCollected() {
    CheckMissionGroup("onAnyGem");
}

// The trap's name is not needed, since "deathTrap" names its own trap and reads the stored count.
// A kill must therefore be in the store before this event to count at this check.
void MissionController::OnTrapKillLogged(std::string_view) {
    CheckMissionGroup("onTrapKillLogged");
}

void MissionController::OnJumpLand() {
    CheckMissionGroup("onLand");
}

// Lunges and rolls are one thing to the missions: this checks the "onRoll" period, and the
// "rollCount" trigger reads the lunge totals.
void MissionController::OnLungeReset() {
    CheckMissionGroup("onRoll");
}

void MissionController::OnMysteryBoxOpened() {
    CheckMissionGroup("onMBOpened");
}

void MissionController::OnGifShare() {
    CheckMissionGroup("onGifShare");
}

void MissionController::OnRoundTick() {
    CheckMissionGroup("onRoundTick");
}

void MissionController::OnGameTick() {
    CheckMissionGroup("onGameTick");
}

void MissionController::OnRoundGemCollected() {
    CheckMissionGroup("onRoundGem");
}

void MissionController::OnCoffeeCollected() {
    CheckMissionGroup("onCoffee");
}

void MissionController::OnEmployeeKO() {
    CheckMissionGroup("onEmployeeKO");
}

void MissionController::OnContinue() {
    CheckMissionGroup("onContinue");
}

// Only the party runs a check at once. The other two mark the unlock that is about to be
// announced, so they must come before its event, whose handler checks the missions and clears the
// mark.
void MissionController::OnMiscTrigger(std::string_view trigger) {
    if (trigger == "OfficePartyCrashed") {
        CheckMissionGroup("onPartyCrash");
    } else if (trigger == "SetCharUnlockedMB") {
        _charUnlockWasMB = true;
    } else if (trigger == "SetHatUnlockedMB") {
        _hatUnlockWasMB = true;
    }
}

}  // namespace klomb
