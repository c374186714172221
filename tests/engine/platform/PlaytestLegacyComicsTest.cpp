// The built driver on the 3D comic book of the sprite interface, pressed by clicks and touches
// at the screen places of its buttons: it turns and rewinds without a warning and leaves, once,
// into the level it leads to.

#include "PlaytestLegacyPlaces.h"
#include "support/PlaytestSession.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using nlohmann::json;
using playtest_session::DataDir;
using playtest_session::Session;

namespace {

/// A button's face sits this far above its object.
constexpr double FaceLift = 0.05;

}  // namespace

TEST(PlaytestLegacyComics, TurnsRewindsAndLeavesIntoTheNextLevelOnce) {
    const legacy_places::ScenePlaces places("LegacyComics");
    DataDir data;
    Session game("--scene LegacyComics " + data.Option());
    json s = game.Step(60);
    ASSERT_TRUE(s.is_object()) << "build the playtest target first";
    ASSERT_EQ(s["scene"], "LegacyComics");
    for (int i = 0; i < 3; ++i) {
        game.Click(places.At("Next", FaceLift));
        game.Step(30);
    }
    game.Click(places.At("Previous", FaceLift));
    game.Step(30);
    game.Send(fmt::format("touch down 0 {} {}", places.At("Rewind", FaceLift)[0],
                          places.At("Rewind", FaceLift)[1]));
    game.Step(1);
    game.Send(fmt::format("touch up 0 {} {}", places.At("Rewind", FaceLift)[0],
                          places.At("Rewind", FaceLift)[1]));
    s = game.Step(30);
    EXPECT_EQ(s["scene"], "LegacyComics") << "turning stays in the book";

    // Play, and play again at once: one leaving, into the level the book leads to.
    const auto play = places.At("Play", FaceLift);
    game.Click(play);
    s = game.Click(play);
    EXPECT_EQ(s["scene"], "LegacyComics");
    EXPECT_EQ(game.problems, std::vector<std::string>()) << "in the book";
    for (int i = 0; i < 90 && s["scene"] == "LegacyComics"; ++i) s = game.Step(1);
    EXPECT_EQ(s["scene"], "level01");
    EXPECT_EQ(s["game"]["level"], "level01");
    EXPECT_EQ(s["game"]["type"], "ChapterOnly");
}
