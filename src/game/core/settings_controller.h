#pragma once

#include "game/core/boot_controller.h"

namespace klomb {

/// The settings as they are at boot: defaults, which the first boot stores, or the stored values.
class SettingsController final : public BootController {
public:
    enum class TiltMode { LeftRight, UpDown };

    float defaultTiltSensitivity = 40;
    TiltMode defaultTiltMode = TiltMode::LeftRight;

    static void Describe(Schema<SettingsController>& schema);
    void Subscribe() override;

    void SaveAllSettings();
    void LoadSavedSettings();
    /// Without storing them.
    void SetToDefaultValues();

    float GetTiltSensitivity() const { return _tiltSensitivity; }
    TiltMode GetTiltMode() const { return _tiltMode; }
    bool GetGoreDisabled() const { return _goreDisabled; }
    bool GetBatterySaver() const { return _batterySaver; }
    void SetTiltSensitivity(float sensitivity) { _tiltSensitivity = sensitivity; }
    void SetGoreDisabled(bool disabled) { _goreDisabled = disabled; }
    void SetBatterySaver(bool on) { _batterySaver = on; }
    /// These two suit a pair of toggles: false changes nothing.
    void SetTiltModeLR(bool chosen);
    void SetTiltModeUD(bool chosen);

private:
    void LoadSettingsSavedData() { LoadSavedSettings(); }
    void LoadSettingsFirstBoot();

    float _tiltSensitivity = 0;
    TiltMode _tiltMode = TiltMode::LeftRight;
    bool _goreDisabled = true;
    bool _batterySaver = false;
};

}  // namespace klomb
