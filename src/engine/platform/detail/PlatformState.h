#pragma once
// What the App tells the Platform facade about this run.

#include <string>

namespace engine::detail {

struct PlatformState {
    std::string requestedScene = "MainMenu";
};

PlatformState& GetPlatformState();

}  // namespace engine::detail
