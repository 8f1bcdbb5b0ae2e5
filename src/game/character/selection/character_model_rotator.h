#pragma once

#include "engine/scene/component.h"

namespace klomb {

class CharacterLoader;
struct PointerEvent;

/// The turntable of the selection screen: a drag spins the staged runner, which slows down by
/// itself; a tap on it confirms the character; leaving the screen turns it back.
class CharacterModelRotator final : public Component {
public:
    static constexpr float rotateSpeed = 1.3f;  ///< degrees a frame, for each unit dragged
    static constexpr float rotateLerpRate = 10;
    static constexpr float rotateDecelerationRate = 10;

    static void Describe(Schema<CharacterModelRotator>& schema);
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void OnPlayerSet(Object& player) { _stagedTransform = player; }
    /// A drag of more than 5 screen units sideways is no tap.
    void OnDrag(const PointerEvent& event);
    void OnEndDrag() { _canClick = true; }
    void OnPointerClick(const PointerEvent& event);
    /// Snapping back to the loader's cached rotation, for 0.6 s.
    void SetIsSnapping(bool snapping);
    void CancelSnap() { _isSnappingToDefault = false; }
    /// A runner that may not turn also stops.
    void SetCanRotate(bool canRotate);
    void SetCanSelect(bool canSelect) { _canSelect = canSelect; }
    bool GetCanRotate() const { return _canRotate; }

private:
    void SnapToDefault();

    Ref<Object> _stagedTransform;
    float _currentRotateSpeed = 0;  ///< degrees a frame
    bool _canRotate = false;
    bool _canClick = true;
    bool _canSelect = true;
    bool _isSnappingToDefault = false;
    Ref<CharacterLoader> _loader;
};

}  // namespace klomb
