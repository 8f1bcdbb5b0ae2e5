#pragma once

#include "engine/ui/finger.h"

namespace klomb {

class Registry;
struct Input;

void RegisterUi(Registry& registry);

/// Feeds the player's input to the widgets, and lays them out. The confirm key is a second
/// finger, which comes down on the `MainControl`.
class Ui {
public:
    explicit Ui(Scene& scene) : _scene(scene), _pointer(scene), _key(scene) {}

    /// Whether the pointer or the confirm key went down in this frame, on a widget or not.
    bool WasPressed() const { return _wasPressed; }
    /// From the bottom left.
    Vec2 PointerPosition() const { return _position; }

    void HandleInput(const Input& input);
    void LayOut();

private:
    void TurnWheel(float notches);

    Scene& _scene;
    Finger _pointer;
    Finger _key;
    Vec2 _position{0};
    bool _wasPressed = false;
};

}  // namespace klomb
