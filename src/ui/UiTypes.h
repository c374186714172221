#pragma once

namespace engine {
class TypeRegistry;
}

/// The scene component types of the live interface.
void RegisterUiTypes(engine::TypeRegistry& types);
