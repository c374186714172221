#pragma once
// The table of the game's component types, by the names that scene files use.

namespace engine {
class TypeRegistry;
}

void RegisterGameTypes(engine::TypeRegistry& types);
