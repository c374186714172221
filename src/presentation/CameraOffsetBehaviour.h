#pragma once
// Where the camera should be: a point held as the world position of a free object
// "CameraOffset", read as the offset of the camera point from the hero. Trigger volumes with a
// TriggerCamera move that point as the hero walks through them.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <string_view>

/// On the hero.
class CameraOffsetBehaviour : public engine::Component {
public:
    static constexpr std::string_view TypeName = "CameraOffsetBehaviour";

    engine::Vec3 DefaultOffset{0, 8, -4};          ///< behind and above the hero, metres
    engine::Object* Offset = nullptr;              ///< "CameraOffset", made and owned here
    engine::Transform* OffsetTransform = nullptr;  ///< its transform
    engine::Transform* MyTransform = nullptr;      ///< the hero's

    void Describe(engine::Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnMessage(std::string_view name, const std::any& arg) override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// The point the rig eases towards: the hero's position plus 0.9 of the offset.
    engine::Vec3 GetCameraPosition() const;
    /// At a spawn: the default offset turned by `t`, and the rig snapped to it.
    void Activate(const engine::Transform& t);
    void Deactivate() {}
};

/// A trigger volume that moves the hero's camera point when the hero walks in.
class TriggerCamera : public engine::Component {
public:
    static constexpr std::string_view TypeName = "TriggerCamera";

    /// Its local position becomes the new offset; null goes back to the hero's default.
    engine::Transform* CameraOffset = nullptr;
    float Time = 0.4f;  ///< seconds of the move; 0 moves the point at once
    bool DisableAfterUse = false;

    void Describe(engine::Fields& fields) override;
    void Disable() { GetObject().SetActive(false); }
};
