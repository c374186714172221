/*
 * Animates props each step by scaling speeds with the frame time: one component adds rotation, the
 * other sets the scale from a sine or cosine wave. Both cache their transform and renderer first
 * and skip the step while that renderer is out of view.
 */
#include "presentation/SceneProps.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "world/Game.h"

#include <cmath>

namespace {
/// A prop with a renderer that no camera saw in the last frame keeps its pose.
bool Hidden(const engine::Renderer* mesh) {
    // Without a renderer there is nothing to test, so the prop keeps moving.
    return mesh && !mesh->IsVisible();
}
}  // namespace

void RotateObject::Describe(engine::Fields& fields) {
    fields("RotationSpeedX", RotationSpeedX);
    fields("RotationSpeedY", RotationSpeedY);
    fields("RotationSpeedZ", RotationSpeedZ);
    fields("isTrap", isTrap);
}

void RotateObject::OnCreate() {
    MyTransform = &GetTransform();
    Mesh = GetObject().Get<engine::Renderer>();
}

float RotateObject::TrapSpeedFactor(E_GameDifficulty difficulty) {
    switch (difficulty) {
        case E_GameDifficulty::Hard:
            return 1.2f;
        case E_GameDifficulty::Hoh:
            return 1.4f;
        default:
            return 1;
    }
}

void RotateObject::Step() {
    if (Hidden(Mesh)) return;
    float factor = 1;
    // A trap with a Z speed of 100 on Hard turns 2.4 degrees in a 0.02 s step, instead of 2.
    if (isTrap && Game::Instance) factor = TrapSpeedFactor(Game::Instance->GameDifficulty);
    const float dt = engine::Time::Delta();
    // Only the Z speed grows with the difficulty.
    MyTransform->Rotate({RotationSpeedX * dt, RotationSpeedY * dt, RotationSpeedZ * factor * dt});
}

void ScaleAnimationOnObject::Describe(engine::Fields& fields) {
    fields("ScalePeek", ScalePeek);
    fields("Type", Type);
    fields("Speed", Speed);
}

void ScaleAnimationOnObject::OnCreate() {
    MyTransform = &GetTransform();
    // Taken before Step first writes the scale, so the pulse has a fixed middle and does not
    // drift.
    Center = MyTransform->LocalScale();
}

void ScaleAnimationOnObject::Start() {
    Mesh = GetObject().Get<engine::Renderer>();
    ScaleTime = 0;
}

void ScaleAnimationOnObject::Step() {
    if (Hidden(Mesh)) return;  // the phase waits too
    ScaleTime += Speed * engine::Time::Delta();
    constexpr float Pi = 3.1415927f;
    // The NaN does not reach the transform: both wave types overwrite it and the default case
    // returns.
    float w = NAN;
    switch (Type) {
        case Scaletype::Sinerp:
            w = std::sin(ScaleTime * Pi);
            break;
        case Scaletype::Coserp:
            w = std::cos(ScaleTime * Pi);
            break;
        default:
            return;
    }
    // With Center 1, ScalePeek 0.5 and Sinerp, the scale is 1.5 at ScaleTime 0.5, 1 at 1 and 0.5
    // at 1.5.
    MyTransform->SetLocalScale(Center + ScalePeek * w);
}
