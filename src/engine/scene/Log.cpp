/*
 * Sends each log line to standard error and to the registered sinks, which share one state object
 * created on first use. Write lets the printing and verbose switches gate only the standard error
 * half; Always ignores them. Both then hand the line to the sinks.
 */
#include "engine/scene/Log.h"

#include <cstdio>
#include <map>

namespace engine {

namespace {
struct LogState {
    bool verbose = false;
    bool printing = true;
    int nextSink = 1;
    std::map<int, Log::Sink> sinks;
};

LogState& State() {
    static LogState state;
    return state;
}

void Print(LogLevel level, std::string_view text) {
    const char* tag = level == LogLevel::Error     ? "error: "
                      : level == LogLevel::Warning ? "warning: "
                                                   : "";
    // A string_view need not end in a null character, so the length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(text.size()), text.data());
}

void Deliver(LogLevel level, std::string_view text) {
    // A sink may remove itself while we walk them.
    auto sinks = State().sinks;
    for (auto& [id, sink] : sinks) sink(level, text);
}
}  // namespace

namespace Log {

void Write(LogLevel level, std::string_view text) {
    auto& s = State();
    // Info needs both switches on; warnings and errors need only printing.
    if (s.printing && (level != LogLevel::Info || s.verbose)) Print(level, text);
    Deliver(level, text);
}

void Always(LogLevel level, std::string_view text) {
    Print(level, text);
    Deliver(level, text);
}

void SetVerbose(bool verbose) {
    State().verbose = verbose;
}
void SetPrinting(bool printing) {
    State().printing = printing;
}

int AddSink(Sink sink) {
    auto& s = State();
    // Ids count up from 1 and are not reused after removal.
    int id = s.nextSink++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void RemoveSink(int id) {
    State().sinks.erase(id);
}

}  // namespace Log

std::string ContentError::Message() const {
    std::string m = file;
    if (!place.empty()) m += ": " + place;
    return m + ": " + reason;
}

}  // namespace engine
