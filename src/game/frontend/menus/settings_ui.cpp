/*
 * Fills the settings screen from the store when it opens, and sends the player's changes back to
 * the store and the mixer. Slider values are heard at once but stored only by SaveSettings, while
 * modes and toggles are stored as they are picked. The _open flag separates the two phases, so
 * that filling in the sliders does not sound like the player moving them.
 */
#include "game/frontend/menus/settings_ui.h"

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/audio_player.h"
#include "game/core/events.h"
#include "game/core/save_data_controller.h"
#include "game/core/sounds.h"
#include "platform/device.h"

namespace klomb {

void SettingsUI::Describe(Schema<SettingsUI>& schema) {
    schema.Required("tiltSensitivitySlider", &SettingsUI::tiltSensitivitySlider);
    schema.Required("musicVolSlider", &SettingsUI::musicVolSlider);
    schema.Required("SEVolSlider", &SettingsUI::SEVolSlider);
    schema.Required("tiltSensitivityNum", &SettingsUI::tiltSensitivityNum);
    schema.Required("musicVolNum", &SettingsUI::musicVolNum);
    schema.Required("SEVolNum", &SettingsUI::SEVolNum);
    schema.Required("disableGoreStatus", &SettingsUI::disableGoreStatus);
    schema.Required("batterySaverStatus", &SettingsUI::batterySaverStatus);
    schema.Required("versionNumText", &SettingsUI::versionNumText);
    schema.Field("onColor", &SettingsUI::onColor);
    schema.Field("offColor", &SettingsUI::offColor);
    schema.Required("tiltActiveLabel", &SettingsUI::tiltActiveLabel);
    schema.Required("joystickActiveLabel", &SettingsUI::joystickActiveLabel);
    schema.Required("tiltSensPanel", &SettingsUI::tiltSensPanel);
    schema.Required("jsSidePanel", &SettingsUI::jsSidePanel);
    schema.Required("jsSideLeftActiveLabel", &SettingsUI::jsSideLeftActiveLabel);
    schema.Required("jsSideRightActiveLabel", &SettingsUI::jsSideRightActiveLabel);
    // The one object that may be left out, which is why it is checked before use.
    schema.Field("dataPanelObj", &SettingsUI::dataPanelObj);
    schema.Required("audioPlayer", &SettingsUI::audioPlayer);
    schema.Method("SaveSettings", &SettingsUI::SaveSettings);
    schema.Method("MusicVolumeChanged", &SettingsUI::MusicVolumeChanged);
    schema.Method("SEVolumeChanged", &SettingsUI::SEVolumeChanged);
    schema.Method("InputModeSelected", &SettingsUI::InputModeSelected);
    schema.Method("JSSideSelected", &SettingsUI::JSSideSelected);
    schema.Method("ToggleDisableGore", &SettingsUI::ToggleDisableGore);
    schema.Method("ToggleBatterySaver", &SettingsUI::ToggleBatterySaver);
    schema.Method("OpenExternalSite", &SettingsUI::OpenExternalSite);
}

// Carries s linearly from the range a1..a2 to b1..b2: 0.75 in 0.5..1.5 becomes 25 in 0..100. The
// ends a1 and a2 must differ, since their distance is the divisor.
float SettingsUI::Map(float s, float a1, float a2, float b1, float b2) {
    return (s - a1) * (b2 - b1) / (a2 - a1) + b1;
}

void SettingsUI::OnEnable() {
    // Held false until everything below is filled in, because SEVolumeChanged pings only while it
    // is true.
    _open = false;
    versionNumText->text = fmt::format("v.  {}", Device::AppVersion());
    // Setting a slider reports the change: the mixer hears the stored volume again, without a ping.
    tiltSensitivitySlider->SetValue(Store().GetDataTiltSensitivity());
    musicVolSlider->SetValue(Store().GetMusicVolume());
    SEVolSlider->SetValue(Store().GetSEVolume());
    ShowLabels();
    // Passing the stored choice through the handler sets up the labels and panels. It equals the
    // value already in the store, so no button sound is played.
    InputModeSelected(Store().GetCurrentControlMode());
    JSSideSelected(Store().GetCurrentJoystickSide());
    // The label tells whether gore is disabled, so the stored value is turned round.
    ShowStatus(*disableGoreStatus, !Store().GetGoreEnabled());
    ShowStatus(*batterySaverStatus, Store().GetBatterySaverEnabled());
    if (dataPanelObj) dataPanelObj->SetActive(Service<Device>().platform != PlatformKind::Android);
    _open = true;
}

void SettingsUI::Update() {
    // Read from the sliders each frame, so the numbers follow a drag without a handler for it.
    ShowLabels();
}

void SettingsUI::OnDisable() {
    _open = false;
}

void SettingsUI::ShowLabels() {
    const Slider& tilt = *tiltSensitivitySlider;
    // A slider whose ends are equal would make Map divide by zero, so it shows 0.
    const float percent = tilt.maxValue == tilt.minValue
                              ? 0
                              : Map(tilt.Value(), tilt.minValue, tilt.maxValue, 0, 100);
    tiltSensitivityNum->text = fmt::format("{:.0f}", percent);
    // The volumes are shown as the sliders hold them; only the tilt is turned into a percentage.
    musicVolNum->text = fmt::format("{:.0f}", musicVolSlider->Value());
    SEVolNum->text = fmt::format("{:.0f}", SEVolSlider->Value());
}

void SettingsUI::ShowStatus(Text& status, bool on) {
    status.text = on ? "ON" : "OFF";
    status.color = on ? onColor : offColor;
}

void SettingsUI::SaveSettings() {
    Store().SaveDataTiltSensitivity(tiltSensitivitySlider->Value());
    Store().SaveMusicVolume(musicVolSlider->Value());
    Store().SaveSEVolume(SEVolSlider->Value());
    // Fired after the three saves, so a listener that reads the store finds the new values.
    Events::SETTINGS_SAVED.FireEvent();
}

void SettingsUI::MusicVolumeChanged(float volume) {
    audioPlayer->MusicVolumeChanged(volume);
}

void SettingsUI::SEVolumeChanged(float volume) {
    if (_open) PlaySound("soundEffectsSliderPing");
    audioPlayer->SEVolumeChanged(volume);
}

void SettingsUI::InputModeSelected(int mode) {
    // Read before the save; afterwards the old mode would be gone and the comparison at the end
    // could not see a change.
    const int before = Store().GetCurrentControlMode();
    Store().SaveInputMode(mode);
    // A mode that is neither tilt nor stick is still saved, but leaves the labels and panels as
    // they were.
    if (mode == SaveDataController::kTiltControl || mode == SaveDataController::kStickControl) {
        const bool stick = mode == SaveDataController::kStickControl;
        joystickActiveLabel->SetActive(stick);
        jsSidePanel->SetActive(stick);
        tiltActiveLabel->SetActive(!stick);
        tiltSensPanel->SetActive(!stick);
    }
    if (mode != before) PlaySound("button");
}

void SettingsUI::JSSideSelected(int side) {
    const int before = Store().GetCurrentJoystickSide();
    Store().SaveJoystickSide(side);
    // The labels are set separately, so a side that is neither left nor right switches both off.
    jsSideLeftActiveLabel->SetActive(side == SaveDataController::kStickLeft);
    jsSideRightActiveLabel->SetActive(side == SaveDataController::kStickRight);
    if (side != before) PlaySound("button");
}

void SettingsUI::ToggleDisableGore() {
    PlaySound("button");
    const bool wasEnabled = Store().GetGoreEnabled();
    Store().SaveGoreEnabled(!wasEnabled);
    // The old gore value is the new "disabled" status. With gore on before, false is stored, the
    // label reads ON and the event carries false.
    ShowStatus(*disableGoreStatus, wasEnabled);
    Events::GORE_SWITCHED.FireEvent(!wasEnabled);
}

void SettingsUI::ToggleBatterySaver() {
    PlaySound("button");
    const bool wasOn = Store().GetBatterySaverEnabled();
    Store().SaveBatterySaver(!wasOn);
    // This label follows the setting itself, so it takes the new value without the reversal used
    // for gore.
    ShowStatus(*batterySaverStatus, !wasOn);
}

bool SettingsUI::OpenExternalSite(std::string_view site) {
    // The device's answer is passed on to the caller.
    return Service<Device>().OpenPage(site);
}

}  // namespace klomb
