// The bake command as the build runs it: bad sources give one line naming the file, the place
// and the reason; good ones produce what the game reads.

#include <gtest/gtest.h>
#include <sndfile.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string errors;
};

// Runs the tool in a child process with its standard error sent to `log`, waits for it to end, and
// returns its exit status with the whole log. The status is -1 when a signal ended the child and
// 127 when the tool could not be started, so neither passes for the 0 or 1 the tests expect.
Outcome RunBake(const std::vector<std::string>& args, const fs::path& log) {
    // execv takes non-const pointers but does not write through them. They borrow from `args`,
    // which outlives the call, and the list must end in a null.
    std::vector<char*> argv{const_cast<char*>(SG_BAKE_TOOL)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        // O_TRUNC drops the text of the run before, as a test may use one log for several runs.
        int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, STDERR_FILENO);
        execv(argv[0], argv.data());
        // Reached when execv fails. _exit leaves the exit handlers and unflushed output copied
        // from the test program alone.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

// Gives a test its scratch folder, named by process id so that test programs running side by side
// do not share it.
class BakeTool : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("bake-tool-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return dir / name;
    }

    fs::path dir;
};

TEST_F(BakeTool, BadSourceGivesOneLineWithFilePlaceAndReason) {
    struct Case {
        const char* kind;
        const char* file;
        const char* text;
        // Syntax errors are placed by line and column, errors of meaning by a JSON pointer. In the
        // first case the stray comma is on the third line of the text; "/parts/0/shape" is the
        // shape of the first part.
        const char* place;
        const char* reason;
    };
    // The order case breaks two rules, the start at 0 and the rising times; the first key is the
    // one that must be named.
    const Case cases[] = {
        {"model", "syntax.model.json", "{\n  \"parts\": [\n    { \"shape\": \"box\", }\n  ]\n}",
         "line 3, column", "unexpected"},
        {"model", "shape.model.json", R"({"parts": [{"shape": "cube", "color": "#ffffff"}]})",
         "/parts/0/shape", "unknown shape 'cube'"},
        {"model", "typo.model.json",
         R"({"parts": [{"shape": "box", "size": 1, "colour": "#ffffff"}]})", "/parts/0/colour",
         "unknown key"},
        {"model", "bone.model.json",
         R"({"bones": [{"name": "root"}],
             "parts": [{"shape": "box", "size": 1, "color": "#ffffff", "bone": "arm"}]})",
         "/parts/0/bone", "no bone named 'arm'"},
        {"model", "order.model.json",
         R"({"bones": [{"name": "root"}], "parts": [{"shape": "box", "size": 1, "color": "#fff000"}],
             "clips": [{"name": "a", "length": 1, "keys": [{"t": 0.5}, {"t": 0.2}]}]})",
         "/clips/0/keys/0/t", "first key is at 0"},
        {"sound", "noise.sound.json", R"({"layers": [{"source": "rain", "length": 1}]})",
         "/layers/0/source", "unknown source 'rain'"},
        {"sound", "curve.sound.json",
         R"({"layers": [{"source": "pinknoise", "length": 1, "release": 0.5, "curve": "exp"}]})",
         "/layers/0/curve", "unknown curve 'exp'"},
        {"sound", "combine.sound.json",
         R"({"layers": [{"source": "pinknoise", "length": 1,
                         "modulate": [{"source": "sine", "pitch": 30, "combine": "ring"}]}]})",
         "/layers/0/modulate/0/combine", "combine is 'amod', 'fmod' or 'mix'"},
        {"sound", "sweep.sound.json",
         R"({"layers": [{"source": "whitenoise", "length": 1, "sweep": "linear"}]})",
         "/layers/0/sweep", "noise has no pitch to sweep"},
        {"json", "table.json", "[{\"key\": \"a\",}]", "line 1, column", "unexpected"},
    };
    for (const auto& c : cases) {
        auto source = Write(c.file, c.text);
        auto result = RunBake({c.kind, source.string(), (dir / "out").string()}, dir / "log");
        SCOPED_TRACE(c.file);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(std::count(result.errors.begin(), result.errors.end(), '\n'), 1) << result.errors;
        // A search backwards from position 0 can match at the very start alone, so this asks
        // whether the line begins with the file's path.
        EXPECT_EQ(result.errors.rfind(source.string() + ": ", 0), 0u) << result.errors;
        EXPECT_NE(result.errors.find(c.place), std::string::npos) << result.errors;
        EXPECT_NE(result.errors.find(c.reason), std::string::npos) << result.errors;
        EXPECT_FALSE(fs::exists(dir / "out")) << "nothing half-baked is left behind";
    }
}

TEST_F(BakeTool, LayeredSoundBakesToLoudOggAsLongAsItsLongestLayer) {
    auto recipe = Write("whoosh.sound.json", R"({"layers": [
        {"source": "pinknoise", "length": 0.3, "bandpass": [800, 1.5], "attack": 0.1, "release": 0.15},
        {"source": "sine", "pitch": [200, 90], "start": 0.1, "length": 0.3, "volume": -12}
    ]})");
    // The test does not make the sounds folder, so the bake has to.
    auto out = dir / "sounds" / "whoosh.ogg";
    auto result = RunBake({"sound", recipe.string(), out.string()}, dir / "log");
    ASSERT_EQ(result.status, 0) << result.errors;

    SF_INFO info{};
    SNDFILE* file = sf_open(out.c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    EXPECT_EQ(info.format & SF_FORMAT_SUBMASK, SF_FORMAT_VORBIS);
    // libsndfile counts one sample of each channel as a frame, so the interleaved buffer needs
    // frames times channels.
    std::vector<float> samples(static_cast<size_t>(info.frames * info.channels));
    sf_readf_float(file, samples.data(), info.frames);
    sf_close(file);
    // The second layer starts at 0.1 and lasts 0.3, so it ends at 0.4, after the first one's 0.3.
    EXPECT_NEAR(static_cast<double>(info.frames) / info.samplerate, 0.4, 0.01);
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.5f) << "normalised, not left quiet";
}

TEST_F(BakeTool, AModulatedLayerPulsesAtTheModulatorsRate) {
    // A steady tone, and the same tone under a 4 Hz amplitude modulator: a growl or a flutter
    // is made this way, so the stage must reach sox.
    auto steady = Write("steady.sound.json",
                        R"({"layers": [{"source": "sine", "pitch": 300, "length": 1}]})");
    auto pulsing = Write("pulsing.sound.json", R"({"layers": [{"source": "sine", "pitch": 300,
        "length": 1, "modulate": [{"source": "sine", "pitch": 4, "combine": "amod"}]}]})");
    // Bakes a recipe and returns the loudness of the result over time, or an empty list when the
    // file cannot be opened.
    auto windowLevels = [&](const fs::path& recipe) {
        auto out = dir / (recipe.stem().string() + ".ogg");
        auto result = RunBake({"sound", recipe.string(), out.string()}, dir / "log");
        EXPECT_EQ(result.status, 0) << result.errors;
        SF_INFO info{};
        SNDFILE* file = sf_open(out.c_str(), SFM_READ, &info);
        std::vector<float> levels;
        if (!file) return levels;
        std::vector<float> samples(static_cast<size_t>(info.frames));
        sf_readf_float(file, samples.data(), info.frames);
        sf_close(file);
        // Peaks of 20 ms windows, a twelfth of the modulator's period.
        const size_t window = static_cast<size_t>(info.samplerate / 50);
        // A remainder shorter than a window is dropped. One window holds six periods of the 300 Hz
        // tone, so its peak follows the loudness and not the phase.
        for (size_t at = 0; at + window <= samples.size(); at += window) {
            float peak = 0;
            for (size_t i = at; i < at + window; ++i) peak = std::max(peak, std::abs(samples[i]));
            levels.push_back(peak);
        }
        return levels;
    };
    auto steadyLevels = windowLevels(steady);
    auto pulsingLevels = windowLevels(pulsing);
    // minmax_element gives the end iterator for an empty list, and the checks below dereference
    // it, so an empty list must stop the test here.
    ASSERT_FALSE(steadyLevels.empty());
    ASSERT_FALSE(pulsingLevels.empty());
    auto [steadyLow, steadyHigh] = std::minmax_element(steadyLevels.begin(), steadyLevels.end());
    EXPECT_GT(*steadyLow, 0.8f * *steadyHigh) << "an unmodulated tone holds its level";
    auto [low, high] = std::minmax_element(pulsingLevels.begin(), pulsingLevels.end());
    EXPECT_LT(*low, 0.2f * *high) << "the modulator's troughs silence the tone";
    // Four troughs in the second: count the falls below half of the loudest window.
    int troughs = 0;
    // A fall needs a loud window just before a quiet one, so a trough several windows wide counts
    // once: 0.9, 0.3, 0.1, 0.6 hold one fall when the loudest is 0.9.
    for (size_t i = 1; i < pulsingLevels.size(); ++i)
        if (pulsingLevels[i] < 0.5f * *high && pulsingLevels[i - 1] >= 0.5f * *high) ++troughs;
    // A sound that begins inside a trough has no loud window before it and loses one fall, so 3 to
    // 5 are accepted.
    EXPECT_NEAR(troughs, 4, 1);
}

TEST_F(BakeTool, JsonIsCopiedAsWrittenAndSvgBecomesPng) {
    // The uneven spaces and the final newline are there to be kept: a bake that parsed the table
    // and wrote it out afresh would change them.
    const std::string table = "[ {\"key\": \"title\", \"en\": \"Seven Gates\"} ]\n";
    auto json = Write("language.json", table);
    ASSERT_EQ(
        RunBake({"json", json.string(), (dir / "data" / "language.json").string()}, dir / "log")
            .status,
        0);
    std::ifstream copied(dir / "data" / "language.json");
    std::stringstream text;
    text << copied.rdbuf();
    EXPECT_EQ(text.str(), table);

    auto svg = Write("dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="16">
        <rect width="32" height="16" fill="#c62f2a"/></svg>)");
    auto png = dir / "dot.png";
    auto result = RunBake({"svg", svg.string(), png.string()}, dir / "log");
    ASSERT_EQ(result.status, 0) << result.errors;
    std::ifstream in(png, std::ios::binary);
    // These 24 bytes reach the end of the height: 8 of signature, 4 of chunk length, 4 of chunk
    // name, then 4 each for width and height. Both sizes are below 256, so the last byte of each
    // field carries the value.
    std::vector<unsigned char> head(24);
    in.read(reinterpret_cast<char*>(head.data()), 24);
    EXPECT_EQ(head[1], 'P');
    EXPECT_EQ(head[19], 32);  // width, big-endian, in the header chunk
    EXPECT_EQ(head[23], 16);  // height
}

}  // namespace
