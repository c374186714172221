#include "SceneFixture.h"

#include "engine/scene/Time.h"
#include "engine/scene/detail/Scheduler.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> journal;

/// Asks for a scene load from the handler named in `When`, and records whatever else it is
/// given to run, so that a test can see nothing of the old scene runs afterwards.
class Loader : public Component {
public:
    static constexpr std::string_view TypeName = "Loader";
    std::string When;
    std::string Next = "next";
    std::string Tag = "l";

    void Describe(Fields& f) override {
        f("When", When);
        f("Next", Next);
        f("Tag", Tag);
    }
    void Log(const std::string& what) { journal.push_back(Tag + "." + what); }
    void Maybe(const std::string& stage) {
        Log(stage);
        if (When == stage) GetWorld().LoadScene(Next);
    }
    void Start() override {
        Invoke("late", 0.05f, [this] { Log("invoke"); });
        StartRoutine(Wait(), "wait");
        Maybe("start");
    }
    Routine Wait() {
        for (;;) {
            co_await Seconds(0.01f);
            Maybe("routine");
        }
    }
    void FixedStep() override { Maybe("fixed"); }
    void Step() override { Maybe("step"); }
    void AfterStep() override { Maybe("after"); }
    void OnDisable() override { Log("disable"); }
    void OnDestroy() override { Log("destroy"); }
};

/// Returns itself to a "pool" from its own fade routine, as a dying body does.
class SelfStopper : public Component {
public:
    static constexpr std::string_view TypeName = "SelfStopper";
    int steps = 0;
    bool resumedAfterStop = false;

    void Start() override { StartRoutine(Fade(), "fade"); }
    Routine Fade() {
        for (int i = 0; i < 3; ++i) {
            ++steps;
            co_await EndOfFrame{};
        }
        GetObject().SetActive(false);  // stops every routine of this object, this one too
        co_await EndOfFrame{};
        resumedAfterStop = true;
    }
};

class Loads : public engine::testing::SceneFixture {
protected:
    Loads() {
        journal.clear();
        W().Types().Add<Loader>();
        W().Types().Add<SelfStopper>();
        WriteScene("next", R"({"objects": [{"name": "N"}]})");
    }
};

}  // namespace

TEST_F(Loads, NothingOfTheOldSceneRunsOnceALoadIsAskedFor) {
    // From each stage where game code runs, ask for a load; the rest of that frame and the next
    // frame's stages must see nothing more of the scene that asked.
    for (std::string stage : {"start", "fixed", "step", "after", "routine"}) {
        SCOPED_TRACE(stage);
        WriteScene("old", R"({"objects": [
            {"components": [{"type": "Loader", "Tag": "a", "When": ")" +
                              stage + R"("}]},
            {"components": [{"type": "Loader", "Tag": "b"}]}]})");
        ASSERT_FALSE(W().LoadSceneNow("old"));
        journal.clear();
        for (int i = 0; i < 10 && W().SceneName() == "old"; ++i) W().Frame(1.0f / 60);
        ASSERT_EQ(W().SceneName(), "next");
        ASSERT_FALSE(journal.empty());
        // The request was the last thing of the old scene to run: no disable, destroy, invoke.
        EXPECT_EQ(journal.back(), "a." + stage) << ::testing::PrintToString(journal);
        size_t after = journal.size();
        Frames(5);
        EXPECT_EQ(journal.size(), after);
        EXPECT_EQ(W().GetScheduler().Count(), 0);
    }
}

TEST_F(Loads, TwoLoadsAskedTogetherHappenInTurn) {
    WriteScene("empty", R"({"objects": [{"name": "E"}]})");
    WriteScene("old", R"({"objects": []})");
    ASSERT_FALSE(W().LoadSceneNow("old"));
    W().LoadScene("empty");
    W().LoadScene("next");
    Frames(1);
    EXPECT_EQ(W().SceneName(), "next");
    EXPECT_NE(W().Find("N"), nullptr);
    EXPECT_EQ(W().Find("E"), nullptr);
}

TEST_F(Loads, KeptObjectsSurviveALoadWithTheirChildren) {
    WriteScene(
        "old",
        R"({"objects": [{"name": "Keep", "children": [{"name": "Child"}]}, {"name": "Drop"}]})");
    ASSERT_FALSE(W().LoadSceneNow("old"));
    W().Find("Keep")->KeepAcrossLoads();
    W().LoadScene("next");
    Frames(1);
    EXPECT_NE(W().Find("Keep"), nullptr);
    EXPECT_NE(W().Find("Child"), nullptr);
    EXPECT_EQ(W().Find("Drop"), nullptr);
}

TEST_F(Loads, ARoutineThatStopsItselfEndsAtItsNextWait) {
    WriteScene("s", R"({"objects": [{"name": "Body", "components": [{"type": "SelfStopper"}]}]})");
    ASSERT_FALSE(W().LoadSceneNow("s"));
    Object* body = W().Find("Body");
    auto* stopper = body->Get<SelfStopper>();
    Frames(10);
    EXPECT_EQ(stopper->steps, 3);
    EXPECT_FALSE(stopper->resumedAfterStop);
    EXPECT_EQ(W().GetScheduler().Count(), 0);
    // Switched on again (reused from a pool), it does not carry the old routine.
    body->SetActive(true);
    Frames(2);
    EXPECT_FALSE(stopper->resumedAfterStop);
}

namespace {
class Timers : public Component {
public:
    static constexpr std::string_view TypeName = "Timers";
    std::vector<float> fired;
    int endOfFrames = 0;
    Routine Twice() {
        co_await EndOfFrame{};
        ++endOfFrames;
        co_await EndOfFrame{};
        ++endOfFrames;
    }
};
}  // namespace

TEST_F(Loads, DelayedCallsFireOnSwitchedOffObjectsAndCanBeCancelledByName) {
    WriteScene("s", R"({"objects": [{"name": "T"}]})");
    ASSERT_FALSE(W().LoadSceneNow("s"));
    auto& t = W().Find("T")->AddComponent<Timers>();
    t.Invoke("a", 0.1f, [&] { t.fired.push_back(Time::SinceLevelLoad()); });
    t.Invoke("b", 0.1f, [&] { t.fired.push_back(-1); });
    t.CancelInvoke("b");
    t.GetObject().SetActive(false);
    Frames(12, 0.01f);
    ASSERT_EQ(t.fired.size(), 1u);
    EXPECT_NEAR(t.fired[0], 0.1f, 0.011f);
}

TEST_F(Loads, AWaitForTheEndOfTheFrameFromThereResumesInTheNextFrame) {
    WriteScene("s", R"({"objects": [{"name": "T"}]})");
    ASSERT_FALSE(W().LoadSceneNow("s"));
    auto& t = W().Find("T")->AddComponent<Timers>();
    t.StartRoutine(t.Twice());
    Frames(1);
    EXPECT_EQ(t.endOfFrames, 1);
    Frames(1);
    EXPECT_EQ(t.endOfFrames, 2);
}

TEST_F(Loads, TimedWaitsStandStillWhilePaused) {
    WriteScene("s", R"({"objects": [{"name": "T"}]})");
    ASSERT_FALSE(W().LoadSceneNow("s"));
    auto& t = W().Find("T")->AddComponent<Timers>();
    t.Invoke("a", 0.1f, [&] { t.fired.push_back(0); });
    W().SetTimeScale(0);
    Frames(60);
    EXPECT_TRUE(t.fired.empty());
    W().SetTimeScale(1);
    Frames(7);
    EXPECT_EQ(t.fired.size(), 1u);
}
