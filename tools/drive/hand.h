#pragma once

#include <string>

#include "platform/input.h"

// What a player's hand can do. Each gesture runs the frames that it takes.

namespace klomb {

class Driver;

/// The point for "X,Y", or one where a finger would reach the widget of that name. Throws if
/// there is no such widget, or it is hidden, covered or disabled.
Vec2 Aim(Driver& driver, const std::string& target);

void Hold(Driver& driver, Vec2 point);
void Release(Driver& driver);
void Tap(Driver& driver, Vec2 point);
void Drag(Driver& driver, Vec2 from, Vec2 to, float seconds);
void PressKey(Driver& driver, Key key, float seconds);

}  // namespace klomb
