#pragma once

#include <iosfwd>

namespace klomb {

class Driver;

/// Plays like a toddler for that long: random taps, drags, tilts and keys. Every half minute it
/// goes home as a player would, by the back key or, where that does nothing, a tap. Prints what it
/// saw, and throws if the lobby could not be reached again, a missing reference was logged or the
/// gem balance ever fell below zero. Its moves go to `script` as lines that play them again.
void Monkey(Driver& driver, float seconds, std::ostream& script);

}  // namespace klomb
