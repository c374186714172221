// The bamboo road played whole by the built driver on the game's own content: from the ford at
// its foot, through every fight, over the ravine and the barricade by their levers, up to the
// lantern gate on the pass, which hands the story on to the next chapter. Once with the keys of
// the test and the autoplayer only in the fights, once with the autoplayer alone.

#include "support/PlaytestSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace playtest_session;

namespace {

/// A story on record at the bamboo road, so that the main menu's resume leads into it as a
/// story run, whose lantern gate goes on to the next story position.
const char* const StoryAtTheBambooRoad =
    R"({"firstTime": 1, "SinglePlayerSaveExist": 1, "SinglePlayerLevel": "level01b",
        "SinglePlayerGameZone": 0, "SinglePlayerDifficulty": 1})";

/// Notes each checkpoint zone the first time the driver reports it.
void NoteZone(const json& state, std::vector<int>& zones) {
    if (!state["zone"].is_number_integer()) return;
    const int zone = state["zone"].get<int>();
    if (zones.empty() || zones.back() != zone) zones.push_back(zone);
}

/// The fight the hero stands in, fought out by the autoplayer until no enemy of it has shown
/// for three seconds running (the waves of a fight come one after another); false when she
/// died or it did not end in four minutes. While none is out she stands still, so that the
/// autoplayer never walks on along its own route.
bool WinTheFight(Session& s, std::vector<int>& zones) {
    int quiet = 0;
    for (int i = 0; i < 240 && quiet < 3; ++i) {
        if (s.last["enemies"].empty()) {
            s.Step(60);
            quiet = s.last["enemies"].empty() ? quiet + 1 : 0;
        } else {
            s.Send("auto 1");
        }
        NoteZone(s.last, zones);
        if (s.last["game"]["deaths"] != 0) return false;
    }
    return quiet >= 3;
}

/// Pulls the lever whose entry point is at (x, z): the attack key beside it plays her lever
/// clip.
bool PullTheLever(Session& s, double x, double z) {
    if (!WalkTo(s, x, z, 0.4)) return false;
    s.Step(20);
    bool pulled = false;
    s.Send("key down J");
    for (int i = 0; i < 60 && !pulled; ++i) pulled = s.Step(1)["hero"]["clip"] == "useLever";
    s.Send("key up J");
    s.Step(150);  // the lever's clip, and the way it opens
    return pulled;
}

}  // namespace

TEST(PlaytestLevel01b, UnderTheKeysTheHeroClimbsTheRoadFightByFightAndTheLanternGateEndsIt) {
    DataDir data(StoryAtTheBambooRoad);
    Session s(data.Option());
    ASSERT_NO_FATAL_FAILURE(ResumeTheStory(s, "level01b"));
    EXPECT_EQ(s.last["zone"], 0);
    EXPECT_TRUE(s.last["enemies"].empty()) << "nothing comes out before she walks in";
    for (const std::string& p : s.problems) ADD_FAILURE() << "on loading: " << p;

    std::vector<int> zones;
    NoteZone(s.last, zones);
    // Each leg: walk there by the keys; then a fight to win, a lever to pull, or just on. A
    // shut leg leads where she must not get yet: the way on before its lever is pulled.
    enum class Then { Walk, Fight, Shut, Lever };
    struct Leg {
        double x, z;
        Then then;
    };
    const Leg road[] = {
        {0, 10.4, Then::Fight},  // the wood-cutters' clearing
        {0, 24, Then::Walk},       {0, 29.5, Then::Walk},    {8, 29.8, Then::Walk},
        {8, 36, Then::Walk},       {8, 45.4, Then::Fight},  // the bridge head
        {8, 57.2, Then::Shut},                              // the gap in the old bridge
        {9.3, 54.25, Then::Lever},                          // lowers the span over the ravine
        {8, 57.2, Then::Walk},     {8, 60.2, Then::Walk},    {8, 64, Then::Walk},
        {8, 70, Then::Walk},       {8, 77.4, Then::Fight},    // the tea house
        {2.5, 84, Then::Walk},     {2.5, 91.4, Then::Fight},  // the barricade
        {2.5, 101.5, Then::Shut},                             // the barricade's gate
        {0.8, 98.15, Then::Lever},                            // swings it open
        {3.0, 98.8, Then::Walk},   {3.0, 103, Then::Walk},   {2.5, 113.4, Then::Fight},  // the pass
        {2, 120, Then::Walk},
    };
    int fights = 0;
    for (const Leg& leg : road) {
        SCOPED_TRACE(fmt::format("on the way to ({}, {})", leg.x, leg.z));
        if (leg.then == Then::Lever) {
            ASSERT_TRUE(PullTheLever(s, leg.x, leg.z)) << "she pulled the lever";
            continue;
        }
        if (leg.then == Then::Shut) {
            EXPECT_FALSE(WalkTo(s, leg.x, leg.z, 0.4)) << "the way on is shut before its lever";
            continue;
        }
        ASSERT_TRUE(WalkTo(s, leg.x, leg.z)) << "the way there is open";
        NoteZone(s.last, zones);
        if (leg.then == Then::Fight) {
            s.Step(60);
            EXPECT_FALSE(s.last["enemies"].empty()) << "walking in brought out the fight";
            ASSERT_TRUE(WinTheFight(s, zones)) << "and it was won";
            ++fights;
        }
    }
    EXPECT_EQ(fights, 5);
    EXPECT_EQ(zones, (std::vector<int>{0, 1, 2, 3})) << "every zone became the checkpoint in turn";

    // Into the lantern gate: the level ends, the score screen follows, and from it the story
    // goes on to the next chapter's comics.
    bool left = false;
    WalkTo(s, 2, 125.6, 0.5, [&](const json& state) {
        left = state["scene"] != "level01b";
        return left;
    });
    for (int i = 0; i < 20 && s.last["scene"] != "ScoreScreen"; ++i) s.Step(30);
    ASSERT_EQ(s.last["scene"], "ScoreScreen") << "the lantern gate ended the level";
    for (int i = 0; i < 20 && s.last["scene"] == "ScoreScreen"; ++i) s.Send("auto 2");
    EXPECT_EQ(s.last["scene"], "Comics");
    EXPECT_EQ(s.last["game"]["level"], "Comics03") << "the next story position";
    for (const std::string& p : s.problems) ADD_FAILURE() << p;
}

TEST(PlaytestLevel01b, TheAutoplayerAloneFollowsItsRouteFromTheFordToTheLanternGate) {
    DataDir data(StoryAtTheBambooRoad);
    Session s(data.Option());
    ASSERT_NO_FATAL_FAILURE(ResumeTheStory(s, "level01b"));
    for (const std::string& p : s.problems) ADD_FAILURE() << "on loading: " << p;

    // No key of the test's own: `auto` runs until its time is up or the scene changes.
    std::vector<int> zones;
    size_t mostEnemies = 0;
    for (int i = 0; i < 60 && s.last["scene"] == "level01b"; ++i) {
        s.Send("auto 10");
        ASSERT_FALSE(s.last.contains("error")) << s.last;
        NoteZone(s.last, zones);
        mostEnemies = std::max(mostEnemies, s.last["enemies"].size());
    }
    EXPECT_EQ(zones, (std::vector<int>{0, 1, 2, 3})) << "every zone became the checkpoint in turn";
    EXPECT_LE(mostEnemies, 6u) << "the waves keep the fights within bounds";
    // The lantern gate asked for the score screen, and the autoplayer presses on from it.
    for (int i = 0; i < 20 && s.last["scene"] != "Comics"; ++i) s.Send("auto 2");
    EXPECT_EQ(s.last["scene"], "Comics") << "through the lantern gate and the score screen";
    EXPECT_EQ(s.last["game"]["level"], "Comics03");
    for (const std::string& p : s.problems) ADD_FAILURE() << p;
}
