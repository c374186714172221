/*
 * Starts outside programs and manages the temporary files and folders around them. RunTool forks,
 * sends the child's output to a log file and waits; if the child failed, the log's last line goes
 * into the BakeError. TempDir ties a uniquely named folder to an object's lifetime, so the folder
 * is also removed when an exception unwinds the stack.
 */
#include "Process.h"

#include "Source.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace bake {

namespace {

/// Exit status a child uses when exec itself failed.
constexpr int ExecFailedStatus = 127;

std::string LastLine(const std::filesystem::path& log) {
    std::ifstream in(log);
    std::string line, last;
    // Blank lines are passed over, so a log of "bad input" and two empty lines gives "bad input".
    // An unreadable or blank log gives an empty string.
    while (std::getline(in, line)) {
        if (line.find_first_not_of(" \t\r") != std::string::npos) last = line;
    }
    return last;
}

}  // namespace

void RunTool(const std::vector<std::string>& args) {
    if (args.empty()) throw BakeError("", "no tool to run");
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    // execvp finds the end of the list by this null. The pointers borrow the strings in args.
    argv.push_back(nullptr);

    char logName[] = "/tmp/bake-tool-XXXXXX";
    int log = mkstemp(logName);
    if (log < 0) throw BakeError("", fmt::format("cannot make a log file: {}", strerror(errno)));
    std::filesystem::path logPath = logName;

    pid_t pid = fork();
    if (pid < 0) {
        close(log);
        std::filesystem::remove(logPath);
        throw BakeError("", fmt::format("cannot start {}: {}", args[0], strerror(errno)));
    }
    if (pid == 0) {
        // A tool that asks for input then meets end of file instead of waiting on the terminal.
        int devNull = open("/dev/null", O_RDONLY);
        if (devNull >= 0) dup2(devNull, STDIN_FILENO);
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        execvp(argv[0], argv.data());
        // Reached only when execvp failed. _exit skips the exit handlers and unflushed stdio
        // buffers inherited from the parent.
        _exit(ExecFailedStatus);
    }
    close(log);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    std::string last = LastLine(logPath);
    std::filesystem::remove(logPath);

    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    std::string how = WIFEXITED(status) ? fmt::format("exit {}", WEXITSTATUS(status))
                                        : fmt::format("signal {}", WTERMSIG(status));
    // A tool may itself exit with 127, so this message also needs an empty log.
    if (WIFEXITED(status) && WEXITSTATUS(status) == ExecFailedStatus && last.empty()) {
        throw BakeError("", fmt::format("{} could not be run (is it installed?)", args[0]));
    }
    throw BakeError("",
                    fmt::format("{} failed ({}){}", args[0], how, last.empty() ? "" : ": " + last));
}

TempDir::TempDir(const std::filesystem::path& near) {
    auto folder = near.parent_path().empty() ? std::filesystem::path(".") : near.parent_path();
    std::filesystem::create_directories(folder);
    // For "out/a.ogg" this is "out/.bake-a.ogg-XXXXXX". mkdtemp overwrites the X's in place, so
    // path_ is set after the call.
    std::string pattern = (folder / (".bake-" + near.filename().string() + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) {
        throw BakeError("", fmt::format("cannot make a work folder: {}", strerror(errno)));
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void MakeParentFolder(const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
}

}  // namespace bake
