/*
 * Checks the easing functions against worked values, including inputs past 1, then the
 * point-to-line helpers. The line tests use points beyond the end and a line whose two ends
 * coincide, where no direction exists.
 */
#include "core/Mathfx.h"

#include <gtest/gtest.h>

TEST(MathfxTest, EasingsFollowTheirCurvesAndFallBackPastOne) {
    struct Case {
        float (*ease)(float, float, float);
        float start, end, value, expected;
    };
    // The Hermite results fit a weight of 3v² - 2v³: at 1.2 that is 4.32 - 3.456 = 0.864, hence
    // 8.64. At 3 it is -27, yet 0 is expected, so the result must not run below the start.
    const Case cases[] = {
        {Mathfx::Hermite, 0, 10, 0.5f, 5.0f},  {Mathfx::Hermite, 0, 10, 1.0f, 10.0f},
        {Mathfx::Hermite, 0, 10, 1.2f, 8.64f}, {Mathfx::Hermite, 0, 10, 1.5f, 0.0f},
        {Mathfx::Hermite, 0, 10, 3.0f, 0.0f},  {Mathfx::Sinerp, 0, 1, 1.0f, 1.0f},
        {Mathfx::Sinerp, 0, 1, 2.0f, 0.0f},    {Mathfx::Sinerp, 2, 4, 0.0f, 2.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.ease(c.start, c.end, c.value), c.expected, 1e-4f)
            << "start " << c.start << " end " << c.end << " value " << c.value;

    engine::Vec3 v = Mathfx::Hermite(engine::Vec3{0, 0, 0}, engine::Vec3{10, 20, -10}, 0.5f);
    EXPECT_NEAR(v.x, 5, 1e-4f);
    EXPECT_NEAR(v.y, 10, 1e-4f);
    EXPECT_NEAR(v.z, -5, 1e-4f);
}

TEST(MathfxTest, DistanceIsToTheInfiniteLineNotTheSegment) {
    engine::Vec3 a{0, 0, 0}, b{1, 0, 0};
    // Beyond the end: 3 m along and 2 m off the line; to the end point it would be about 2.83.
    EXPECT_NEAR(Mathfx::DistanceFromPointToVector(a, b, {3, 2, 0}), 2.0f, 1e-5f);
    engine::Vec3 strict = Mathfx::NearestPointStrict(a, b, {3, 2, 0});
    EXPECT_NEAR(strict.x, 1.0f, 1e-5f);
}

TEST(MathfxTest, LineOfNoLengthMeasuresToItsOnePoint) {
    engine::Vec3 p{1, 2, 3};
    engine::Vec3 nearest = Mathfx::NearestPoint(p, p, {4, 6, 3});
    EXPECT_EQ(nearest, p);
    EXPECT_NEAR(Mathfx::DistanceFromPointToVector(p, p, {4, 6, 3}), 5.0f, 1e-5f);
}
