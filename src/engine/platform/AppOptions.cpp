/*
 * Turns a command line into an AppOptions, or into a message and exit code when the program should
 * stop instead. ParseOptions declares the options of the chosen program and lets CLI11 fill local
 * variables and the struct. It then makes the checks that the parser was not given, and sets
 * `result.options` last, so that field is filled only after everything has passed.
 */
#include "engine/platform/AppOptions.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <charconv>

namespace engine {

namespace {

constexpr int MaxSidePixels = 16384;
constexpr int MaxFps = 1000;
constexpr const char* Version = "0.1.0";

}  // namespace

bool ParseSize(std::string_view text, int& width, int& height) {
    // Splits at the first x, so "1280x720x2" leaves "720x2" as the height, which is refused, as is
    // the empty width of "x720".
    size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    auto number = [](std::string_view s, int& out) {
        if (s.empty() || s.front() == '+' || s.front() == '-') return false;
        // from_chars stops at the first character that is no digit: "720p" reads as 720 but ends
        // early, which the test of `end` catches. A number too big for int comes back in `ec`.
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc{} && end == s.data() + s.size() && out >= 1 && out <= MaxSidePixels;
    };
    // Parsed into locals, so a failure in either half leaves the caller's width and height as they
    // were.
    int w = 0, h = 0;
    if (!number(text.substr(0, x), w) || !number(text.substr(x + 1), h)) return false;
    width = w;
    height = h;
    return true;
}

ParsedOptions ParseOptions(Program program, int argc, const char* const* argv) {
    const bool driver = program == Program::Driver;
    CLI::App cli(driver ? "Seven Gates test driver: commands on standard input, JSON answers"
                        : "Seven Gates",
                 driver ? "playtest" : "seven-gates");
    AppOptions o;
    // Built from the struct's defaults, so --help shows them and a run without --size goes through
    // the same ParseSize below.
    std::string size = fmt::format("{}x{}", o.width, o.height);
    std::string dataDir, contentDir, recordAudio, routesDir;
    uint64_t seed = 0;

    cli.add_option("--scene", o.scene, "The scene to go to after the first one")
        ->capture_default_str();
    cli.add_option("--data-dir", dataDir,
                   driver ? "Folder for preferences.json (default: kept in memory)"
                          : "Folder for preferences.json (default: the user's data folder)");
    cli.add_option("--content", contentDir,
                   "Folder of the baked content (default: content/ beside the program, or "
                   "share/seven-gates/content of an installed game)");
    cli.add_option("--size", size, "Window size in pixels, WxH")->capture_default_str();
    cli.add_flag("--verbose", o.verbose, "Print every log line, not only warnings and errors");
    cli.set_version_flag("--version", fmt::format("{} {}", cli.get_name(), Version));
    // Stays null for the game, which has no --seed.
    CLI::Option* seedOption = nullptr;
    if (driver) {
        seedOption = cli.add_option("--seed", seed, "Seed of the random source");
        cli.add_option("--fps", o.fps, "Frames per second of game time")
            ->capture_default_str()
            ->check(CLI::Range(1, MaxFps));
        cli.add_flag("--render", o.render, "Draw into an offscreen context (needed by shot)");
        cli.add_option("--record-audio", recordAudio,
                       "Write the sound of every frame run into this WAV file (float stereo)");
        cli.add_option("--routes", routesDir,
                       "Folder of the autoplayer's routes, SCENE.json each (default: its own)");
        cli.add_option("--autoplayer", o.autoplayer, "How the autoplayer plays")
            ->capture_default_str()
            ->check(CLI::IsMember({"player", "hammer"}));
    } else {
        cli.add_flag("--fullscreen", o.fullscreen, "Fill the screen");
    }

    ParsedOptions result;
    // CallForHelp and CallForVersion derive from ParseError, so they must be caught first;
    // otherwise --help would exit with 2.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        result.message = cli.help();
        return result;
    } catch (const CLI::CallForVersion&) {
        result.message = fmt::format("{} {}\n", cli.get_name(), Version);
        return result;
    } catch (const CLI::ParseError& e) {
        result.exitCode = 2;
        result.message =
            fmt::format("{}: {}\nRun with --help for the options.\n", cli.get_name(), e.what());
        return result;
    }
    if (!ParseSize(size, o.width, o.height)) {
        result.exitCode = 2;
        result.message = fmt::format(
            "{}: --size wants WIDTHxHEIGHT in pixels (1 to {}), such as 1280x720, not \"{}\"\n",
            cli.get_name(), MaxSidePixels, size);
        return result;
    }
    if (o.scene.empty()) {
        result.exitCode = 2;
        result.message = fmt::format("{}: --scene needs a name\n", cli.get_name());
        return result;
    }
    o.dataDir = dataDir;
    o.contentDir = contentDir;
    o.recordAudio = recordAudio;
    o.routesDir = routesDir;
    // Asks whether the option was given, not what it holds: --seed 0 stores a seed of 0, while no
    // --seed leaves the optional empty.
    if (seedOption && seedOption->count() > 0) o.seed = seed;
    result.options = std::move(o);
    return result;
}

}  // namespace engine
