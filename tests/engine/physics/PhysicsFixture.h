#pragma once
// A world with physics and the few kinds of level geometry the tests walk over.

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::testing {

inline constexpr int GroundLayer = 10;
inline constexpr uint32_t GroundMask = 1u << GroundLayer;  // what the game's ground rays use
inline constexpr int FighterLayer = 8;

/// Triangles for a MeshCollider on the same object, the way a model hands out its meshes.
class FixedMesh : public Component, public MeshSource {
public:
    static constexpr std::string_view TypeName = "FixedMesh";
    MeshData data;
    const MeshData* GetMeshData() const override { return &data; }
};

/// Moves its object the way the game's fighters move: lift by up x dt, move by the wanted
/// velocity plus a fall of 9 x dt, and undo the whole move unless it ended on the ground
/// (with `Slide` off, also when it touched a wall).
class GameMover : public Component {
public:
    static constexpr std::string_view TypeName = "GameMover";
    Vec3 Velocity{0};
    bool Slide = true;

    int moves = 0;
    int undone = 0;

    void Step() override {
        auto* controller = GetObject().Get<CharacterController>();
        const float dt = Time::Delta();
        Transform& t = GetTransform();
        const Vec3 before = t.Position();
        t.SetPosition(before + Vec3{0, 1, 0} * dt);
        CollisionFlags flags = controller->Move(Velocity * dt + Vec3{0, -9 * dt, 0});
        bool ok =
            Has(flags, CollisionFlags::Below) && (Slide || !Has(flags, CollisionFlags::Sides));
        ++moves;
        if (!ok) {
            t.SetPosition(before);
            ++undone;
        }
    }
};

class PhysicsFixture : public ::testing::Test {
public:
    PhysicsFixture() { world.AddSystem(physics); }

    Object& Box(const std::string& name, const Vec3& center, const Vec3& size,
                int layer = GroundLayer, const Quat& rotation = Quat{1, 0, 0, 0}) {
        Object& o = world.CreateObject(name);
        o.SetLayer(layer);
        o.GetTransform().SetPositionAndRotation(center, rotation);
        o.AddComponent<BoxCollider>().Size = size;
        return o;
    }

    Object& Mesh(const std::string& name, const MeshData& mesh, int layer = GroundLayer) {
        Object& o = world.CreateObject(name);
        o.SetLayer(layer);
        o.AddComponent<FixedMesh>().data = mesh;
        o.AddComponent<MeshCollider>();
        return o;
    }

    /// A fighter standing with its feet at `feet`: radius 0.5, height 2.
    CharacterController& Fighter(const std::string& name, const Vec3& feet) {
        Object& o = world.CreateObject(name);
        o.SetLayer(FighterLayer);
        o.GetTransform().SetPosition(feet);
        return o.AddComponent<CharacterController>();
    }

    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) world.Frame(dt);
    }

    World world;
    PhysicsSystem physics;
};

/// Adds a quad (a, b, c, d counter-clockwise seen from above) as two triangles.
inline void AddQuad(MeshData& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    auto base = static_cast<uint32_t>(m.positions.size());
    for (const Vec3& p : {a, b, c, d}) m.positions.push_back(p);
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

}  // namespace engine::testing
