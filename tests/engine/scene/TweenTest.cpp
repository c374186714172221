/*
 * Runs path tweens on a transform loaded from a small scene, stepping frames and comparing local
 * positions; the last test evaluates the curve directly, without a world.
 */
#include "SceneFixture.h"

#include "engine/scene/Tween.h"

using namespace engine;

namespace {
class Tweens : public engine::testing::SceneFixture {
protected:
    Tweens() {
        WriteScene("s", R"({"objects": [{"name": "Offset", "position": [0, 4, -4]}]})");
        EXPECT_FALSE(W().LoadSceneNow("s"));
        offset = &W().Find("Offset")->GetTransform();
    }
    Transform* offset = nullptr;
};
}  // namespace

TEST_F(Tweens, AMoveEndsOnItsLastPointAfterItsTimeAndWaitsOutPauses) {
    Tween::MoveAlongPath(*offset, {Vec3(0, 6, -2)}, 1.0f);
    Frames(30);
    Vec3 half = offset->LocalPosition();
    // After about half of the second, y should be near 5 on its way from 4 to 6.
    EXPECT_GT(half.y, 4.5f);
    EXPECT_LT(half.y, 5.5f);
    W().SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(offset->LocalPosition(), half);
    W().SetTimeScale(1);
    // The 60 paused frames must not count towards the move.
    Frames(35);
    EXPECT_EQ(offset->LocalPosition(), Vec3(0, 6, -2));
}

TEST_F(Tweens, ANewMoveReplacesTheRunningOneAndZeroTimeJumps) {
    Tween::MoveAlongPath(*offset, {Vec3(10, 0, 0)}, 1.0f);
    Frames(10);
    Tween::MoveAlongPath(*offset, {Vec3(0, 0, 3)}, 0.0f);
    EXPECT_EQ(offset->LocalPosition(), Vec3(0, 0, 3));
    // Long enough for the replaced one-second move to show itself if it still ran.
    Frames(70);
    EXPECT_EQ(offset->LocalPosition(), Vec3(0, 0, 3));
}

TEST(TweenPath, TheCurveStartsAndEndsOnItsEndPoints) {
    std::vector<Vec3> p{{0, 0, 0}, {1, 2, 0}, {2, 0, 0}};
    EXPECT_EQ(Tween::PathPoint(p, 0), p.front());
    EXPECT_EQ(Tween::PathPoint(p, 1), p.back());
    EXPECT_FLOAT_EQ(Tween::PathPoint(p, 0.5f).y, 1.0f);
}
