#pragma once

namespace engine {
class TypeRegistry;
}

/// The scene component types of the camera, effects, sounds and small scene helpers.
void RegisterPresentationTypes(engine::TypeRegistry& types);
