/*
 * Moves objects with a coroutine held by a component on the object itself. MoveAlongPath finds or
 * adds that PathMover and hands it the points; its routine then evaluates PathPoint once a frame
 * until the time is used up. Stop and a new move both end the running routine.
 */
#include "engine/scene/Tween.h"

#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

namespace engine {

namespace {

/// The hidden helper that runs one object's move.
class PathMover : public Component {
public:
    static constexpr std::string_view TypeName = "PathMover";

    void Begin(std::vector<Vec3> points, float seconds, float delay, Tween::Ease ease) {
        // Two routines on one object would both write its position.
        StopAllRoutines();
        StartRoutine(Run(std::move(points), seconds, delay, ease), "move");
    }
    void End() { StopAllRoutines(); }

private:
    Routine Run(std::vector<Vec3> points, float seconds, float delay, Tween::Ease ease) {
        if (delay > 0) co_await Seconds(delay);
        // Read after the delay, so the path starts where the object is by then.
        points.insert(points.begin(), GetTransform().LocalPosition());
        float elapsed = 0;
        while (elapsed < seconds) {
            // The cap makes the last t exactly 1.
            elapsed = std::min(seconds, elapsed + Time::Delta());
            float t = elapsed / seconds;
            // Smoothstep: slow at both ends, so t = 0.25 becomes 0.15625.
            if (ease == Tween::Ease::InOut) t = t * t * (3 - 2 * t);
            GetTransform().SetLocalPosition(Tween::PathPoint(points, t));
            if (elapsed < seconds) co_await NextFrame{};
        }
        GetTransform().SetLocalPosition(points.back());
    }
};

}  // namespace

namespace Tween {

Vec3 PathPoint(const std::vector<Vec3>& points, float t) {
    if (points.empty()) return Vec3{0};
    t = math::Clamp01(t);
    // De Casteljau over all points: a smooth curve from the first to the last.
    std::vector<Vec3> p = points;
    // Each pass blends neighbours and leaves one point fewer: 0, 10, 0 at t = 0.5 gives 5, 5, then
    // 5.
    for (size_t n = p.size(); n > 1; --n)
        for (size_t i = 0; i + 1 < n; ++i) p[i] = p[i] + (p[i + 1] - p[i]) * t;
    return p[0];
}

void MoveAlongPath(Transform& transform, std::vector<Vec3> localPoints, float seconds, float delay,
                   Ease ease) {
    if (localPoints.empty()) return;
    Object& o = transform.GetObject();
    auto* mover = o.Get<PathMover>();
    if (!mover) mover = &o.AddComponent<PathMover>();
    if (seconds <= 0 && delay <= 0) {
        mover->End();
        transform.SetLocalPosition(localPoints.back());
        return;
    }
    // The minimum keeps `elapsed / seconds` defined when only a delay was given.
    mover->Begin(std::move(localPoints), std::max(seconds, 1e-4f), delay, ease);
}

void Stop(Transform& transform) {
    if (auto* mover = transform.GetObject().Get<PathMover>()) mover->End();
}

}  // namespace Tween
}  // namespace engine
