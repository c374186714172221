#include "app/GameTypes.h"

#include "app/ScaffoldDemo.h"
#include "engine/scene/World.h"

void RegisterGameTypes(engine::TypeRegistry& types) {
    types.Add<ScaffoldDemo>();
}
