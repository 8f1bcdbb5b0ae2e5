/*
 * Checks that the shadow map's projection covers the floor the camera sees, stays fine-grained,
 * and moves only in whole texels as the camera travels.
 */
#include "engine/graphics/shadow_fit.h"

#include <gtest/gtest.h>

namespace klomb {
namespace {

constexpr int kTexels = 1024;
const Vec3 kSun = FromEuler({52, 58, 0}) * kForward;
const Quat kCameraTurn = FromEuler({45, -20, 0});
const Mat4 kFlat = OrthographicMatrix(12, 9 / 16.0f, 0.5f, 200);

TEST(ShadowFit, CoversTheFloorInSightThroughoutABlendOfProjections) {
    for (const float blend : {0.0f, 0.02f, 0.2f, 0.6f, 1.0f}) {
        const View view({5, 18, -16}, kCameraTurn,
                        Lerp(kFlat, PerspectiveMatrix(45, 9 / 16.0f, 0.5f, 200), blend));
        const ShadowFit fit = ShadowFit::To(view, kSun, kTexels);
        // Without this limit a fit could cover the floor simply by growing.
        EXPECT_LT(fit.texelSize, 0.06f) << blend;
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
            const Ray ray = view.RayThrough(corner);
            // Where the ray meets height 0: from a height of 18 with a direction of -0.6, the
            // distance is 18 / 0.6 = 30.
            const Vec3 floor = ray.At(-ray.origin.y / ray.direction.y);
            EXPECT_TRUE(Frustum(fit.viewProjection).Touches({floor, floor})) << blend;
        }
    }
}

TEST(ShadowFit, MovesByWholeTexelsAsTheCameraRuns) {
    for (float z = 0; z < 20; z += 0.37f) {
        const ShadowFit fit =
            ShadowFit::To(View({z / 9, 18, z}, kCameraTurn, kFlat), kSun, kTexels);
        // The fourth column is where the world's origin lands. Clip space is 2 wide and holds 1024
        // texels, so multiplying by 512 gives texels. A fraction left over would make shadow edges
        // crawl as the camera runs.
        const Vec2 originTexel = Vec2(fit.viewProjection[3]) * (kTexels / 2.0f);
        EXPECT_LT(glm::distance(originTexel, glm::round(originTexel)), 0.01f) << z;
    }
}

}  // namespace
}  // namespace klomb
