/*
 * Checks who hears what when bodies and a trigger volume start and stop overlapping. The fixture
 * gives both the volume and a fighter a log, each test moves, switches or destroys one of them,
 * and the two logs are then compared with the exact list expected. Overlaps that come from placing
 * or enabling something are found by the next fixed step, so those tests call Step() first. Exits
 * caused by switching off or destroying arrive inside that call, with no step between.
 */
#include "PhysicsFixture.h"

namespace engine::testing {
namespace {

/// Writes down what its object hears.
class TriggerLog : public Component {
public:
    static constexpr std::string_view TypeName = "TriggerLog";
    std::vector<std::string> heard;

    void OnTriggerEnter(Collider& other) override { heard.push_back("enter " + other.Name()); }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.Name()); }
};

using Heard = std::vector<std::string>;

// The volume spans -1 to 1 in x and z and 0 to 2 in y. The fighter starts at x = 10, well clear of
// it, so both logs begin empty.
class TriggerTest : public PhysicsFixture {
public:
    TriggerTest() {
        Object& v = Box("volume", {0, 1, 0}, {2, 2, 2});
        v.Get<BoxCollider>()->IsTrigger = true;
        volume = &v.AddComponent<TriggerLog>();
        CharacterController& hero = Fighter("hero", {10, 0, 0});
        body = &hero.GetObject().AddComponent<TriggerLog>();
    }

    Object& Volume() { return volume->GetObject(); }
    Object& Hero() { return body->GetObject(); }
    void Step() { world.Frame(0.02f); }  // one fixed step

    // Both point at components of objects in the world. Once a test has destroyed the hero it
    // reads only the volume's log.
    TriggerLog* volume;
    TriggerLog* body;
};

TEST_F(TriggerTest, ABodyPlacedInsideEntersOnceAndExitsWhenItLeaves) {
    Step();
    EXPECT_TRUE(volume->heard.empty());

    // With radius 0.5 the fighter covers x from 0 to 1, inside the volume. The second step shows
    // that staying inside is not reported again.
    Hero().GetTransform().SetPosition({0.5f, 0, 0});
    Step();
    Step();
    EXPECT_EQ(volume->heard, Heard{"enter hero"});
    EXPECT_EQ(body->heard, Heard{"enter volume"});

    Hero().GetTransform().SetPosition({0, 0, 5});
    Step();
    EXPECT_EQ(volume->heard, (Heard{"enter hero", "exit hero"}));
    EXPECT_EQ(body->heard, (Heard{"enter volume", "exit volume"}));
}

TEST_F(TriggerTest, NothingIsReportedWhilePaused) {
    Hero().GetTransform().SetPosition({0, 0, 0});
    // At scale 0 frames still run but game time stands still, so the overlap waits for the first
    // step after the scale is restored.
    world.SetTimeScale(0);
    Frames(5);
    EXPECT_TRUE(volume->heard.empty()) << "no fixed step has run";
    world.SetTimeScale(1);
    Step();
    EXPECT_EQ(volume->heard, Heard{"enter hero"});
}

TEST_F(TriggerTest, SwitchingOnAroundABodyEntersAndSwitchingOffExits) {
    Volume().SetActive(false);
    Hero().GetTransform().SetPosition({0, 0, 0});
    Step();
    EXPECT_TRUE(body->heard.empty());

    Volume().SetActive(true);
    Step();
    EXPECT_EQ(volume->heard, Heard{"enter hero"});
    EXPECT_EQ(body->heard, Heard{"enter volume"});

    // Switched off, an object hears nothing more; the other side hears the exit at once.
    Volume().SetActive(false);
    EXPECT_EQ(body->heard, (Heard{"enter volume", "exit volume"}));
    EXPECT_EQ(volume->heard, Heard{"enter hero"});

    Volume().SetActive(true);
    Step();
    // Only the collider switched off: both objects are still active, both hear.
    Volume().Get<BoxCollider>()->SetEnabled(false);
    // The first switch-off left no exit in this log, which is why two enters stand in a row.
    EXPECT_EQ(volume->heard, (Heard{"enter hero", "enter hero", "exit hero"}));
    EXPECT_EQ(body->heard.back(), "exit volume");
    Step();
    EXPECT_EQ(volume->heard.size(), 3u) << "a disabled volume stays quiet";
}

TEST_F(TriggerTest, ADestroyedBodyExits) {
    Hero().GetTransform().SetPosition({0, 0, 0});
    Step();
    Hero().Destroy();
    EXPECT_EQ(volume->heard, (Heard{"enter hero", "exit hero"}));
    Step();
    Step();
    EXPECT_EQ(volume->heard.size(), 2u);
    // The exit must also drop the remembered pair, or later steps would still track a body that is
    // gone.
    EXPECT_EQ(physics.OverlapCount(), 0u);
}

TEST_F(TriggerTest, OnlyBodiesAreDetected) {
    Hero().Destroy();
    Step();
    // Puts a half-metre box on layer 0 at the volume's centre. The flags are set before any step
    // runs, so detection never sees the box half set up.
    auto place = [&](const std::string& name, auto&& setup) {
        Object& o = Box(name, {0, 1, 0}, {0.5f, 0.5f, 0.5f}, 0);
        setup(*o.Get<BoxCollider>());
        return &o;
    };
    place("scenery", [](BoxCollider&) {});
    place("other volume", [](BoxCollider& c) { c.IsTrigger = true; });
    place("blade", [](BoxCollider& c) { c.IsBody = true; });
    CharacterController& ghost = Fighter("ghost", {0, 0, 0});
    ghost.SetDetectCollisions(false);
    Step();
    // The plain box, the other trigger and the undetected fighter all overlap too; only the box
    // marked IsBody counts.
    EXPECT_EQ(volume->heard, Heard{"enter blade"});

    ghost.SetDetectCollisions(true);
    Step();
    EXPECT_EQ(volume->heard.back(), "enter ghost");
}

// 120 frames of 1/60 s at 4 m/s carry the hero 8 m, from x = -4 to 4, right through the volume.
// The ground's top lies at y = 0; without it GameMover would undo each move.
TEST_F(TriggerTest, AFighterWalkingThroughEntersAndExits) {
    Box("ground", {0, -0.5f, 0}, {40, 1, 40});
    Hero().GetTransform().SetPosition({-4, 0, 0});
    Hero().AddComponent<GameMover>().Velocity = {4, 0, 0};
    Frames(120);
    EXPECT_EQ(volume->heard, (Heard{"enter hero", "exit hero"}));
    EXPECT_EQ(body->heard, (Heard{"enter volume", "exit volume"}));
}

}  // namespace
}  // namespace engine::testing
