#include "engine/ui/box.h"

namespace klomb {
namespace {

// Every point of the box lies in exactly one piece, unless it lies in a hole, then in none.
TEST(BoxTest, WithoutLeavesEachPointOutsideTheHolesInOnePiece) {
    const Box whole{{0, 0}, {100, 60}};
    const std::vector<std::vector<Box>> cases{
        {},
        {{{20, 10}, {40, 30}}},
        {{{-10, -10}, {110, 70}}},
        {{{20, 10}, {60, 50}}, {{40, 30}, {80, 40}}, {{-5, 45}, {30, 80}}},
        {{{10, 10}, {30, 20}}, {{10, 10}, {30, 20}}, {{50, 0}, {50, 60}}},
    };
    for (const std::vector<Box>& holes : cases) {
        SCOPED_TRACE(holes.size());
        const std::vector<Box> pieces = whole.Without(holes);
        for (float x = 0.5f; x < 100; x += 1) {
            for (float y = 0.5f; y < 60; y += 1) {
                const Vec2 point{x, y};
                const bool hidden = std::ranges::any_of(
                    holes, [&](const Box& hole) { return hole.Contains(point); });
                const auto count = std::ranges::count_if(
                    pieces, [&](const Box& piece) { return piece.Contains(point); });
                ASSERT_EQ(count, hidden ? 0 : 1) << x << ", " << y;
            }
        }
    }
}

}  // namespace
}  // namespace klomb
