#pragma once
// The fighters' scene component types.

namespace engine {
class TypeRegistry;
}

void RegisterCharactersTypes(engine::TypeRegistry& types);
