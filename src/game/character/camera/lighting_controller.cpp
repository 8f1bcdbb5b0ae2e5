/*
 * Applies one lighting preset at a time by setting the ambient colour, the cameras' backgrounds
 * and the lights. `Start` records the scene's own colours, which `MainLighting` later restores, so
 * it must run first. `_lighting` remembers the current preset, and `Enter` lets the callers that
 * use it skip a repeated request. The gift fades change only ambient and background and leave
 * `_lighting` as it is.
 */
#include "game/character/camera/lighting_controller.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"

namespace klomb {

void LightingController::Describe(Schema<LightingController>& schema) {
    using Self = LightingController;
    schema.Required("lightMain", &Self::lightMain);
    schema.Required("lightCharacterSelect", &Self::lightCharacterSelect);
    schema.Required("lightFill", &Self::lightFill);
    schema.Required("lightGift", &Self::lightGift);
    schema.Field("colorAmbientLightSelected", &Self::colorAmbientLightSelected);
    schema.Field("colorAmbientLightLow", &Self::colorAmbientLightLow);
    schema.Field("colorCommonAmbient", &Self::colorCommonAmbient);
    schema.Field("colorRareAmbient", &Self::colorRareAmbient);
    schema.Field("colorLegendaryAmbient", &Self::colorLegendaryAmbient);
    schema.Required("mainCameras", &Self::mainCameras);
    schema.Method("MainLighting", &Self::MainLighting);
}

void LightingController::Start() {
    _defaultAmbientLightColor = Owner().GetBelow<AmbientLight>()->color;
    // `at(0)` throws on an empty list, so at least one camera must be assigned.
    _defaultCameraBGColor = mainCameras.at(0)->background;
}

void LightingController::MainLighting() {
    // `_lighting` begins as `Main`, so a call with no other preset before it changes nothing.
    if (!Enter(CurrentLighting::Main)) return;
    SetAmbient(_defaultAmbientLightColor, _defaultCameraBGColor);
    lightMain->SetEnabled(true);
    for (const Ref<Light>& light : {lightCharacterSelect, lightGift, lightFill}) {
        light->SetEnabled(false);
    }
}

void LightingController::CharacterSelectLightingUnlocked() {
    if (Enter(CurrentLighting::SkinUnlocked)) LightCharacter(colorAmbientLightSelected, true);
}

void LightingController::CharacterSelectLightingLocked() {
    if (Enter(CurrentLighting::SkinLocked)) LightCharacter(colorAmbientLightLow, false);
}

void LightingController::GiftDropLighting() {
    // Set without `Enter`, so a repeated call applies the preset again and darkens a room that a
    // finished fade has lit.
    _lighting = CurrentLighting::GiftDrop;
    SetAmbient(colorAmbientLightLow, colorAmbientLightLow);
    lightMain->SetEnabled(false);
    lightGift->SetEnabled(true);
    lightFill->SetEnabled(false);
    // Dimmed, not disabled; `LightCharacter` sets the intensity again.
    lightCharacterSelect->intensity = 0;
}

void LightingController::LightCharacter(Color ambient, bool lit) {
    SetAmbient(ambient, ambient);
    lightMain->SetEnabled(false);
    lightCharacterSelect->SetEnabled(true);
    lightCharacterSelect->intensity = lit ? 5 : 0;
    lightFill->SetEnabled(lit);
}

void LightingController::SetAmbient(Color ambient, Color background) {
    Owner().GetBelow<AmbientLight>()->color = ambient;
    for (const Ref<Camera>& camera : mainCameras) camera->background = background;
}

Sequence LightingController::FadeAmbient(Color end, float realSeconds) {
    for (float elapsed = 0; elapsed < realSeconds; elapsed += Time().realDelta) {
        // Starts from the colour that `GiftDropLighting` sets, so the room does not jump. A fade
        // of 0.6 seconds is half way at 0.3.
        const Color color = Lerp(colorAmbientLightLow, end, elapsed / realSeconds);
        SetAmbient(color, color);
        co_await NextFrame();
    }
}

}  // namespace klomb
