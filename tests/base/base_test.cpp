/*
 * Pins down the conventions of the base helpers at their edges: the sense and range of angles,
 * which texts count as numbers, how numbers are rounded, and enumerations with gaps.
 */
#include <gmock/gmock.h>

#include "base/math.h"
#include "base/names.h"
#include "base/text.h"

namespace klomb {
namespace {

TEST(Math, EulerAnglesTurnLeftHandedAndReadBackPositive) {
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5f);
    EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * kForward, -kUp), 1e-5f);

    // Angles read back from 0 up to 360, so -90 returns as 270. At a pitch of 90, yaw and roll
    // turn about the same line, and the whole turn is expected in the yaw.
    const std::pair<Vec3, Vec3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                           {{0, -90, 0}, {0, 270, 0}},
                                           {{0, 180, 0}, {0, 180, 0}},
                                           {{-45, 0, -1}, {315, 0, 359}},
                                           {{90, 40, 0}, {90, 40, 0}}};
    for (const auto& [given, read] : cases) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(given)), read), 0.01f) << given.x << given.y;
    }
}

TEST(Text, NumbersAreParsedWholeOrNotAtAll) {
    EXPECT_EQ(ParseFloat(" +1.5\r"), 1.5f);
    EXPECT_EQ(ParseInt("-12"), -12);
    // "1e99" is well formed but beyond the range of a float.
    for (const char* bad : {"", "1,5", "1.5x", "nan", "inf", "1e99", "+-1"}) {
        EXPECT_FALSE(ParseFloat(bad)) << bad;
    }
    EXPECT_FALSE(ParseInt("99999999999"));
    // A half rounds away from zero, not to the even 12, and a result of zero loses its minus sign.
    EXPECT_EQ(FormatFixed(12.5, 0), "13");
    EXPECT_EQ(FormatFixed(-0.001, 2), "0.00");
}

enum class Gapped { One = 1, Four = 4 };

TEST(Names, EnumerationsWithGapsListOnlyTheirMembers) {
    EXPECT_THAT(EnumValues<Gapped>(), testing::ElementsAre(Gapped::One, Gapped::Four));
    EXPECT_EQ(EnumName(Gapped::Four), "Four");
    EXPECT_EQ(ParseEnum<Gapped>("One"), Gapped::One);
    EXPECT_FALSE(ParseEnum<Gapped>(""));
    EXPECT_EQ(TypeName<Gapped>(), "Gapped");
}

}  // namespace
}  // namespace klomb
