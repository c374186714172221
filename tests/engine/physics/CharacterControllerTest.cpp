/*
 * Checks how the character controller moves over and reports ground, walls, steps and other
 * fighters. A table of grounds is crossed with a table of clocks; for each pair the test builds
 * the ground, adds a fighter with a mover, runs the frames, and hands a summary of the walk to
 * that ground's own check. The remaining tests place fighters by hand and mostly examine the flags
 * returned by a single move. Ground surfaces lie at height 0, so a fighter's y shows directly
 * whether it climbed or sank.
 */
#include "PhysicsFixture.h"

#include <cmath>
#include <functional>

namespace engine::testing {
namespace {

constexpr float Speed = 4;  // metres per second, along +x
constexpr float ScaledSeconds = 1.5f;
const float Tan25 = std::tan(25 * math::Deg2Rad);
const float Tan60 = std::tan(60 * math::Deg2Rad);

/// How time passes: frames of this many real seconds, at this time scale.
struct Clock {
    const char* name;
    float frameSeconds;
    float timeScale;
};
// The paused clock still runs frames, so the mover keeps calling the controller with no distance
// to cover.
constexpr Clock Clocks[] = {
    {"At20fps", 1.0f / 20, 1},       {"At60fps", 1.0f / 60, 1}, {"At240fps", 1.0f / 240, 1},
    {"SlowMotion", 1.0f / 60, 0.1f}, {"Paused", 1.0f / 60, 0},
};

// Summary of one run: where it began and ended, plus the mover's counts of moves made and moves
// taken back.
struct Walk {
    Vec3 start, end;
    int moves, undone;
    float seconds;  // scaled time walked
};

using Build = std::function<void(PhysicsFixture&)>;
using Check = std::function<void(const Walk&)>;

// One row of the ground table. Build runs before the fighter exists, and Check receives the
// finished walk.
struct GroundCase {
    const char* name;
    Build build;
    Vec3 velocity;
    bool mayBeUndone;  // the walk runs into something that refuses it
    Check check;
};

// GoogleTest finds these overloads by argument type and prints the name in place of the raw bytes.
void PrintTo(const GroundCase& c, std::ostream* os) {
    *os << c.name;
}
void PrintTo(const Clock& c, std::ostream* os) {
    *os << c.name;
}

// Distance along x if nothing is in the way: 6 m for 1.5 s, and 0 when paused. Sideways velocity
// is not included.
float Travel(const Walk& w) {
    return Speed * w.seconds;
}

// Flat at height 0 up to startX, then a ramp 20 m long in x. Both quads use the same edge at
// startX, so there is no gap to catch on.
MeshData FlatThenRamp(float startX, float tanAngle) {
    MeshData m;
    AddQuad(m, {-10, 0, -5}, {-10, 0, 5}, {startX, 0, 5}, {startX, 0, -5});
    float far = startX + 20;
    AddQuad(m, {startX, 0, -5}, {startX, 0, 5}, {far, 20 * tanAngle, 5}, {far, 20 * tanAngle, -5});
    return m;
}

/// Flat ground of many small triangles, which the capsule crosses seam after seam.
MeshData FineGrid() {
    MeshData m;
    // At this cell size a 6 m walk crosses about sixteen seams in x, and the sideways drift
    // crosses some in z.
    constexpr float Cell = 0.37f;
    for (float x = -5; x < 15; x += Cell)
        for (float z = -5; z < 5; z += Cell)
            AddQuad(m, {x, 0, z}, {x, 0, z + Cell}, {x + Cell, 0, z + Cell}, {x + Cell, 0, z});
    return m;
}

const GroundCase GroundCases[] = {
    {"FlatGround",
     [](PhysicsFixture& f) {
         // A box is given by its centre and full size, so a centre of -0.5 with height 1 puts the
         // top at 0.
         f.Box("ground", {0, -0.5f, 0}, {60, 1, 20});
     },
     {Speed, 0, 0},
     false,
     [](const Walk& w) {
         EXPECT_NEAR(w.end.x, w.start.x + Travel(w), 0.05f);
         EXPECT_NEAR(w.end.y, 0, 0.05f);
     }},
    {"WalkableSlope",
     [](PhysicsFixture& f) { f.Mesh("ramp", FlatThenRamp(1, Tan25)); },
     {Speed, 0, 0},
     false,
     [](const Walk& w) {
         // A paused walk covers no distance, and the strict comparison below would then fail.
         if (w.seconds == 0) {
             EXPECT_NEAR(w.end.x, w.start.x, 1e-4f);
             return;
         }
         // Climbing costs horizontal progress, so this asks for 70 percent: 4.2 m of the 6.
         EXPECT_GT(w.end.x, w.start.x + 0.7f * Travel(w));
         EXPECT_NEAR(w.end.y, (w.end.x - 1) * Tan25, 0.15f) << "on the ramp's surface";
     }},
    {"TooSteepSlope",
     [](PhysicsFixture& f) { f.Mesh("cliff", FlatThenRamp(1, Tan60)); },
     {Speed, 0, 0},
     false,
     [](const Walk& w) {
         EXPECT_LT(w.end.x, 1.0f);
         EXPECT_NEAR(w.end.y, 0, 0.05f) << "did not climb";
     }},
    {"MeshSeams",
     [](PhysicsFixture& f) { f.Mesh("grid", FineGrid()); },
     {Speed, 0, Speed * 0.3f},
     false,
     [](const Walk& w) {
         EXPECT_NEAR(w.end.x, w.start.x + Travel(w), 0.05f);
         EXPECT_NEAR(w.end.y, 0, 0.05f);
     }},
    {"BoxSeams",
     [](PhysicsFixture& f) {
         // Tiles laid edge to edge, a millimetre off level now and then, as levels are built.
         for (int i = 0; i < 20; ++i) {
             // Tiles 1, 4, 7 and so on stand 1 mm higher, giving the capsule small edges both up
             // and down.
             float top = (i % 3 == 1) ? 0.001f : 0;
             f.Box("tile" + std::to_string(i), {-2.5f + i, top - 0.25f, 0}, {1, 0.5f, 4});
         }
     },
     {Speed, 0, 0},
     false,
     [](const Walk& w) {
         EXPECT_NEAR(w.end.x, w.start.x + Travel(w), 0.05f);
         EXPECT_NEAR(w.end.y, 0, 0.05f);
     }},
    {"Wall",
     [](PhysicsFixture& f) {
         f.Box("ground", {0, -0.5f, 0}, {60, 1, 20});
         f.Box("wall", {3.5f, 1.5f, 0}, {1, 3, 20});
     },
     {Speed, 0, 1},
     false,
     [](const Walk& w) {
         // The wall's near face is at 3.5 - 0.5 = 3, and the capsule's radius of 0.5 keeps its
         // centre at 2.5 or less.
         EXPECT_LE(w.end.x, 2.5f) << "kept out of the wall";
         // The minimum covers both outcomes: a paused walk stays at 0, and a moving one stops
         // about 2 cm short of contact.
         EXPECT_NEAR(w.end.x, std::min(w.start.x + Travel(w), 2.48f), 0.05f);
         EXPECT_NEAR(w.end.z, w.start.z + w.seconds, 0.05f) << "slid along it";
         EXPECT_NEAR(w.end.y, 0, 0.05f);
     }},
    {"Ledge",
     [](PhysicsFixture& f) {
         // Centre -3 and width 10 put the rim at x = 2.
         f.Box("platform", {-3, -0.5f, 0}, {10, 1, 10});
     },
     {Speed, 0, 0},
     true,
     [](const Walk& w) {
         EXPECT_NEAR(w.end.y, 0, 0.05f) << "never went over, nor sank onto the rim";
         EXPECT_LT(w.end.x, 2.0f + 0.1f);
         if (w.seconds == 0) {
             EXPECT_EQ(w.undone, 0);
             return;
         }
         // A refused step is undone whole, so the stopping point depends on the step length. At 20
         // frames a second that is 0.2 m, which the margin of 0.25 covers.
         EXPECT_GT(w.end.x, 2.0f - 0.25f) << "walked right up to the edge";
         EXPECT_GT(w.undone, 0) << "the step off was refused";
     }},
    {"SmallStep",
     [](PhysicsFixture& f) {
         f.Box("ground", {0, -0.5f, 0}, {60, 1, 20});
         f.Box("step", {7, 0.1f, 0}, {10, 0.2f, 20});
     },
     {Speed, 0, 0},
     false,
     [](const Walk& w) {
         EXPECT_NEAR(w.end.x, w.start.x + Travel(w), 0.1f);
         // The step's face is at x = 2. A moving walk ends near 6, on top of it, while a paused
         // one is still on the ground at 0.
         EXPECT_NEAR(w.end.y, w.end.x > 2.5f ? 0.2f : 0.0f, 0.05f);
     }},
    {"StepTooHigh",
     [](PhysicsFixture& f) {
         f.Box("ground", {0, -0.5f, 0}, {60, 1, 20});
         f.Box("step", {7, 0.225f, 0}, {10, 0.45f, 20});
     },
     {Speed, 0, 0},
     false,
     [](const Walk& w) {
         // The face at 2 less the radius gives 1.5, with 0.1 to spare.
         EXPECT_LT(w.end.x, 1.6f);
         EXPECT_NEAR(w.end.y, 0, 0.05f);
     }},
};

// Nine grounds times five clocks make 45 runs.
class GroundReport : public PhysicsFixture,
                     public ::testing::WithParamInterface<std::tuple<GroundCase, Clock>> {};

// The game undoes every move that ends without ground below, so a wrong report either
// freezes a fighter (false "no ground") or walks it into the air (false "ground").
TEST_P(GroundReport, HoldsAsTheGameMoves) {
    const auto& [ground, clock] = GetParam();
    ground.build(*this);
    CharacterController& hero = Fighter("hero", {0, 0, 0});
    auto& mover = hero.GetObject().AddComponent<GameMover>();
    mover.Velocity = ground.velocity;
    world.SetTimeScale(clock.timeScale);

    // Picks the frame count that adds up to 1.5 s of scaled time: 90 at 60 frames a second, 900 in
    // slow motion. The paused clock would divide by zero, so it gets a fixed 30.
    const int frames =
        clock.timeScale > 0
            ? static_cast<int>(std::lround(ScaledSeconds / (clock.frameSeconds * clock.timeScale)))
            : 30;
    Frames(frames, clock.frameSeconds);

    Walk walk{{0, 0, 0},
              hero.GetTransform().Position(),
              mover.moves,
              mover.undone,
              frames * clock.frameSeconds * clock.timeScale};
    // One move a frame is expected even while paused; a mover that did not run would pass some
    // ground checks by standing still.
    EXPECT_EQ(walk.moves, frames);
    if (!ground.mayBeUndone) {
        EXPECT_EQ(walk.undone, 0) << "a move was refused";
    }
    // At the ledge the last move may have been a refused one, so the final report may say there is
    // no ground.
    EXPECT_TRUE(hero.IsGrounded() || ground.mayBeUndone);
    ground.check(walk);
}

INSTANTIATE_TEST_SUITE_P(Cases, GroundReport,
                         ::testing::Combine(::testing::ValuesIn(GroundCases),
                                            ::testing::ValuesIn(Clocks)),
                         [](const auto& info) {
                             // Joins both names into one such as WallPaused, since GoogleTest
                             // needs unique names without spaces.
                             return std::string(std::get<0>(info.param).name) +
                                    std::get<1>(info.param).name;
                         });

using CharacterControllerTest = PhysicsFixture;

TEST_F(CharacterControllerTest, ReportsBelowSidesAndAboveApart) {
    Box("ground", {0, -0.5f, 0}, {20, 1, 20});
    Box("wall", {1.5f, 1, 0}, {1, 4, 20});
    Box("ceiling", {-3, 2.5f, 0}, {2, 1, 2});
    CharacterController& c = Fighter("hero", {0, 0, 0});

    EXPECT_EQ(c.Move({0, 0, 0}), CollisionFlags::Below) << "a zero move still finds the ground";
    EXPECT_EQ(c.Move({2, -0.1f, 0}), CollisionFlags::Below | CollisionFlags::Sides);
    // The wall's face is at 1, less the radius of 0.5.
    EXPECT_NEAR(c.GetTransform().Position().x, 0.5f, 0.03f);

    c.GetTransform().SetPosition({-3, 0, 0});
    // The ceiling's underside is at 2.5 - 0.5 = 2, which stops the rise almost at once and leaves
    // the ground within reach.
    EXPECT_EQ(c.Move({0, 1, 0}), CollisionFlags::Above | CollisionFlags::Below)
        << "head against the ceiling, feet within reach of the ground";
    EXPECT_LT(c.GetTransform().Position().y, 0.05f);

    c.GetTransform().SetPosition({-6, 3, 0});
    EXPECT_EQ(c.Move({0, -0.1f, 0}), CollisionFlags::Nothing) << "in the air";
    EXPECT_FALSE(c.IsGrounded());
}

TEST_F(CharacterControllerTest, FightersPushingIntoEachOtherBlockButNeverClimb) {
    Box("ground", {0, -0.5f, 0}, {40, 1, 40});
    for (float dt : {1.0f / 20, 1.0f / 60, 1.0f / 240}) {
        CharacterController& a = Fighter("a", {-2, 0, 0});
        // The 0.2 m offset in z keeps the two from meeting exactly head on.
        CharacterController& b = Fighter("b", {2, 0, 0.2f});
        auto& ma = a.GetObject().AddComponent<GameMover>();
        auto& mb = b.GetObject().AddComponent<GameMover>();
        ma.Velocity = {3, 0, 0};
        mb.Velocity = {-3, 0, 0};
        // They start 4 m apart and close at 6 m a second, so they touch after about half a second
        // and push for the remaining 1.5 s.
        Frames(static_cast<int>(2 / dt), dt);

        Vec3 pa = a.GetTransform().Position(), pb = b.GetTransform().Position();
        EXPECT_NEAR(pa.y, 0, 0.05f) << dt;
        EXPECT_NEAR(pb.y, 0, 0.05f) << dt;
        EXPECT_GE(math::Distance(pa, pb), 1.0f - 0.01f) << "capsules of radius 0.5 do not overlap";
        EXPECT_EQ(ma.undone + mb.undone, 0) << "both stay on the ground throughout";
        a.GetObject().Destroy();
        b.GetObject().Destroy();
        // Gives the destroyed pair a frame to go before the next two are placed on the same spots.
        Frames(1, dt);
    }
}

TEST_F(CharacterControllerTest, OverlappingFightersComeApartEvenWhilePaused) {
    Box("ground", {0, -0.5f, 0}, {40, 1, 40});
    CharacterController& a = Fighter("a", {0, 0, 0});
    CharacterController& b = Fighter("b", {0, 0, 0});  // spawned on the same point
    CharacterController& c = Fighter("c", {5.3f, 0, 0});
    CharacterController& d = Fighter("d", {5, 0, 0});  // 0.3 m apart
    // No velocity is set and time stands still, so whatever separates them comes from moves of
    // zero length.
    for (auto* f : {&a, &b, &c, &d}) f->GetObject().AddComponent<GameMover>();
    world.SetTimeScale(0);
    Frames(2);

    // These two share one point, so the line between them has no length and gives no direction to
    // push along. The limit is two radii less a centimetre.
    EXPECT_GE(math::Distance(a.GetTransform().Position(), b.GetTransform().Position()), 0.99f);
    EXPECT_GE(math::Distance(c.GetTransform().Position(), d.GetTransform().Position()), 0.99f);
    for (auto* f : {&a, &b, &c, &d}) {
        EXPECT_NEAR(f->GetTransform().Position().y, 0, 0.05f) << f->Name();
        EXPECT_TRUE(f->IsGrounded()) << f->Name();
    }
}

TEST_F(CharacterControllerTest, AFighterIsNotGroundForAnother) {
    Box("ground", {0, -0.5f, 0}, {40, 1, 40});
    CharacterController& below = Fighter("below", {0, 0, 0});
    CharacterController& above = Fighter("above", {0.1f, 2.3f, 0});
    // Unhindered, this would end at 1.8 m, inside the fighter below. The 0.1 m offset in x settles
    // which side it slides off to.
    CollisionFlags flags = above.Move({0, -0.5f, 0});
    EXPECT_FALSE(Has(flags, CollisionFlags::Below));
    EXPECT_GT(above.GetTransform().Position().x, 0.1f) << "pushed off to the side";
    // The one below must stay put: the moving fighter gives way.
    EXPECT_NEAR(below.GetTransform().Position().x, 0, 1e-5f);
}

TEST_F(CharacterControllerTest, ABodyWithoutCollisionsIsOutOfEveryonesWay) {
    Box("ground", {0, -0.5f, 0}, {40, 1, 40});
    CharacterController& dying = Fighter("dying", {0, 0, 0});
    CharacterController& walker = Fighter("walker", {-2, 0, 0});
    dying.SetDetectCollisions(false);
    // Moves the capsule 20 m down while the object itself stays at the origin.
    dying.SetCenter(Vec3{0, -20, 0});

    // The ray crosses the origin at height 1, right through where the body would stand.
    EXPECT_FALSE(Physics::Raycast({0, 1, -5}, {0, 0, 1}, 10, AllLayers)) << "rays miss it";
    EXPECT_EQ(walker.Move({4, 0, 0}), CollisionFlags::Below) << "walked straight through";
    // Going from -2 by 4 m passes x = 0, and arriving at 2 shows that nothing slowed the move.
    EXPECT_NEAR(walker.GetTransform().Position().x, 2, 1e-3f);
    EXPECT_FALSE(dying.IsGrounded() || Has(dying.Move({0, 0, 0}), CollisionFlags::Below))
        << "its own capsule is far below the floor";
}

}  // namespace
}  // namespace engine::testing
