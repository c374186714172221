#pragma once
// The table of the game's component types, by the names that scene files use, and the scene
// that every run opens with.

#include <string_view>

namespace engine {
class TypeRegistry;
}

void RegisterGameTypes(engine::TypeRegistry& types);

/// The scene every run opens with, in the game and in the test driver alike. It holds the Game
/// record, which goes on to the scene that --scene names (MainMenu by default).
inline constexpr std::string_view FirstScene = "Boot";
