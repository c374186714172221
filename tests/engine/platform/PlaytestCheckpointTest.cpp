// Every checkpoint of the first four chapters, from a story saved there: the menu's Resume brings
// the hero back at that checkpoint; a death in the fight ahead brings her back there again at full
// health; and the autoplayer can still finish the chapter from it.

#include "support/PlaytestSession.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using nlohmann::json;
using playtest_session::ButtonAt;
using playtest_session::DataDir;
using playtest_session::Flat;
using playtest_session::Session;
using playtest_session::Zone;

namespace {

struct Checkpoint {
    std::string level;
    int zone = 0;
};

/// The number of zones in a chapter's level controller, read from its scene source (the list of
/// tests is made when they are built, perhaps before the content is baked).
int ZoneCount(const std::string& level) {
    std::ifstream in(std::filesystem::path(SG_SOURCE_DIR) / "content" / "scenes" /
                     (level + ".json"));
    const json scene = json::parse(in, nullptr, false);
    int count = 0;
    std::function<void(const json&)> walk = [&](const json& node) {
        if (node.is_object()) {
            if (node.value("type", "") == "Mission" && node.contains("GameZones"))
                count = static_cast<int>(node["GameZones"].size());
            for (const auto& [key, value] : node.items()) walk(value);
        } else if (node.is_array()) {
            for (const json& value : node) walk(value);
        }
    };
    walk(scene);
    return count;
}

std::vector<Checkpoint> EveryCheckpoint() {
    std::vector<Checkpoint> all;
    // The later chapters prove theirs in their own tests, each with a save a player there has.
    for (const char* level : {"level01", "level01b", "level02", "level03"}) {
        const int zones = ZoneCount(level);
        if (zones == 0) all.push_back({level, -1});  // shows up as a failure below
        for (int zone = 0; zone < zones; ++zone) all.push_back({level, zone});
    }
    return all;
}

void PrintTo(const Checkpoint& c, std::ostream* out) {
    *out << c.level << " zone " << c.zone;
}

class CheckpointOf : public ::testing::TestWithParam<Checkpoint> {};

}  // namespace

TEST_P(CheckpointOf, ResumesThereRetriesThereAfterADeathAndTheChapterCanStillBeFinished) {
    const Checkpoint c = GetParam();
    ASSERT_GE(c.zone, 0) << c.level << " has no zones";
    const DataDir data(fmt::format(R"({{"now_language": 3, "firstTime": 1,
        "SinglePlayerSaveExist": 1, "SinglePlayerLevel": "{}", "SinglePlayerGameZone": {},
        "SinglePlayerDifficulty": 1}})",
                                   c.level, c.zone));
    Session s(data.Option() + " --seed 5");
    s.Step(90);
    ASSERT_EQ(s.last["scene"], "MainMenu");
    const auto resume = ButtonAt(s.last, "NewMainMenu.Resume");
    ASSERT_TRUE(resume.has_value());
    s.Send(fmt::format("mouse move {} {}", (*resume)[0], (*resume)[1]));
    s.Step(1);
    s.Click(*resume);
    for (int t = 0; t < 40 && !(s.last["scene"] == c.level && s.last["hero"].is_object()); ++t)
        s.Step(10);
    ASSERT_EQ(s.last["scene"], c.level);
    ASSERT_TRUE(s.last["hero"].is_object());
    s.Step(30);
    EXPECT_EQ(Zone(s.last), c.zone) << "resumed at the saved checkpoint";
    const json start = s.last["hero"]["position"];
    const double fullHealth = s.last["hero"]["health"].get<double>();

    // The autoplayer takes her into the fight ahead; there she stands still until she falls.
    for (int t = 0; t < 120 && s.last["enemies"].empty(); ++t) s.Send("auto 1");
    ASSERT_FALSE(s.last["enemies"].empty()) << "no fight ahead of checkpoint " << c.zone;
    const int fightZone = Zone(s.last);
    for (int t = 0;
         t < 240 && s.last["hero"].is_object() && s.last["hero"]["health"].get<double>() > 0; ++t)
        s.Step(30);
    ASSERT_TRUE(s.last["hero"].is_object() == false || s.last["hero"]["health"].get<double>() <= 0)
        << "the enemies of zone " << fightZone << " never brought her down";

    // The retry: back at the checkpoint the fight belongs to, whole again.
    bool back = false;
    for (int t = 0; t < 60 && !back; ++t) {
        s.Step(10);
        const json& hero = s.last["hero"];
        back = hero.is_object() && hero["health"].get<double>() >= fullHealth &&
               hero["position"][1].get<double>() > -100;
    }
    ASSERT_TRUE(back) << "no retry after the death";
    s.Step(30);
    EXPECT_EQ(s.last["scene"], c.level);
    EXPECT_EQ(Zone(s.last), fightZone) << "the retry starts at the fight's checkpoint";
    if (fightZone == c.zone) {
        EXPECT_LT(Flat(s.last["hero"]["position"], start[0].get<double>(), start[2].get<double>()),
                  1.5)
            << "the retry puts her where the resume did";
    }

    // And the chapter can still be finished from here.
    for (int t = 0; t < 200 && s.last["scene"] == c.level; ++t) s.Send("auto 5");
    EXPECT_TRUE(s.last["scene"] == "ScoreScreen" || s.last["scene"] == "empty")
        << "the chapter was not finished: " << s.last["scene"];
    for (const std::string& p : s.problems) ADD_FAILURE() << p;
}

INSTANTIATE_TEST_SUITE_P(EveryChapter, CheckpointOf, ::testing::ValuesIn(EveryCheckpoint()),
                         [](const ::testing::TestParamInfo<Checkpoint>& info) {
                             return fmt::format("{}_zone{}", info.param.level,
                                                std::max(info.param.zone, 0));
                         });
