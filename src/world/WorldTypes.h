#pragma once
// The scene component types of the game record, the scene flow and the levels.

namespace engine {
class TypeRegistry;
}

void RegisterWorldTypes(engine::TypeRegistry& types);
