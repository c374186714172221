/*
 * Adds three scene component types to the registry the caller passes in.
 */
#include "ai/AiTypes.h"

#include "ai/SensorEyes.h"
#include "engine/scene/World.h"

void RegisterAiTypes(engine::TypeRegistry& types) {
    types.Add<SensorEyes>();
    types.Add<PlayerSensorEyes>();
    types.Add<SensorBestCombatPositions>();
}
