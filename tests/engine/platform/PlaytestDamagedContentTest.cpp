// Content that went missing or was cut short on the way to the player's disk: a model, a
// picture, a sound, a piece of music, a template, a scene. Each is named, by each layer it
// failed but only once by each, and the game either plays on without it or ends with that
// message as the scene that needs it loads; it never crashes.

#include "support/PlaytestSession.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

using namespace playtest_session;

namespace {

/// The exit of a program whose content is broken (as the game's own exit codes say).
constexpr int ContentErrorExit = 5;

enum class Damage { Missing, Cut };

/// What the game does without the file: goes on, or stops as it loads what needs it.
enum class Then { Plays, Stops };

struct DamagedFile {
    const char* name;
    const char* file;   ///< in the baked content
    const char* scene;  ///< where it is needed
    Damage damage;
    Then then;
};

// A file that a scene or template names ends the game as that loads; one asked for by path while
// the game runs (a level's pools, its scenery, the music) leaves it playing without.
const DamagedFile DamagedFiles[] = {
    {"MissingLevelModel", "models/dojo.glb", "dojo", Damage::Missing, Then::Plays},
    {"CutLevelModel", "models/dojo.glb", "dojo", Damage::Cut, Then::Plays},
    {"CutHeroModel", "models/warden.glb", "dojo", Damage::Cut, Then::Stops},
    {"MissingPicture", "images/hud_disc.png", "dojo", Damage::Missing, Then::Stops},
    {"CutPicture", "images/hud_disc.png", "dojo", Damage::Cut, Then::Stops},
    {"CutAtlas", "Gui/Gui4G.png", "LegacyArena", Damage::Cut, Then::Plays},
    {"MissingSound", "sounds/dojo_start.ogg", "dojo", Damage::Missing, Then::Stops},
    {"CutSound", "sounds/dojo_start.ogg", "dojo", Damage::Cut, Then::Plays},
    {"CutMusic", "Music/dojo.ogg", "dojo", Damage::Cut, Then::Plays},
    {"CutTemplate", "Enemies/EnemyPeasant.json", "dojo", Damage::Cut, Then::Plays},
    {"MissingScene", "scenes/dojo.json", "dojo", Damage::Missing, Then::Stops},
    {"CutScene", "scenes/dojo.json", "dojo", Damage::Cut, Then::Stops},
};

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

class DamagedContent : public ::testing::TestWithParam<DamagedFile> {};

TEST_P(DamagedContent, IsNamedOnceAndNeverCrashesTheGame) {
    const DamagedFile& d = GetParam();
    ContentCopy content(d.name);
    const fs::path file = content.path / d.file;
    ASSERT_TRUE(fs::exists(file)) << "the baked content has no " << d.file;
    if (d.damage == Damage::Missing) {
        fs::remove(file);
    } else {
        // Cut at a third: headers whole, the data behind them gone.
        fs::resize_file(file, fs::file_size(file) / 3);
    }

    const fs::path dir = content.path.string() + "-run";
    fs::create_directories(dir);
    {
        std::ofstream in(dir / "in.txt");
        // Into the hall, a few rounds of the fight, the pause panel and back.
        for (const char* c : {"step 300", "auto 20", "key down Escape", "step 2", "key up Escape",
                              "step 30", "key down Escape", "step 2", "key up Escape", "auto 10"})
            in << c << '\n';
    }
    const std::string command = fmt::format(
        "'{}' --content '{}' --scene {} < '{}' > '{}' 2> '{}'",
        (fs::path(SG_BUILD_DIR) / "playtest").string(), content.path.string(), d.scene,
        (dir / "in.txt").string(), (dir / "out.txt").string(), (dir / "err.txt").string());
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << "the driver died of a signal";
    const int exitCode = WEXITSTATUS(status);

    // The messages the driver passed on: the problems of each answer and a last error.
    std::vector<std::string> messages;
    json last;
    std::ifstream out(dir / "out.txt");
    for (std::string line; std::getline(out, line);) {
        const json answer = json::parse(line, nullptr, false);
        ASSERT_FALSE(answer.is_discarded()) << "not one JSON line: " << line;
        if (answer.contains("error")) messages.push_back(answer["error"].get<std::string>());
        for (const json& p : answer.value("problems", json::array()))
            messages.push_back(p.get<std::string>());
        last = answer;
    }
    std::ifstream err(dir / "err.txt");
    const std::string stderrText((std::istreambuf_iterator<char>(err)),
                                 std::istreambuf_iterator<char>());
    fs::remove_all(dir);

    // Named by its path in the content, with or without its extension, in any case: once by
    // each layer it failed (the reason, the asset or place that wanted it, the component that
    // wanted that), but never again and again.
    const std::string stem = Lower(fs::path(d.file).replace_extension().generic_string());
    int naming = 0;
    for (const std::string& m : messages) naming += Lower(m).find(stem) != std::string::npos;
    EXPECT_GE(naming, 1) << fmt::format("messages: {}", json(messages).dump());
    EXPECT_LE(naming, 3) << fmt::format("messages: {}", json(messages).dump());

    if (d.then == Then::Plays) {
        EXPECT_EQ(exitCode, 0) << stderrText.substr(0, 3000);
        ASSERT_TRUE(last.is_object() && last.contains("scene")) << last.dump().substr(0, 500);
        EXPECT_EQ(last["scene"], d.scene);
        if (std::string(d.scene) == "dojo") {
            EXPECT_TRUE(last["hero"].is_object());
        }
    } else {
        EXPECT_EQ(exitCode, ContentErrorExit) << stderrText.substr(0, 3000);
        EXPECT_TRUE(last.contains("error")) << "the last answer says why";
    }
    EXPECT_EQ(stderrText.find("Sanitizer"), std::string::npos) << stderrText.substr(0, 3000);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedContent, ::testing::ValuesIn(DamagedFiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
