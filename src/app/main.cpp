// Seven Gates: the game's entry point.

#include "app/GameTypes.h"
#include "engine/platform/App.h"
#include "engine/platform/AppOptions.h"

#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    engine::ParsedOptions parsed = engine::ParseOptions(engine::Program::Game, argc, argv);
    // No options means that the program ends here; the message goes to stdout for exit code 0 and
    // to stderr for any other.
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    engine::App app(*parsed.options, engine::AppMode::Window);
    if (!app.Init(RegisterGameTypes)) return app.ExitCode();
    // The scene option would count here only if FirstScene were empty.
    return app.Run(FirstScene.empty() ? std::string_view(parsed.options->scene) : FirstScene);
}
