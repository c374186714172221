#pragma once

namespace engine {
class TypeRegistry;
}

/// The scene component types of the sprite-drawn interface.
void RegisterLegacyUiTypes(engine::TypeRegistry& types);
