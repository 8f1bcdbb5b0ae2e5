/*
 * Switches one camera between four stored framings, and separately cycles through a list of camera
 * objects. Content fills the profiles through the properties that `Describe` builds from a name
 * table; the toggles and the test buttons then all lead to `SwitchCameraProfile`, which copies a
 * profile to the camera and its description to the text. `CamCycle` shares no state with the
 * profiles.
 */
#include "game/character/prototypes/camera_profiles.h"

#include "engine/graphics/camera.h"
#include "engine/ui/text.h"

namespace klomb {
namespace {

/// What content calls the fields of each profile.
struct FieldNames {
    std::string_view position, rotation, lens, nearClip, description;
};

// Row i fills `_profiles[i]`, so the rows must keep the order of that array: orthoAngle,
// behindTheBack, aboveTheBack, firstPerson.
constexpr std::array<FieldNames, 4> kFieldNames{{
    {"oa_camPos", "oa_camRotation", "oa_orthoSize", "oa_nearClip", "oaCameraDesc"},
    {"btb_camPos", "btb_camRotation", "btb_fov", "btb_nearClip", "btbCameraDesc"},
    {"atb_camPos", "atb_camRotation", "atb_fov", "atb_nearClip", "atbCameraDesc"},
    {"fp_camPos", "fp_camRotation", "fp_fov", "fp_nearClip", "fpCameraDesc"},
}};

}  // namespace

void ProfilesControllers::Describe(Schema<ProfilesControllers>& schema) {
    for (size_t i = 0; i < kFieldNames.size(); ++i) {
        // Binds a content name to one member of profile i: at i = 1, "btb_fov" reads and writes
        // `_profiles[1].lens`. The inner lambdas copy `i` and `member`, because they are used
        // after this loop has ended.
        const auto field = [&]<class Value>(std::string_view name, Value Profile::*member) {
            schema.Property(
                name, [=](ProfilesControllers& self) { return self._profiles[i].*member; },
                [=](ProfilesControllers& self, Value value) { self._profiles[i].*member = value; });
        };
        field(kFieldNames[i].position, &Profile::position);
        field(kFieldNames[i].rotation, &Profile::rotation);
        field(kFieldNames[i].lens, &Profile::lens);
        field(kFieldNames[i].nearClip, &Profile::nearClip);
        field(kFieldNames[i].description, &Profile::description);
    }
    schema.Required("cameraTrans", &ProfilesControllers::cameraTrans);
    schema.Required("camProfileDescriptionText", &ProfilesControllers::camProfileDescriptionText);
    schema.Method("SwitchCameraProfile", &ProfilesControllers::SwitchCameraProfile);
    schema.Method("SwitchControlProfile", &ProfilesControllers::SwitchControlProfile);
    schema.Method("CamOAToggled", &ProfilesControllers::CamOAToggled);
    schema.Method("CamBTBToggled", &ProfilesControllers::CamBTBToggled);
    schema.Method("CamATBToggled", &ProfilesControllers::CamATBToggled);
    schema.Method("CamFPToggled", &ProfilesControllers::CamFPToggled);
}

void ProfilesControllers::SwitchCameraProfile(std::string_view profID) {
    const auto profile = std::ranges::find(_profiles, profID, &Profile::id);
    if (profile == _profiles.end()) return;

    cameraTrans->SetPosition(profile->position);
    cameraTrans->SetLocalEulerAngles(profile->rotation);
    Camera& camera = *cameraTrans->Get<Camera>();
    // The projection decides where `lens` goes: to `size` for orthoAngle, to `fieldOfView` for the
    // other three. The field not chosen keeps its old value.
    camera.orthographic = profile->orthographic;
    (profile->orthographic ? camera.size : camera.fieldOfView) = profile->lens;
    // A perspective camera needs a near plane above zero; an orthographic one can take a negative
    // one, such as the -10 that orthoAngle starts with.
    camera.near = profile->nearClip;
    camProfileDescriptionText->text = profile->description;
}

// Switching a toggle off is ignored, so it cannot undo the profile that another toggle has just
// chosen.
void ProfilesControllers::CamOAToggled(bool on) {
    if (on) SwitchCameraProfile(kOrthoAngle);
}

void ProfilesControllers::CamBTBToggled(bool on) {
    if (on) SwitchCameraProfile(kBehindTheBack);
}

void ProfilesControllers::CamATBToggled(bool on) {
    if (on) SwitchCameraProfile(kAboveTheBack);
}

void ProfilesControllers::CamFPToggled(bool on) {
    if (on) SwitchCameraProfile(kFirstPerson);
}

void ProfilesEditor::Describe(Schema<ProfilesEditor>& schema) {
    schema.Method("TestOrthoAngleCam", &ProfilesEditor::TestOrthoAngleCam);
    schema.Method("TestBTBCam", &ProfilesEditor::TestBTBCam);
    schema.Method("TestATBCam", &ProfilesEditor::TestATBCam);
    schema.Method("TestFPCam", &ProfilesEditor::TestFPCam);
}

void CamCycle::Describe(Schema<CamCycle>& schema) {
    schema.Required("cameras", &CamCycle::cameras);
    schema.Method("CycleCam", &CamCycle::CycleCam);
}

void CamCycle::CycleCam() {
    // The remainder below would divide by zero for an empty list.
    if (cameras.empty()) return;
    // Wraps around: three cameras go 0, 1, 2, 0. The index starts at 0, so the first call shows
    // the second camera if there is one.
    _currentCamIndex = (_currentCamIndex + 1) % cameras.size();
    // Switching all of them off first leaves just the chosen one on, whichever were on before.
    for (const Ref<Object>& camera : cameras) camera->SetActive(false);
    cameras[_currentCamIndex]->SetActive(true);
}

}  // namespace klomb
