#pragma once

#include "engine/scene/component.h"

namespace klomb {

class Text;

inline constexpr std::string_view kOrthoAngle = "orthoAngle";
inline constexpr std::string_view kBehindTheBack = "behindTheBack";
inline constexpr std::string_view kAboveTheBack = "aboveTheBack";
inline constexpr std::string_view kFirstPerson = "firstPerson";

/// Four ways to frame the runner, to be compared with toggles.
class ProfilesControllers final : public Component {
public:
    Ref<Object> cameraTrans;
    Ref<Text> camProfileDescriptionText;

    static void Describe(Schema<ProfilesControllers>& schema);

    /// Anything but the four names above does nothing.
    void SwitchCameraProfile(std::string_view profID);
    /// All profiles steer alike.
    void SwitchControlProfile(std::string_view /*profID*/) {}

    void CamOAToggled(bool on);
    void CamBTBToggled(bool on);
    void CamATBToggled(bool on);
    void CamFPToggled(bool on);

private:
    struct Profile {
        std::string_view id;
        bool orthographic = false;
        float nearClip = 0.01f;
        Vec3 position = kZero;
        Vec3 rotation = kZero;
        float lens = 0;  ///< the orthographic size, or the field of view
        std::string description;
    };

    std::array<Profile, 4> _profiles{
        {{kOrthoAngle, true, -10}, {kBehindTheBack}, {kAboveTheBack}, {kFirstPerson}}};
};

/// Buttons for trying the profiles of the `ProfilesControllers` beside it.
class ProfilesEditor final : public Component {
public:
    static void Describe(Schema<ProfilesEditor>& schema);

    void TestOrthoAngleCam() { Test(kOrthoAngle); }
    void TestBTBCam() { Test(kBehindTheBack); }
    void TestATBCam() { Test(kAboveTheBack); }
    void TestFPCam() { Test(kFirstPerson); }

private:
    void Test(std::string_view id) { Owner().Get<ProfilesControllers>()->SwitchCameraProfile(id); }
};

/// Shows one camera of a list after another.
class CamCycle final : public Component {
public:
    std::vector<Ref<Object>> cameras;

    static void Describe(Schema<CamCycle>& schema);

    void CycleCam();

private:
    size_t _currentCamIndex = 0;
};

}  // namespace klomb
