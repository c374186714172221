// The warden's yard, played whole by the built driver on the baked level: from the gate house
// past every lesson board, through the four practice fights and the lever's fence to the lantern
// gate, once under the player's keys and once by the autoplayer alone, which then finds itself
// back at the main menu.

#include "support/PlaytestSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace playtest_session;

namespace {

/// One court of the yard: the way from where she stands into its fight, the way on after it
/// (barrels, the lever) and the point past its far side where the next court begins.
struct Court {
    std::vector<Point> toFight;
    Point beyond;
};

// Through the gate house, the training posts, the lever court and up to the lantern court.
const std::vector<Court> Courts = {
    {{{0, -3}, {0, 3}, {0, 6.5}}, {-2, 22.5}},
    {{{-0.5, 26.5}}, {2, 42.5}},
    {{{2, 46.5}}, {0, 62}},
    {{{0, 66.5}}, {0, 79.0}},
};

// The lever that lifts the fence of the lever court, and where she stands to pull it.
constexpr Point LeverEntry{4.2, 58.05};
constexpr Point BeforeFence{0, 58.4};

/// The first line of the lesson board on screen, or "" when none shows.
std::string Lesson(const json& state, const std::vector<std::string>& lessons) {
    for (const json& t : state["texts"])
        if (std::find(lessons.begin(), lessons.end(), t.get<std::string>()) != lessons.end())
            return t.get<std::string>();
    return {};
}

}  // namespace

TEST(PlaytestTutorial, TheHeroWalksPastEveryLessonAndThroughEveryFightToTheLanternGate) {
    Session s("--scene tutorial");
    ASSERT_TRUE(s.Step(60).is_object());
    ASSERT_EQ(s.last["scene"], "tutorial");
    ASSERT_TRUE(s.last["hero"].is_object());
    EXPECT_EQ(Zone(s.last), 0);
    EXPECT_TRUE(s.problems.empty()) << "the yard loaded with no complaint";
    EXPECT_TRUE(s.last["enemies"].empty()) << "the gate house is quiet until she walks in";

    // Only the first board reads at the start: one lesson at a time.
    const std::vector<std::string> lessons = {
        "Walk with W A S D. Follow the stone path through the yard.",
        "J is the X cut: quick and light. Try it on a straw dummy.",
        "K is the O cut: slower, but it hits harder.",
        "Cut in rhythm to chain a combo: X X X, or O O O.",
        "Space rolls. When a foe winds up, roll clear!",
        "Cut barrels open: there are coins inside.",
        "Fence in the way? Stand at the lever and press J.",
        "Press I for the shop: spend coins on health, sword and combos.",
        "Escape pauses the game. You can rebind keys there too.",
        "Walk through the lantern gate to end your training.",
    };
    EXPECT_EQ(Lesson(s.last, lessons), lessons.front());
    int boards = 0;
    for (const json& t : s.last["texts"])
        boards += std::count(lessons.begin(), lessons.end(), t.get<std::string>());
    EXPECT_EQ(boards, 1);

    std::vector<std::string> read = {Lesson(s.last, lessons)};
    const auto note = [&] {
        const std::string lesson = Lesson(s.last, lessons);
        if (!lesson.empty() && lesson != read.back()) read.push_back(lesson);
    };
    // Walks her by the keys to `to`, fighting whoever stops her, reading the boards she passes.
    const auto walk = [&](Point to) {
        for (int attempt = 0; attempt < 6; ++attempt) {
            if (WalkTo(s, to.x, to.z, 0.5, [&](const json&) {
                    note();
                    return false;
                }))
                return true;
            WinTheFight(s, 120);
        }
        return false;
    };

    int deathsBefore = s.last["game"]["deaths"].get<int>();
    for (size_t i = 0; i < Courts.size(); ++i) {
        const Court& court = Courts[i];
        for (const Point& p : court.toFight) ASSERT_TRUE(walk(p)) << "court " << i;
        const bool wave = AWaveCameOut(s);
        ASSERT_TRUE(wave) << "fight " << i << " began";
        WinTheFight(s, 120);
        ASSERT_TRUE(s.last["enemies"].empty()) << "fight " << i << " was won";
        EXPECT_EQ(s.last["game"]["deaths"].get<int>(), deathsBefore) << "fight " << i;
        deathsBefore = s.last["game"]["deaths"].get<int>();
        if (i + 1 == Courts.size()) break;

        if (i == 2) {
            // The fence bars the way on until she pulls the lever beside it.
            ASSERT_TRUE(walk(BeforeFence));
            EXPECT_FALSE(WalkTo(s, court.beyond.x, court.beyond.z, 0.5))
                << "the fence is shut before the lever is pulled";
            EXPECT_LT(s.last["hero"]["position"][2].get<double>(), 60);
            ASSERT_TRUE(walk(LeverEntry));
            s.Key("J");
            s.Step(150);
        }
        ASSERT_TRUE(walk(court.beyond)) << "through the far side of court " << i;
        EXPECT_EQ(Zone(s.last), static_cast<int>(i) + 1);
    }

    // Won, the last fight lights the lantern gate; walking in ends the lesson.
    const Point gate = Courts.back().beyond;
    WalkTo(s, gate.x, gate.z, 0.4, [&](const json& state) {
        note();
        return !state["hero"].is_object();
    });
    const bool left = LeftTheLevel(s, "tutorial");
    EXPECT_TRUE(left) << "the lantern gate asked for the next scene";
    // Every board was read, in the order she passed them.
    std::vector<std::string> passed;
    for (const std::string& l : read)
        if (std::find(passed.begin(), passed.end(), l) == passed.end()) passed.push_back(l);
    EXPECT_EQ(passed, lessons);
    for (const std::string& p : s.problems) ADD_FAILURE() << p;
    EXPECT_EQ(s.Quit(), 0);
}

TEST(PlaytestTutorial, TheAutoplayerAloneFinishesTheYardAndComesBackToTheMainMenu) {
    Session s("--scene tutorial");
    s.Step(30);
    ASSERT_EQ(s.last["scene"], "tutorial");

    // Every court becomes the checkpoint in its turn, in the order of the way.
    std::vector<int> checkpoints;
    std::vector<std::string> scenes = {"tutorial"};
    for (int turn = 0; turn < 120 && s.last["scene"] != "MainMenu"; ++turn) {
        s.Send("auto 5");
        const int zone = Zone(s.last);
        if (zone >= 0 && (checkpoints.empty() || checkpoints.back() != zone))
            checkpoints.push_back(zone);
        const std::string scene = s.last.value("scene", "");
        if (scenes.back() != scene) scenes.push_back(scene);
    }
    EXPECT_EQ(checkpoints, (std::vector<int>{0, 1, 2, 3}));
    // The gate leads past the score screen straight back to the menu: no chapter follows.
    EXPECT_NE(std::find(scenes.begin(), scenes.end(), "ScoreScreen"), scenes.end());
    ASSERT_EQ(s.last["scene"], "MainMenu");
    EXPECT_EQ(std::find(scenes.begin(), scenes.end(), "Comics"), scenes.end());
    for (const std::string& p : s.problems) ADD_FAILURE() << p;
}
