#pragma once
// The planner's scene component types.

namespace engine {
class TypeRegistry;
}

void RegisterAiTypes(engine::TypeRegistry& types);
