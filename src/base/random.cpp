#include "base/random.h"

namespace klomb {

uint64_t Random::Next() {
    // A counter run through a 64-bit mixing function: any seed is as good as any other.
    uint64_t z = _state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

float Random::Value() {
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

float Random::Range(float a, float b) {
    return a + (b - a) * Value();
}

Vec3 Random::Range(Vec3 a, Vec3 b) {
    return {Range(a.x, b.x), Range(a.y, b.y), Range(a.z, b.z)};
}

int Random::Int(int low, int high) {
    if (high <= low) return low;
    const auto count = static_cast<uint64_t>(int64_t{high} - low);
    return static_cast<int>(low + static_cast<int64_t>(Next() % count));
}

Vec3 Random::InsideUnitSphere() {
    while (true) {
        const Vec3 point = Range(-kOne, kOne);
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace klomb
