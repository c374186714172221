// The test driver: the game without a window, driven by commands on standard input.

#include "app/GameTypes.h"
#include "engine/platform/App.h"
#include "engine/platform/AppOptions.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "playtest/Driver.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace {

/// Runs are repeatable unless a seed is given.
constexpr uint64_t DefaultSeed = 1;
/// What a bad command line exits with; a recording that cannot start is one.
constexpr int BadOptionExit = 2;

void Answer(const nlohmann::ordered_json& answer) {
    std::cout << answer.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
              << '\n'
              << std::flush;
}

}  // namespace

int main(int argc, char** argv) {
    engine::ParsedOptions parsed = engine::ParseOptions(engine::Program::Driver, argc, argv);
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    engine::AppOptions options = *parsed.options;
    if (!options.seed) options.seed = DefaultSeed;

    engine::App app(options,
                    options.render ? engine::AppMode::Offscreen : engine::AppMode::Headless);
    // A broken scene ends the run; the script reads why before the exit.
    app.onContentError = [](const engine::ContentError& e) { Answer({{"error", e.Message()}}); };
    if (!app.Init(RegisterGameTypes)) return app.ExitCode();

    playtest::Driver driver(app, options.fps, options.routesDir,
                            options.autoplayer == "hammer" ? playtest::AutoplayerStyle::Hammer
                                                           : playtest::AutoplayerStyle::Player);
    if (!options.recordAudio.empty()) {
        std::string error;
        if (!driver.RecordAudio(options.recordAudio, error)) {
            std::fprintf(stderr, "playtest: --record-audio: %s\n", error.c_str());
            return BadOptionExit;
        }
    }
    app.GetWorld().LoadScene(
        std::string(FirstScene.empty() ? std::string_view(options.scene) : FirstScene));

    std::ios::sync_with_stdio(false);
    for (std::string line; std::getline(std::cin, line);) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        Answer(driver.Handle(line));
        if (app.GetWorld().QuitRequested()) break;
    }
    return engine::ExitOk;
}
