#include "PhysicsFixture.h"

#include <cmath>

namespace engine::testing {
namespace {

/// Hands its triangles to a MeshCollider on the same object, as a model would.
class FloorModel : public Component, public MeshSource {
public:
    static constexpr std::string_view TypeName = "FloorModel";
    FloorModel() { AddQuad(mesh, {-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}); }
    const MeshData* GetMeshData() const override { return &mesh; }
    MeshData mesh;
};

// Along +z from the origin: a trigger at 3, an inactive box at 2, a box on layer 0 at 5 and
// one on the ground layer at 10, all a metre deep.
class RaycastTest : public PhysicsFixture {
public:
    RaycastTest() {
        Box("volume", {0, 0, 3}, {1, 1, 1}, 0).Get<BoxCollider>()->IsTrigger = true;
        hidden = &Box("hidden", {0, 0, 2}, {1, 1, 1}, 0);
        hidden->SetActive(false);
        near = &Box("near", {0, 0, 5}, {1, 1, 1}, 0);
        Box("far", {0, 0, 10}, {1, 1, 1}, GroundLayer);
    }
    Object* hidden;
    Object* near;
};

struct RayCase {
    const char* what;
    float maxDistance;
    uint32_t mask;
    bool triggers;
    const char* expected;  // null: no hit
    float distance;
};

TEST_F(RaycastTest, FindsTheNearestColliderOnTheMaskWithinReach) {
    const RayCase cases[] = {
        {"anything", Unlimited, AllLayers, false, "near", 4.5f},
        {"ground only", Unlimited, GroundMask, false, "far", 9.5f},
        {"ground only, short", 9, GroundMask, false, nullptr, 0},
        {"too short", 4, AllLayers, false, nullptr, 0},
        {"triggers asked for", Unlimited, AllLayers, true, "volume", 2.5f},
        {"no layers", Unlimited, 0, true, nullptr, 0},
    };
    for (const RayCase& c : cases) {
        RaycastHit hit;
        bool found =
            Physics::Raycast({0, 0, 0}, {0, 0, 2}, c.maxDistance, c.mask, &hit, c.triggers);
        ASSERT_EQ(found, c.expected != nullptr) << c.what;
        if (!found) continue;
        EXPECT_EQ(hit.collider->Name(), c.expected) << c.what;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.what;
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3f) << c.what;
        EXPECT_NEAR(hit.normal.z, -1, 1e-3f) << c.what;
    }
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, Unlimited, AllLayers)) << "no direction";
}

TEST_F(RaycastTest, SeesObjectsWhereTheyAreNow) {
    near->GetTransform().SetPosition({0, 0, 20});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, Unlimited, AllLayers, &hit));
    EXPECT_EQ(hit.collider->Name(), "far") << "moved out of the way without a frame between";

    near->GetTransform().SetLocalScale({1, 1, 4});
    near->GetTransform().SetPosition({0, 0, 5});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, Unlimited, AllLayers, &hit));
    EXPECT_NEAR(hit.distance, 3, 1e-3f) << "scaled to 4 m deep";

    hidden->SetActive(true);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, Unlimited, AllLayers, &hit));
    EXPECT_EQ(hit.collider->Name(), "hidden");
}

// A fighter is placed on the ground by a ray from a metre above its spawn point, 5 m down,
// against the ground layer only: fighters standing there must not get in the way.
TEST_F(RaycastTest, TheSpawnRayFindsGroundUnderFighters) {
    Object& floor = world.CreateObject("floor");
    floor.SetLayer(GroundLayer);
    floor.AddComponent<FloorModel>();
    floor.AddComponent<MeshCollider>();
    floor.GetTransform().SetPosition({0, -1.5f, -20});
    Fighter("standing", {0, -1.5f, -20});

    RaycastHit hit;
    ASSERT_TRUE(
        Physics::Raycast(Vec3{0.2f, -1, -20} + Vec3{0, 1, 0}, {0, -1, 0}, 5, GroundMask, &hit));
    EXPECT_EQ(hit.collider->Name(), "floor");
    EXPECT_NEAR(hit.point.y, -1.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({0, 5, -20}, {0, -1, 0}, 5, GroundMask)) << "out of reach";
}

}  // namespace
}  // namespace engine::testing
