/*
 * Adds the camera components to the registry, among them `EnableCameraDepthInForward`, which is
 * defined in the header of the highlights effect.
 */
#include "game/character/camera/camera_controller.h"
#include "game/character/camera/camera_shake.h"
#include "game/character/camera/highlights_post_effect.h"
#include "game/character/camera/lighting_controller.h"
#include "game/character/camera/matrix_blender.h"
#include "game/game.h"

namespace klomb {

void RegisterCamera(Registry& types) {
    types.Add<CameraController, CameraShake, EnableCameraDepthInForward, HighlightsPostEffect,
              LightingController, MatrixBlender>();
}

}  // namespace klomb
