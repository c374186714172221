/*
 * Checks when the world calls its handlers during a load and a frame, by having components and a
 * system append lines to one shared journal and comparing the result. Scenes are written as JSON,
 * loaded at once and then driven with Frame or Frames at chosen time steps. Tests clear the
 * journal after loading when only the frames matter, since creating and enabling already write to
 * it during the load.
 */
#include "SceneFixture.h"

#include "engine/scene/Time.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Outlives a single test, so the FrameOrder constructor empties it.
std::vector<std::string> journal;

/// Writes every handler it gets into the journal, with its own name.
class Recorder : public Component {
public:
    static constexpr std::string_view TypeName = "Recorder";
    std::string Tag = "r";
    Object* Other = nullptr;
    bool SwitchOffOnEnable = false;

    void Describe(Fields& f) override {
        f("Tag", Tag);
        f("Other", Other);
        f("SwitchOffOnEnable", SwitchOffOnEnable);
    }
    void Log(const std::string& what) { journal.push_back(Tag + "." + what); }
    // Naming Other here proves that the reference was already set when the handler ran.
    void OnCreate() override { Log(Other ? "create(other=" + Other->Name() + ")" : "create"); }
    void OnEnable() override {
        Log("enable");
        // Turns the object off from within its own enabling, the re-entrant case that
        // AnEnableHandlerMaySwitchItsObjectOff covers.
        if (SwitchOffOnEnable) GetObject().SetActive(false);
    }
    void OnDisable() override { Log("disable"); }
    void Start() override { Log("start"); }
    void FixedStep() override { Log("fixed"); }
    void Step() override { Log("step"); }
    void AfterStep() override { Log("after"); }
    void OnDestroy() override { Log("destroy"); }
};

/// Records the stages that the world hands to modules.
class StageRecorder : public System {
public:
    void Events() override { journal.push_back("sys.events"); }
    void AfterFixedStep() override { journal.push_back("sys.afterfixed"); }
    void Animate() override { journal.push_back("sys.animate"); }
    void Draw() override { journal.push_back("sys.draw"); }
    void EndFrame() override { journal.push_back("sys.end"); }
};

class FrameOrder : public engine::testing::SceneFixture {
protected:
    FrameOrder() {
        journal.clear();
        // The type has to be registered before a scene that names Recorder is loaded.
        W().Types().Add<Recorder>();
    }
};

}  // namespace

TEST_F(FrameOrder, CreationHandlersRunForEveryObjectBeforeAnyStartWithReferencesSet) {
    // The two objects point at each other, so no order of building them one by one could have both
    // references ready; they must be set in between building and OnCreate.
    WriteScene("s", R"({"objects": [
        {"id": "a", "name": "A", "components": [{"type": "Recorder", "Tag": "a", "Other": "@b"}]},
        {"id": "b", "name": "B", "active": false,
         "components": [{"type": "Recorder", "Tag": "b", "Other": "@a"}]}
    ]})");
    ASSERT_FALSE(W().LoadSceneNow("s"));
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a.create(other=B)", "b.create(other=A)", "a.enable"}));
    journal.clear();
    Frames(1);
    // The inactive object was created but neither enabled nor started.
    EXPECT_EQ(journal.front(), "a.start");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b.start"), 0);
}

TEST_F(FrameOrder, AFrameRunsItsStagesInOrder) {
    StageRecorder stages;
    W().AddSystem(stages);
    WriteScene("s", R"({"objects": [{"components": [{"type": "Recorder"}]}]})");
    ASSERT_FALSE(W().LoadSceneNow("s"));
    journal.clear();
    // 0.05 s holds two fixed steps of 0.02 s.
    W().Frame(0.05f);
    // Start comes before the first fixed step, AfterFixedStep follows each fixed step rather than
    // the pair, and Animate sits between Step and AfterStep.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"sys.events", "r.start", "r.fixed", "sys.afterfixed",
                                        "r.fixed", "sys.afterfixed", "r.step", "sys.animate",
                                        "r.after", "sys.draw", "sys.end"}));
    // stages is a local while the world belongs to the fixture, so it must be taken out before it
    // goes out of scope.
    W().RemoveSystem(stages);
}

TEST_F(FrameOrder, FixedStepsFollowScaledTimeAndStopWhenPaused) {
    WriteScene("s", R"({"objects": [{"components": [{"type": "Recorder"}]}]})");
    ASSERT_FALSE(W().LoadSceneNow("s"));
    auto fixedSteps = [] { return std::count(journal.begin(), journal.end(), "r.fixed"); };
    journal.clear();
    Frames(50, 0.02f);  // one second
    EXPECT_EQ(fixedSteps(), 50);
    journal.clear();
    W().SetTimeScale(0.25f);
    Frames(50, 0.02f);
    // 50 frames of 0.02 s at a quarter speed make 0.25 s of scaled time, or 12.5 fixed steps of
    // 0.02 s. The count is whole, hence the tolerance of one.
    EXPECT_NEAR(static_cast<double>(fixedSteps()), 12.5, 1.0);
    journal.clear();
    W().SetTimeScale(0);
    Frames(10, 0.02f);
    EXPECT_EQ(fixedSteps(), 0);
    EXPECT_EQ(Time::Delta(), 0.0f);
}

TEST_F(FrameOrder, ALongFrameIsCutToATenthOfASecond) {
    WriteScene("s", R"({"objects": []})");
    ASSERT_FALSE(W().LoadSceneNow("s"));
    float before = Time::Now();
    W().Frame(3.0f);
    EXPECT_NEAR(Time::Now() - before, 0.1f, 1e-5f);
}

TEST_F(FrameOrder, AnEnableHandlerMaySwitchItsObjectOff) {
    // x switches the object off during the load, so y on the same object must not reach Step in
    // the two frames that follow.
    WriteScene("s", R"({"objects": [{"name": "A", "components": [
        {"type": "Recorder", "Tag": "x", "SwitchOffOnEnable": true}, {"type": "Recorder", "Tag": "y"}]}]})");
    ASSERT_FALSE(W().LoadSceneNow("s"));
    Frames(2);
    Object* a = nullptr;
    for (auto* o : W().Objects())
        if (o->Name() == "A") a = o;
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->ActiveInHierarchy());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "y.step"), 0);
}

TEST_F(FrameOrder, DestroyedObjectsGoAtTheEndOfTheFrameWithTheirChildren) {
    WriteScene("s", R"({"objects": [{"name": "P", "components": [{"type": "Recorder", "Tag": "p"}],
        "children": [{"name": "C", "components": [{"type": "Recorder", "Tag": "c"}]}]}]})");
    ASSERT_FALSE(W().LoadSceneNow("s"));
    Frames(1);
    W().Find("P")->Destroy();
    // Destroy does not remove at once: parent and child are both still counted until a frame has
    // run.
    EXPECT_EQ(W().ObjectCount(), 2u);
    journal.clear();
    Frames(1);
    EXPECT_EQ(W().ObjectCount(), 0u);
    // A doomed object no longer steps in the frame that removes it. Destroy was called on P alone,
    // so c.destroy shows that the child went with it.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.step"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "c.destroy"), 1);
}
