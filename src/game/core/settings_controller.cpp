/*
 * Holds the player's settings in memory and moves them to and from the save store. The boot event
 * decides the direction: a first boot fills in the defaults and stores them, a later one reads
 * what is stored. The setters change memory alone, so a change lasts only once `SaveAllSettings`
 * has run.
 */
#include "game/core/settings_controller.h"

#include "game/core/events.h"
#include "game/core/save_data_controller.h"

namespace klomb {

void SettingsController::Describe(Schema<SettingsController>& schema) {
    schema.Field("defaultTiltSensitivity", &SettingsController::defaultTiltSensitivity);
    schema.Field("defaultTiltMode", &SettingsController::defaultTiltMode);
}

void SettingsController::Subscribe() {
    Listen(Events::DATA_LOADED_WITH_DATA, this, &SettingsController::LoadSettingsSavedData);
    Listen(Events::DATA_LOADED_FIRSTBOOT, this, &SettingsController::LoadSettingsFirstBoot);
}

void SettingsController::SaveAllSettings() {
    Store().SaveDataTiltSensitivity(_tiltSensitivity);
    // `LoadSavedSettings` compares with these same two codes, so change them in both places.
    Store().SaveDataTiltMode(_tiltMode == TiltMode::UpDown ? "UD" : "LR");
    // Stored as enabled but held as disabled, hence the negation here and again on loading.
    Store().SaveGoreEnabled(!_goreDisabled);
    Store().SaveBatterySaver(_batterySaver);
    // Fired last, so that listeners find all four values already stored.
    Events::SETTINGS_SAVED.FireEvent();
}

void SettingsController::LoadSavedSettings() {
    _tiltSensitivity = Store().GetDataTiltSensitivity();
    // At most one of these two calls assigns. A stored text that is neither code leaves the mode
    // as it was.
    SetTiltModeLR(Store().GetDataTiltMode() == "LR");
    SetTiltModeUD(Store().GetDataTiltMode() == "UD");
    _batterySaver = Store().GetBatterySaverEnabled();
    _goreDisabled = !Store().GetGoreEnabled();
}

void SettingsController::SetToDefaultValues() {
    _tiltSensitivity = defaultTiltSensitivity;
    _tiltMode = defaultTiltMode;
    _goreDisabled = false;
    _batterySaver = false;
}

void SettingsController::SetTiltModeLR(bool chosen) {
    if (chosen) _tiltMode = TiltMode::LeftRight;
}

void SettingsController::SetTiltModeUD(bool chosen) {
    if (chosen) _tiltMode = TiltMode::UpDown;
}

void SettingsController::LoadSettingsFirstBoot() {
    // Must come before saving, which would otherwise store the members' initial values, such as a
    // sensitivity of 0 instead of 40.
    SetToDefaultValues();
    SaveAllSettings();
}

}  // namespace klomb
