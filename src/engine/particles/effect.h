#pragma once

#include "engine/graphics/drawable.h"
#include "engine/particles/motif.h"

namespace klomb {

struct Quads;
struct View;

/// An object that gets further than this in one frame was put there, and leaves nothing between.
inline constexpr float kLongestStride = 8;

/// The base of whatever is drawn as unlit, see-through motifs: particles, trails, lines, sprites.
class Effect : public Drawable {
public:
    Motif look;
    float glow = 0;  ///< 0 covers what lies behind it, 1 only adds light

    explicit Effect(Motif usualLook) : look(usualLook) {}

    static void Describe(Schema<Effect>& schema);

    virtual void AddQuads(const View& view, Quads& quads) const = 0;
};

/// The value at `share` (0..1) of the way through evenly spaced keys; `none` if there are none.
template <class T>
T Along(const std::vector<T>& keys, float share, const T& none) {
    if (keys.size() < 2) return keys.empty() ? none : keys[0];
    const float place = Clamp01(share) * static_cast<float>(keys.size() - 1);
    const size_t index = std::min(static_cast<size_t>(place), keys.size() - 2);
    return Lerp(keys[index], keys[index + 1], place - static_cast<float>(index));
}

}  // namespace klomb
