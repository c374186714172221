#pragma once
// The command line of the game and of the test driver.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// Which program reads the options: the driver has a few of its own.
enum class Program { Game, Driver };

struct AppOptions {
    /// The scene the first scene goes on to (--scene).
    std::string scene = "MainMenu";
    /// Holds preferences.json (--data-dir). Empty: the user's data folder for the game, memory
    /// only for the driver.
    std::filesystem::path dataDir;
    /// The baked content (--content). Empty: content/ beside the program, else the installed
    /// share/seven-gates/content.
    std::filesystem::path contentDir;
    /// Window size in pixels (--size WxH).
    int width = 1280;
    int height = 720;
    bool verbose = false;
    bool fullscreen = false;  ///< game only
    // --- the driver only ---
    std::optional<uint64_t> seed;
    /// Frames per second of game time: each frame lasts 1/fps.
    int fps = 60;
    /// Draw into an offscreen GL context.
    bool render = false;
    /// Record the mix of every frame run into this WAV file; empty: no recording.
    std::filesystem::path recordAudio;
    /// The autoplayer's routes, one file a scene; empty: the ones kept with the driver.
    std::filesystem::path routesDir;
    /// How the autoplayer plays: "player" (all it knows) or "hammer" (only the X key, never a
    /// roll, no shopping), the player the game's difficulty is tuned against.
    std::string autoplayer = "player";
};

/// What reading the command line came to: options to run with, or an exit with a message
/// (--help and --version exit 0 with their text for standard output; a bad option exits 2 with
/// its message for standard error).
struct ParsedOptions {
    std::optional<AppOptions> options;
    int exitCode = 0;
    std::string message;
};

ParsedOptions ParseOptions(Program program, int argc, const char* const* argv);

/// "1280x720" -> 1280, 720. Both sides 1 to 16384; false for anything else.
bool ParseSize(std::string_view text, int& width, int& height);

}  // namespace engine
