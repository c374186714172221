#pragma once
// What the App tells the Platform facade about this run.

#include <filesystem>
#include <string>

namespace engine::detail {

struct PlatformState {
    std::string requestedScene = "MainMenu";
    std::filesystem::path dataFolder;
    bool hasWindow = false;
};

PlatformState& GetPlatformState();

}  // namespace engine::detail
