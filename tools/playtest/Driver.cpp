/*
 * Turns one line of text into one JSON answer: Handle splits the line at white space, Run carries
 * out the command, and State gathers the report. A bad command throws CommandError, which Handle
 * turns into an error answer in place of the state. Step and Auto both run their frames through
 * Frame, so the probes and the recorder see each one. Log warnings and errors collect in
 * `problems_` through the sink until State hands them over.
 */
#include "playtest/Driver.h"

#include "playtest/AudioRecorder.h"

#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/App.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/scene/detail/Scheduler.h"
#include "engine/widgets/WidgetSystem.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace playtest {

namespace {

/// More frames than any script needs in one command; a typo like "step 1e9" is refused.
constexpr int MaxStepFrames = 10'000'000;
constexpr float MaxAutoSeconds = 24 * 3600;

// A type of its own, so that Handle catches bad commands alone; other exceptions go on to its
// caller.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& message) {
    throw CommandError(message);
}

int ToInt(const std::string& word, const char* what) {
    int value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character it cannot use, so the end is checked too: "12x"
    // gives 12 without an error but is refused. A leading plus and a number too big for int are
    // refused as well.
    if (ec != std::errc{} || end != word.data() + word.size())
        Fail(fmt::format("{} must be a whole number, not \"{}\"", what, word));
    return value;
}

float ToFloat(const std::string& word, const char* what) {
    float value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars accepts "inf" and "nan", so isfinite has to stop them. NaN would also pass the
    // range check of `auto`, where both comparisons would be false.
    if (ec != std::errc{} || end != word.data() + word.size() || !std::isfinite(value))
        Fail(fmt::format("{} must be a number, not \"{}\"", what, word));
    return value;
}

// `count` includes the command itself, so "step N" is 2. There is no quoting: a file name with a
// space in it makes one word too many and fails here.
void ExpectWords(const std::vector<std::string>& words, size_t count, const char* usage) {
    if (words.size() != count) Fail(fmt::format("usage: {}", usage));
}

/// Floats in the shortest form that reads back the same (13.5, not 13.5000002).
double Number(float f) {
    // Widening 0.1f straight to double would print as 0.10000000149011612; going through the text
    // "0.1" gives 0.1. JSON has no infinity or NaN, so those become 0.
    return std::isfinite(f) ? std::stod(fmt::format("{}", f)) : 0.0;
}

}  // namespace

Driver::Driver(engine::App& app, int fps, std::filesystem::path routes, AutoplayerStyle style)
    : app_(app),
      frameSeconds_(1.0f / static_cast<float>(fps)),
      autoplayer_(MakeAutoplayer(std::move(routes), &app.Widgets(), style)) {
    InstallGameProbes(probes_);
    // The sink captures `this`, so it must not outlive the driver; the destructor removes it by
    // the number kept here.
    sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Warning)
            problems_.push_back(fmt::format("warning: {}", text));
        if (level == engine::LogLevel::Error) problems_.push_back(fmt::format("error: {}", text));
    });
}

// Defined here because the header only forward-declares AudioRecorder, and the unique_ptr needs
// the complete type to delete it.
Driver::~Driver() {
    engine::Log::RemoveSink(sink_);
}

nlohmann::ordered_json Driver::Handle(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;) words.push_back(w);
    try {
        Run(words);
    } catch (const CommandError& e) {
        // State is not called here, so problems logged so far stay in `problems_` for the next
        // command that succeeds.
        return {{"error", e.what()}};
    }
    return State();
}

void Driver::Run(const std::vector<std::string>& words) {
    if (words.empty()) Fail("empty command");
    const std::string& command = words[0];
    engine::InputSystem& input = app_.Input();

    if (command == "step") {
        ExpectWords(words, 2, "step N");
        int frames = ToInt(words[1], "N");
        if (frames < 0 || frames > MaxStepFrames)
            Fail(fmt::format("step N takes 0 to {} frames", MaxStepFrames));
        Step(frames);
    } else if (command == "key") {
        ExpectWords(words, 3, "key down|up NAME");
        bool down = words[1] == "down";
        if (!down && words[1] != "up") Fail("usage: key down|up NAME");
        engine::KeyCode key = engine::KeyFromName(words[2]);
        if (key == engine::KeyCode::None) Fail(fmt::format("no key is named \"{}\"", words[2]));
        // The driver keeps no record of this key: a script that sends "key down" must send the
        // "key up" itself, and the release at the end of `auto` covers only keys pressed through
        // its own Controls.
        input.KeyEvent(key, down);
    } else if (command == "mouse") {
        ExpectWords(words, 4, "mouse down|move|up X Y");
        float x = ToFloat(words[2], "X"), y = ToFloat(words[3], "Y");
        if (words[1] == "down")
            input.MouseButton(0, true, x, y);
        else if (words[1] == "up")
            input.MouseButton(0, false, x, y);
        else if (words[1] == "move")
            input.MouseMove(x, y);
        else
            Fail("usage: mouse down|move|up X Y");
    } else if (command == "touch") {
        ExpectWords(words, 5, "touch down|move|up|cancel ID X Y");
        struct PhaseName {
            const char* name;
            engine::TouchPhase phase;
        };
        static constexpr PhaseName Phases[] = {{"down", engine::TouchPhase::Began},
                                               {"move", engine::TouchPhase::Moved},
                                               {"up", engine::TouchPhase::Ended},
                                               {"cancel", engine::TouchPhase::Canceled}};
        const PhaseName* phase = nullptr;
        for (const auto& p : Phases)
            if (words[1] == p.name) phase = &p;
        if (!phase) Fail("usage: touch down|move|up|cancel ID X Y");
        int id = ToInt(words[2], "ID");
        if (id < 0) Fail("ID must not be negative");
        // Both coordinates are parsed before the call is made, so a bad number sends no touch at
        // all.
        input.TouchEvent(id, phase->phase, ToFloat(words[3], "X"), ToFloat(words[4], "Y"));
    } else if (command == "auto") {
        ExpectWords(words, 2, "auto SECONDS");
        float seconds = ToFloat(words[1], "SECONDS");
        if (seconds < 0 || seconds > MaxAutoSeconds)
            Fail(fmt::format("auto takes 0 to {} seconds", MaxAutoSeconds));
        Auto(seconds);
    } else if (command == "shot") {
        ExpectWords(words, 2, "shot FILE.png");
        Shot(words[1]);
    } else {
        Fail(fmt::format("unknown command \"{}\" (step, key, mouse, touch, auto, shot)", command));
    }
}

void Driver::Step(int frames) {
    // A request to quit stops the loop early, so fewer than `frames` may run. "step 0" runs none
    // and just reports the state.
    for (int i = 0; i < frames && !app_.GetWorld().QuitRequested(); ++i) Frame();
}

void Driver::Frame() {
    app_.Frame(frameSeconds_);
    // Runs once the frame is over, so health lost in this frame is already counted when State asks
    // the probes.
    if (probes_.afterFrame) probes_.afterFrame();
    if (recorder_) recorder_->Record(frameSeconds_);
}

bool Driver::RecordAudio(const std::filesystem::path& file, std::string& error) {
    engine::AudioSystem* audio = engine::AudioSystem::Current();
    if (!audio) {
        error = "there is no sound system to record";
        return false;
    }
    auto recorder = std::make_unique<AudioRecorder>();
    if (!recorder->Open(*audio, file, error)) return false;
    // Stored only after Open succeeds, so Frame never meets a recorder that failed to open, and a
    // failed call leaves an earlier one in place.
    recorder_ = std::move(recorder);
    return true;
}

void Driver::Auto(float seconds) {
    engine::World& world = app_.GetWorld();
    const std::string scene = world.SceneName();
    // Rounded rather than cut off, as 1/fps is seldom exact in a float: 1.5 s at 60 fps gives 90
    // frames even if the quotient falls just below 90.
    const int frames = static_cast<int>(std::lround(seconds / frameSeconds_));
    Controls controls(app_.Input());
    autoplayer_->Begin();
    for (int i = 0; i < frames && !world.QuitRequested(); ++i) {
        autoplayer_->BeforeFrame(controls);
        Frame();
        // A load that is still pending ends the turn too, so the autoplayer does not act on into
        // another scene. End runs after the break as well, and the next `auto` calls Begin afresh.
        if (world.SceneName() != scene || world.LoadPending()) break;
    }
    autoplayer_->End();
    // Controls lets go of every key here; the release is seen by the next frame.
}

void Driver::Shot(const std::string& file) {
    if (!app_.Drawing()) Fail("shot needs --render");
    // The length is checked first: for a shorter name `size() - 4` would wrap round and substr
    // would throw out_of_range, which Handle does not catch.
    if (file.size() < 4 || file.substr(file.size() - 4) != ".png") Fail("shot wants a .png file");
    app_.Redraw();
    if (!app_.Render().SaveScreenshot(file)) Fail(fmt::format("could not save {}", file));
}

nlohmann::ordered_json Driver::State() {
    using json = nlohmann::ordered_json;
    engine::World& world = app_.GetWorld();
    const auto& clock = world.GetClock();
    json state;
    state["scene"] = world.SceneName();
    state["frame"] = clock.frame;
    state["time"] = Number(clock.now);
    state["timeScale"] = Number(world.TimeScale());
    // Stays 0 when there is no main camera.
    float yaw = 0;
    if (engine::Camera* camera = engine::Camera::Main())
        yaw = camera->GetTransform().EulerAngles().y;
    state["cameraYaw"] = Number(yaw);
    state["game"] = probes_.game ? probes_.game() : json(nullptr);
    state["zone"] = probes_.zone ? probes_.zone() : json(nullptr);
    state["hero"] = probes_.hero ? probes_.hero() : json(nullptr);
    state["enemies"] = probes_.enemies ? probes_.enemies() : json::array();

    json buttons = json::array();
    for (const engine::WidgetSystem::ButtonInfo& b : app_.Widgets().VisibleButtons()) {
        // Stays null for a button without an argument, which keeps it distinct from an Int
        // argument of 0.
        json argument = nullptr;
        switch (b.argument.kind) {
            case engine::HandlerArg::Kind::None:
                break;
            case engine::HandlerArg::Kind::Int:
                argument = b.argument.i;
                break;
            case engine::HandlerArg::Kind::Float:
                argument = Number(b.argument.f);
                break;
            case engine::HandlerArg::Kind::String:
                argument = b.argument.s;
                break;
        }
        buttons.push_back({{"handler", b.handler},
                           {"argument", std::move(argument)},
                           {"center", {Number(b.center.x), Number(b.center.y)}},
                           {"enabled", b.enabled}});
    }
    state["buttons"] = std::move(buttons);
    state["texts"] = app_.Widgets().VisibleTexts();

    Probes::PlannerCounts planner = probes_.planner ? probes_.planner() : Probes::PlannerCounts{};
    state["inUse"] = {{"objects", world.ObjectCount()},
                      {"routines", world.GetScheduler().Count()},
                      {"actions", planner.actions},
                      {"orders", planner.orders},
                      {"facts", planner.facts}};
    if (app_.Drawing()) {
        const engine::RenderStats& stats = app_.Render().LastFrame();
        state["drawn"] = {{"triangles", stats.triangles}, {"calls", stats.drawCalls}};
    } else {
        // The key is present even without drawing, so a script finds the same entries in every
        // state.
        state["drawn"] = nullptr;
    }
    state["problems"] = std::move(problems_);
    // Each message is reported in one state only. The clear is needed because a moved-from vector
    // is not guaranteed to be empty.
    problems_.clear();
    return state;
}

}  // namespace playtest
