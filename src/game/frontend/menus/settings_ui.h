#pragma once

#include "engine/scene/component.h"

namespace klomb {

class AudioPlayer;
class Slider;
class Text;

/// The settings screen. The sliders are stored when the screen is closed through `SaveSettings`;
/// every other control stores at once.
class SettingsUI final : public Component {
public:
    Ref<Slider> tiltSensitivitySlider;
    Ref<Slider> musicVolSlider;
    Ref<Slider> SEVolSlider;
    Ref<Text> tiltSensitivityNum;
    Ref<Text> musicVolNum;
    Ref<Text> SEVolNum;
    Ref<Text> disableGoreStatus;
    Ref<Text> batterySaverStatus;
    Ref<Text> versionNumText;
    Color onColor;
    Color offColor;
    Ref<Object> tiltActiveLabel;
    Ref<Object> joystickActiveLabel;
    Ref<Object> tiltSensPanel;
    Ref<Object> jsSidePanel;
    Ref<Object> jsSideLeftActiveLabel;
    Ref<Object> jsSideRightActiveLabel;
    Ref<Object> dataPanelObj;  ///< hidden on phones
    Ref<AudioPlayer> audioPlayer;

    static void Describe(Schema<SettingsUI>& schema);
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void SaveSettings();
    /// Volumes are 0..100; the mixer follows at once.
    void MusicVolumeChanged(float volume);
    void SEVolumeChanged(float volume);
    /// 0 tilt, 1 stick.
    void InputModeSelected(int mode);
    /// 0 right, 1 left.
    void JSSideSelected(int side);
    void ToggleDisableGore();
    void ToggleBatterySaver();
    /// Only http and https pages open; anything else is refused and logged.
    bool OpenExternalSite(std::string_view site);

    /// `s` carried from the range a1..a2 to b1..b2.
    static float Map(float s, float a1, float a2, float b1, float b2);

private:
    void ShowLabels();
    void ShowStatus(Text& status, bool on);
    bool _open = false;  ///< set up and shown: a volume change pings
};

}  // namespace klomb
