#pragma once
// A world with the Game's scenes, each an empty scene that records its loading, and a clean
// preference store in memory.

#include "engine/scene/SceneFixture.h"
#include "engine/storage/Preferences.h"
#include "world/Game.h"

#include <string>
#include <vector>

namespace worldtest {

/// Sits in every test scene and notes the scene's name (its object's name) when created.
class SceneMark : public engine::Component {
public:
    static constexpr std::string_view TypeName = "SceneMark";
    static inline std::vector<std::string> Loaded;
    void OnCreate() override { Loaded.push_back(GetObject().Name()); }
};

class GameFixture : public engine::testing::SceneFixture {
protected:
    /// `freshPreferences` false keeps what the current store holds (a second run of the game).
    explicit GameFixture(bool freshPreferences = true) {
        Game::Instance = nullptr;
        if (freshPreferences) engine::Preferences::DeleteAll();
        SceneMark::Loaded.clear();
        W().Types().Add<Game>();
        W().Types().Add<SceneMark>();
        for (const char* name :
             {"MainMenu", "Comics", "empty", "ScoreScreen", "dojo", "tutorial", "level01",
              "level01b", "level02", "level03", "level05", "level06", "level07"})
            WriteScene(name, std::string(R"({"objects": [{"name": ")") + name +
                                 R"(", "components": [{"type": "SceneMark"}]}]})");
        WriteScene("Boot", R"({"objects": [{"name": "Game", "components": [{"type": "Game"}]}]})");
    }
    ~GameFixture() override { Game::Instance = nullptr; }

    /// Loads the boot scene and runs into the main menu; the Game is then in charge.
    Game& Boot() {
        W().LoadSceneNow("Boot");
        Frames(2);
        SceneMark::Loaded.clear();
        return *Game::Instance;
    }

    /// The scenes loaded since the last call.
    std::vector<std::string> TakeLoaded() {
        Frames(1);
        return std::exchange(SceneMark::Loaded, {});
    }
};

}  // namespace worldtest
