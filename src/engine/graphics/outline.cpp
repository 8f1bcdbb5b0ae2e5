/*
 * Cleans up flat outlines, cuts them into triangles by ear clipping and walks round them with
 * normals for shading. Tidied has to run first, because the other two rely on what it ensures. Its
 * anticlockwise order gives the ear test its sign and makes EdgeNormal point outwards, and without
 * repeated points no edge has zero length, which could not be normalized.
 */
#include "engine/graphics/outline.h"

#include <numeric>

namespace klomb {
namespace {

constexpr float kCreaseCosine = 0.68f;  // corners that turn more than 47 degrees stay sharp

/// Positive where a, b, c turn left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the signed area of the triangle: (0,0), (1,0), (0,1) gives 1.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool IsEar(const Outline& outline, const std::vector<int>& left, std::array<int, 3> corner) {
    const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
    // A straight corner passes as a flat ear, so points in the middle of an edge get clipped too.
    // Points that share a place with a corner do not block it.
    return Turn(a, b, c) >= 0 && std::ranges::none_of(left, [&](int index) {
               const Vec2 p = outline[index];
               return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 &&
                      Turn(c, a, p) >= 0;
           });
}

Vec2 EdgeNormal(Vec2 from, Vec2 to) {
    return glm::normalize(Vec2(to.y - from.y, from.x - to.x));
}

}  // namespace

Outline Tidied(Outline outline) {
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    // A fan of signed triangles from the first point; what sticks out of a hollow cancels itself.
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) {
        area += Turn(outline[0], outline[i - 1], outline[i]);
    }
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

std::vector<std::array<int, 3>> Triangulate(const Outline& outline) {
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<int, 3>> triangles;
    // Clips ears until a whole lap finds none, which only a self-crossing outline allows.
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
        const std::size_t count = left.size();
        // Clipping the last entry leaves `at` one past the end, so it wraps here.
        at %= count;
        const std::array corner{left[(at + count - 1) % count], left[at], left[(at + 1) % count]};
        if (IsEar(outline, left, corner)) {
            triangles.push_back(corner);
            left.erase(left.begin() + at);
            misses = 0;
        } else {
            ++at;
            ++misses;
        }
    }
    return triangles;
}

std::vector<RimPoint> Rim(const Outline& outline) {
    std::vector<RimPoint> rim;
    const std::size_t count = outline.size();
    // Runs one step past the last point, so the start comes again and closes the rim.
    for (std::size_t i = 0; i <= count; ++i) {
        const Vec2 point = outline[i % count];
        const Vec2 before = EdgeNormal(outline[(i + count - 1) % count], point);
        const Vec2 after = EdgeNormal(point, outline[(i + 1) % count]);
        const float cosine = glm::dot(before, after);
        // At a right angle the normals (1,0) and (0,1) give (1,1), which moves both edges by one.
        // The floor of 0.2 keeps the move short at a needle tip.
        const Vec2 mitre = (before + after) / std::max(1 + cosine, 0.2f);
        if (cosine > kCreaseCosine) {
            rim.push_back({point, glm::normalize(mitre), mitre});
        } else {
            rim.push_back({point, before, mitre});
            rim.push_back({point, after, mitre});
        }
    }
    return rim;
}

}  // namespace klomb
