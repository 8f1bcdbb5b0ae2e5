#pragma once

#include "game/core/boot_controller.h"
#include "game/model/enums.h"

namespace klomb {

class Camera;

/// Sits on a third camera, which stands in while the view opens from the flat run camera into
/// perspective, or closes again.
class MatrixBlender final : public BootController {
public:
    Ref<Camera> orthoCam;
    Ref<Camera> perspCam;

    static void Describe(Schema<MatrixBlender>& schema);
    void Subscribe() override;
    void Start() override;
    void Update() override;

    void SwitchToOrthographic(float duration);
    void SwitchToPerspective(float duration);

private:
    void SetRes(Vec2 resolution) { _rez = resolution; }
    void Orth() { SwitchToOrthographic(1.8f); }
    void Persp() { SwitchToPerspective(4); }
    void OnRoundReset(ResetType type);
    void SwitchToPerspCam();
    void SwitchToOrthoCam();
    void OnControlStarted() { _holdTransition = false; }

    void BlendToMatrix(bool toOrtho, float duration);
    Sequence LerpFromTo(Mat4 from, Mat4 to, float duration);
    void ShowOnly(const Ref<Camera>& shown);

    Mat4 _orthoMatrix{1};
    Mat4 _perspectiveMatrix{1};
    float _aspect = 9.0f / 16;  ///< width over height
    Ref<Camera> _cam;
    Vec2 _rez{9, 16};  ///< the screen, from the boot
    bool _isOrtho = false;
    /// The run camera is already up, so the next start needs no blend.
    bool _holdTransition = false;
};

}  // namespace klomb
