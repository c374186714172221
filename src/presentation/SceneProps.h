#pragma once
// Small components that scenes place on props: a turning object (fans, blade traps) and a
// pulsing one. Both stand still while no camera sees them.

#include "core/Enums.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <array>
#include <span>

namespace engine {
class Renderer;
}

/// Turns its object about its own axes. A trap turns faster about Z on the harder difficulties.
class RotateObject : public engine::Component {
public:
    static constexpr std::string_view TypeName = "RotateObject";

    float RotationSpeedX = 0, RotationSpeedY = 0, RotationSpeedZ = 0;  ///< degrees per second
    bool isTrap = false;
    engine::Transform* MyTransform = nullptr;
    engine::Renderer* Mesh = nullptr;  ///< the renderer on the same object, or none

    void Describe(engine::Fields& fields) override;
    void OnCreate() override;
    void Step() override;

    /// How much faster a trap turns about Z: 1, 1.2 on Hard, 1.4 on Hoh.
    static float TrapSpeedFactor(E_GameDifficulty difficulty);
};

/// Pulses its object's scale about the scale it was created with.
class ScaleAnimationOnObject : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ScaleAnimationOnObject";

    enum class Scaletype : int32_t { Coserp = 0, Sinerp = 1 };

    engine::Vec3 ScalePeek{2, 2, 2};  ///< the swing either way
    Scaletype Type = Scaletype::Sinerp;
    float Speed = 1;  ///< half-periods per second
    engine::Transform* MyTransform = nullptr;
    engine::Renderer* Mesh = nullptr;
    engine::Vec3 Center{1, 1, 1};  ///< the local scale it had when created
    float ScaleTime = 0;

    void Describe(engine::Fields& fields) override;
    void OnCreate() override;
    void Start() override;
    void Step() override;
};

inline constexpr std::array<engine::EnumEntry<ScaleAnimationOnObject::Scaletype>, 2> ScaletypeNames{
    {{"Coserp", ScaleAnimationOnObject::Scaletype::Coserp},
     {"Sinerp", ScaleAnimationOnObject::Scaletype::Sinerp}}};
constexpr std::span<const engine::EnumEntry<ScaleAnimationOnObject::Scaletype>> EnumTable(
    ScaleAnimationOnObject::Scaletype) {
    return ScaletypeNames;
}
