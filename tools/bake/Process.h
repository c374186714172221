#pragma once
// Running the outside tools (rsvg-convert, abc2midi, fluidsynth, sox). Arguments go straight to
// exec, never through a shell, so file names need no quoting.

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// Runs `args[0]` found on PATH and waits. On failure throws a BakeError with the tool's name,
/// its exit status and the last line it printed; its output is otherwise kept quiet.
void RunTool(const std::vector<std::string>& args);

/// A fresh folder beside the output for intermediate files, removed with everything in it.
class TempDir {
public:
    explicit TempDir(const std::filesystem::path& near);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Makes the folder that `file` goes into.
void MakeParentFolder(const std::filesystem::path& file);

}  // namespace bake
