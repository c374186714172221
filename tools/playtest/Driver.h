#pragma once
// The test driver's command loop: one command a line in, one line of JSON out.

#include "playtest/Autoplayer.h"
#include "playtest/Probes.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class App;
}

namespace playtest {

class AudioRecorder;

class Driver {
public:
    /// `fps` sets the fixed frame time, 1/fps seconds.
    /// `routes`: the autoplayer's routes folder (empty: the ones kept with the driver).
    Driver(engine::App& app, int fps, std::filesystem::path routes = {},
           AutoplayerStyle style = AutoplayerStyle::Player);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// Runs one command and returns the answer: the state, or {"error": "..."}.
    nlohmann::ordered_json Handle(std::string_view line);
    nlohmann::ordered_json State();

    Probes& GetProbes() { return probes_; }

    /// From now on every frame's sound goes into `file` (see AudioRecorder). False, with the
    /// reason in `error`, when it cannot.
    bool RecordAudio(const std::filesystem::path& file, std::string& error);

private:
    /// Throws CommandError for a bad command.
    void Run(const std::vector<std::string>& words);
    void Step(int frames);
    void Auto(float seconds);
    void Shot(const std::string& file);
    /// One frame of the fixed time, and its sound when recording.
    void Frame();

    engine::App& app_;
    float frameSeconds_;
    Probes probes_;
    std::unique_ptr<Autoplayer> autoplayer_;
    std::unique_ptr<AudioRecorder> recorder_;
    int sink_ = 0;
    /// Warnings and errors logged since the last answer.
    std::vector<std::string> problems_;
};

}  // namespace playtest
