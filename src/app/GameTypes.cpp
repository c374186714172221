#include "app/GameTypes.h"

#include "engine/scene/World.h"

void RegisterGameTypes(engine::TypeRegistry& types) {
    (void)types;
}
