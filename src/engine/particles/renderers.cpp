/*
 * Turns sprites, lines and trails into quads for a given view. Sprites become one patch, while
 * lines and trails first collect ribs and pass them on as a ribbon. A trail also carries state
 * between frames: LateUpdate records and expires marks, which AddQuads then only reads.
 */
#include "engine/particles/renderers.h"

#include "engine/graphics/view.h"
#include "engine/particles/quads.h"

namespace klomb {
namespace {

constexpr float kShortestTrailStep = 0.05f;

}  // namespace

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Inherit<Effect>();
    schema.Field("size", &SpriteRenderer::size);
    schema.Field("faceCamera", &SpriteRenderer::faceCamera);
}

void SpriteRenderer::AddQuads(const View& view, Quads& quads) const {
    const Object& owner = Owner();
    // The turn about z stands on the right, so it spins the sprite within its own plane before the
    // view's rotation faces it to the camera.
    const Quat rotation = faceCamera ? LookRotation(view.forward, view.up) *
                                           FromEuler({0, 0, owner.LocalEulerAngles().z})
                                     : owner.Rotation();
    // Halved because Add measures from the centre to the edges: a width of 2 at scale 3 gives 3.
    const Vec2 half = size * Vec2(owner.Scale()) / 2.0f;
    quads.Add(look, owner.Position(), rotation * kRight * half.x, rotation * kUp * half.y, kWhite);
}

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
    schema.Inherit<Effect>();
    schema.Field("points", &LineRenderer::points);
    schema.Field("width", &LineRenderer::width);
}

void LineRenderer::AddQuads(const View& view, Quads& quads) const {
    std::vector<Quads::Rib> ribs;
    for (const Vec3& point : points) ribs.push_back({Owner().PointToWorld(point), width, kWhite});
    quads.AddRibbon(look, ribs, view);
}

void TrailRenderer::Describe(Schema<TrailRenderer>& schema) {
    schema.Inherit<Effect>();
    schema.Field("lifetime", &TrailRenderer::lifetime);
    schema.Field("width", &TrailRenderer::width);
    schema.Field("widthOverLife", &TrailRenderer::widthOverLife);
    schema.Field("colorOverLife", &TrailRenderer::colorOverLife);
    schema.Method("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::LateUpdate() {
    const Mark here{Owner().Position(), Time().now};
    // With no marks there is nothing to measure from, so the step counts as just long enough for a
    // first mark to be laid.
    const float step =
        _marks.empty() ? kShortestTrailStep : glm::distance(here.position, _marks.front().position);
    // Clearing comes before the push, so that after a jump the new trail starts here and no ribbon
    // spans the gap.
    if (step > kLongestStride) Clear();
    // Steps are measured from the newest mark, not from the last frame, so slow movement adds up
    // until it reaches 0.05.
    if (step >= kShortestTrailStep) _marks.push_front(here);
    while (!_marks.empty() && here.time - _marks.back().time >= lifetime) _marks.pop_back();
}

void TrailRenderer::AddQuads(const View& view, Quads& quads) const {
    std::vector<Quads::Rib> ribs;
    for (const Mark& mark : _marks) {
        // Age is a share of the lifetime: 0.1 s out of 0.4 s gives 0.25. The subtraction is done
        // in double, before narrowing, to keep small differences exact late in a long run.
        const float age = static_cast<float>(Time().now - mark.time) / lifetime;
        ribs.push_back({mark.position, width * Along(widthOverLife, age, 1.0f),
                        Along(colorOverLife, age, kWhite)});
    }
    quads.AddRibbon(look, ribs, view);
}

}  // namespace klomb
