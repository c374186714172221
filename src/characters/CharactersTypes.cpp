/*
 * Registers the concrete character components with the engine's type registry: the agent, the
 * corpse, the player with its input, and the six enemy kinds. The ComponentEnemy base is left out
 * because it is abstract.
 */
#include "characters/CharactersTypes.h"

#include "characters/Agent.h"
#include "characters/ComponentChoppedBody.h"
#include "characters/ComponentEnemy.h"
#include "characters/ComponentPlayer.h"
#include "characters/InputComponent.h"
#include "engine/scene/World.h"

void RegisterCharactersTypes(engine::TypeRegistry& types) {
    types.Add<Agent>();
    types.Add<ComponentChoppedBody>();
    types.Add<ComponentPlayer>();
    types.Add<InputComponent>();
    types.Add<ComponentEnemySwordsman>();
    types.Add<ComponentEnemyPeasant>();
    types.Add<ComponentEnemyArcher>();
    types.Add<ComponentEnemyDoubleSwordsman>();
    types.Add<ComponentEnemyMiniBoss>();
    types.Add<ComponentEnemyBossOrochi>();
}
