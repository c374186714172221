/*
 * Makes the animation components known to the engine by adding each one to the type registry it is
 * given.
 */
#include "animation/AnimationTypes.h"

#include "animation/AnimComponent.h"
#include "animation/SheathedSword.h"
#include "animation/sets/AnimSetEnemyArcher.h"
#include "animation/sets/AnimSetEnemyBoss01.h"
#include "animation/sets/AnimSetEnemyBoss02.h"
#include "animation/sets/AnimSetEnemyBoss03.h"
#include "animation/sets/AnimSetEnemyBossOrochi.h"
#include "animation/sets/AnimSetEnemyDoubleSwordsman.h"
#include "animation/sets/AnimSetEnemyMiniBoss.h"
#include "animation/sets/AnimSetEnemyPeasant.h"
#include "animation/sets/AnimSetEnemySwordsMan.h"
#include "animation/sets/AnimSetPlayer.h"
#include "engine/scene/World.h"

// A new clip set needs its header included above and its own Add line here. The base AnimSet is
// not added, only the concrete sets, and code such as AnimState::Set then finds whichever one a
// character carries through the base type.
void RegisterAnimationTypes(engine::TypeRegistry& types) {
    types.Add<AnimComponent>();
    types.Add<SheathedSword>();
    types.Add<AnimSetPlayer>();
    types.Add<AnimSetEnemyArcher>();
    types.Add<AnimSetEnemySwordsMan>();
    types.Add<AnimSetEnemyPeasant>();
    types.Add<AnimSetEnemyDoubleSwordsman>();
    types.Add<AnimSetEnemyMiniBoss>();
    types.Add<AnimSetEnemyBoss01>();
    types.Add<AnimSetEnemyBoss02>();
    types.Add<AnimSetEnemyBoss03>();
    types.Add<AnimSetEnemyBossOrochi>();
}
