#pragma once
// The log. Warnings and errors go to standard error, the rest only when verbose. The game may
// silence printing; sinks (tests, the playtest driver) still receive every line.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

namespace Log {

void Write(LogLevel level, std::string_view text);
/// Printed even when the game has silenced the log (failed saves and loads).
void Always(LogLevel level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
}

void SetVerbose(bool verbose);
/// The game's switch: false stops printing (not the sinks).
void SetPrinting(bool printing);

using Sink = std::function<void(LogLevel, std::string_view)>;
/// Returns an id for RemoveSink.
int AddSink(Sink sink);
void RemoveSink(int id);

}  // namespace Log

/// Bad content: one message naming the file, the place in it and the reason. The program that
/// loads content decides whether it exits (the game does, with a non-zero code).
struct ContentError {
    std::string file;
    std::string place;  ///< "objects[3].components[1].Speed" and the like
    std::string reason;
    std::string Message() const;
};

}  // namespace engine
