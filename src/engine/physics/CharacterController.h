#pragma once
// The capsule a fighter walks with. It is moved only through Move, which sweeps it through the
// level: it slides along walls, walks up slopes no steeper than SlopeLimit, steps onto ledges no
// higher than StepOffset and reports what it touched below, at the sides and above.
//
// The report is what callers build on (a move that ends without ground below is undone), so it
// holds at any frame rate and for any length of move: a move of zero length still looks for the
// ground under the capsule, and so does every move that ends in the air within the skin width.
//
// Controllers block each other sideways but are never ground for each other: one that comes
// down on another is pushed off to the side, and two that overlap are pushed apart horizontally
// by the one that moves. The capsule stays upright whatever the object's rotation and ignores
// its scale.

#include "engine/physics/Collider.h"

#include <cstdint>

namespace engine {

/// What a move touched. Combine and test with the operators below.
enum class CollisionFlags : uint8_t { Nothing = 0, Below = 1, Sides = 2, Above = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<uint8_t>(a) & static_cast<uint8_t>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) {
    return a = a | b;
}
/// True when `flags` has any of the bits of `test`.
constexpr bool Has(CollisionFlags flags, CollisionFlags test) {
    return (flags & test) != CollisionFlags::Nothing;
}

class CharacterController : public Collider {
public:
    static constexpr std::string_view TypeName = "CharacterController";

    CharacterController();

    float Radius = 0.5f;
    float Height = 2;         ///< End to end, caps included; at least twice the radius.
    float SlopeLimit = 45;    ///< Degrees: steeper ground counts as wall.
    float StepOffset = 0.3f;  ///< Metres: a ledge this high is stepped onto.
    float SkinWidth = 0.02f;  ///< Metres kept between the capsule and what it touches.

    void Describe(Fields& fields) override;

    /// Moves the object by `displacement` (metres, world space) as far as the level allows and
    /// reports what the capsule touched. Switched off, or in a world without physics, the
    /// object just moves and the report is Nothing.
    CollisionFlags Move(const Vec3& displacement);
    /// The report of the last move.
    CollisionFlags Flags() const { return flags_; }
    /// Ground below at the end of the last move.
    bool IsGrounded() const { return Has(flags_, CollisionFlags::Below); }

    /// Off: other controllers, rays and trigger volumes pass through this one; its own moves
    /// still collide with the level.
    void SetDetectCollisions(bool detect) { detect_ = detect; }
    bool DetectCollisions() const { return detect_; }
    /// The capsule's centre in the object's local space (moving it far below takes a dying body
    /// out of everyone's way).
    void SetCenter(const Vec3& center) { Center = center; }

    ColliderShape Shape() const override;
    bool IsController() const override { return true; }
    bool IsDetectedByTriggers() const override { return detect_; }

private:
    CollisionFlags flags_ = CollisionFlags::Nothing;
    bool detect_ = true;
};

}  // namespace engine
