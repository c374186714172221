/*
 * Copies each log message and its level into a vector through a sink held from construction to
 * destruction.
 */
#pragma once
// Keeps the log lines written while it lives.

#include "engine/scene/Log.h"

#include <string>
#include <vector>

struct LogCapture {
    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    // Declared before sink, so the vector is already built when the constructor registers the
    // callback that appends to it.
    std::vector<Line> lines;
    int sink;

    LogCapture()
        : sink(engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
              lines.push_back({level, std::string(text)});
          })) {}
    ~LogCapture() { engine::Log::RemoveSink(sink); }

    std::vector<std::string> Of(engine::LogLevel level) const {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.level == level) out.push_back(l.text);
        return out;
    }
};
