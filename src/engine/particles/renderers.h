#pragma once

#include <deque>

#include "engine/particles/effect.h"

namespace klomb {

/// One motif in the object's x-y plane: a shadow, a scorch mark, a glow.
class SpriteRenderer final : public Effect {
public:
    Vec2 size{1, 1};
    bool faceCamera = false;  ///< then only the object's turn about z counts

    SpriteRenderer() : Effect(Motif::Disc) {}

    static void Describe(Schema<SpriteRenderer>& schema);
    void AddQuads(const View& view, Quads& quads) const override;
};

/// A ribbon through points in the object's own space.
class LineRenderer final : public Effect {
public:
    std::vector<Vec3> points;
    float width = 0.1f;

    LineRenderer() : Effect(Motif::Band) {}

    static void Describe(Schema<LineRenderer>& schema);
    void AddQuads(const View& view, Quads& quads) const override;
};

/// A ribbon along the way that the object has lately come. Disabling it, or a teleport, clears it.
class TrailRenderer final : public Effect {
public:
    float lifetime = 0.4f;
    float width = 0.5f;
    std::vector<float> widthOverLife{1, 0};
    std::vector<Color> colorOverLife;

    TrailRenderer() : Effect(Motif::Band) {}

    static void Describe(Schema<TrailRenderer>& schema);
    void LateUpdate() override;
    void OnDisable() override { Clear(); }
    void AddQuads(const View& view, Quads& quads) const override;

    void Clear() { _marks.clear(); }

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    std::deque<Mark> _marks;  ///< newest first
};

}  // namespace klomb
