#pragma once
// The table of the engine's own component types, by the names scene files use. The program
// registers it before the game's table; a world made outside the program (a test, a tool)
// registers it the same way to load the game's scenes and templates.

namespace engine {

class TypeRegistry;

/// Colliders, the character controller, clips, particles, renderers, widgets and sound.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace engine
