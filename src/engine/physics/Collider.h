#pragma once
// Colliders: the shapes that rays, character controllers and trigger volumes meet.
//
// A collider takes part while its object is active and it is enabled; otherwise it is out of the
// collision world. It follows its object's transform (position, rotation and scale) wherever
// that moves. A trigger volume blocks nothing and is missed by rays unless they ask for
// triggers; it reports bodies (character controllers and colliders marked IsBody) entering and
// leaving, to the components of both objects (see PhysicsSystem.h).

#include "engine/scene/Component.h"
#include "engine/scene/MeshData.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace engine {

class PhysicsSystem;
namespace detail {
struct ColliderBody;
}

/// The axis a capsule runs along, in its object's local space.
enum class CapsuleAxis { X, Y, Z };
inline constexpr EnumEntry<CapsuleAxis> CapsuleAxisNames[] = {
    {"X", CapsuleAxis::X}, {"Y", CapsuleAxis::Y}, {"Z", CapsuleAxis::Z}};
constexpr std::span<const EnumEntry<CapsuleAxis>> EnumTable(CapsuleAxis) {
    return CapsuleAxisNames;
}

/// What a collider is made of, in its object's local space before scale.
struct ColliderShape {
    enum class Kind : uint8_t { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    Vec3 size{1};      ///< Box: full size along each axis.
    float radius = 0;  ///< Sphere and capsule.
    float height = 0;  ///< Capsule: end to end, caps included.
    CapsuleAxis axis = CapsuleAxis::Y;
    const MeshData* mesh = nullptr;  ///< Mesh: the triangles; owned by the collider or its source.
    size_t meshTriangles = 0;        ///< Mesh: tells a rebuilt mesh from the old one.

    bool operator==(const ColliderShape&) const = default;
};

/// The base of every collider. Not a component of its own: use one of the shapes below.
class Collider : public Component {
public:
    static constexpr std::string_view TypeName = "Collider";

    Collider();
    ~Collider() override;

    bool IsTrigger = false;  ///< A volume: blocks nothing, reports bodies that enter and leave.
    bool IsBody = false;     ///< Moves about (a blade, a thrown thing): trigger volumes detect it.
    Vec3 Center{0};          ///< Where the shape sits, in the object's local space.

    void Describe(Fields& fields) override;

    /// The shape to build. Read whenever the collider is brought up to date, so changing a
    /// field takes effect at the next query.
    virtual ColliderShape Shape() const = 0;
    virtual bool IsController() const { return false; }
    /// Whether trigger volumes detect this collider.
    virtual bool IsDetectedByTriggers() const { return IsBody && !IsTrigger; }

    /// In the collision world now (active, enabled and with a shape).
    bool InWorld() const;
    /// The world-space centre of the shape.
    Vec3 WorldCenter() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void Attached() override;
    void Loaded() override;
    /// The physics system this collider registered with, or null when the world has none.
    PhysicsSystem* GetPhysics() const { return system_; }
    detail::ColliderBody& Body() const { return *body_; }

private:
    friend class PhysicsSystem;
    PhysicsSystem* system_ = nullptr;
    std::unique_ptr<detail::ColliderBody> body_;
};

/// A box of `Size` around `Center`.
class BoxCollider : public Collider {
public:
    static constexpr std::string_view TypeName = "BoxCollider";
    Vec3 Size{1};  ///< Full size along each local axis, before scale.

    void Describe(Fields& fields) override;
    ColliderShape Shape() const override;
};

/// A ball. Under uneven scale it takes the largest axis.
class SphereCollider : public Collider {
public:
    static constexpr std::string_view TypeName = "SphereCollider";
    float Radius = 0.5f;

    void Describe(Fields& fields) override;
    ColliderShape Shape() const override;
};

/// A capsule along `Direction`; `Height` counts both caps and is at least twice the radius.
class CapsuleCollider : public Collider {
public:
    static constexpr std::string_view TypeName = "CapsuleCollider";
    float Radius = 0.5f;
    float Height = 2;
    CapsuleAxis Direction = CapsuleAxis::Y;

    void Describe(Fields& fields) override;
    ColliderShape Shape() const override;
};

}  // namespace engine
