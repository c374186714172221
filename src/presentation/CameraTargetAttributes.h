#pragma once
// An eased camera height that follows how close the enemies are. Nothing reads it yet.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <array>
#include <cstdint>
#include <string_view>

class CameraTargetAttributes : public engine::Component {
public:
    static constexpr std::string_view TypeName = "CameraTargetAttributes";

    enum class E_HeightType : int32_t { E_CALM = 0, E_ENEMIES_ARE_FAR = 1, E_ENEMIES_ARE_NEAR = 2 };

    std::array<float, 3> HeightOffset{11, 9, 7};  ///< metres, by E_HeightType
    E_HeightType HeightType = E_HeightType::E_CALM;
    float DistanceModifier = 1;
    float VelocityLookAhead = 0.15f;
    engine::Vec2 MaxLookAhead{3, 3};
    float HieghtSpeed = 1;  ///< metres per second
    float CurrentHeightOffset = 0;

    void Describe(engine::Fields& fields) override;
    void Start() override;
    void Step() override;
    void ReSpawn(const engine::Transform& spawnTransform);
};
