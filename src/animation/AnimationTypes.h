#pragma once
// The animation scene component types: the machine bridge and the characters' clip books.

namespace engine {
class TypeRegistry;
}

void RegisterAnimationTypes(engine::TypeRegistry& types);
