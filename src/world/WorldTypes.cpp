/*
 * Gathers the component classes of the world folder in one function that adds each of them to the
 * type registry it is given. The long include list is there because Add is a template and is
 * instantiated here with each class.
 */
#include "world/WorldTypes.h"

#include "engine/scene/World.h"
#include "world/BreakableObject.h"
#include "world/Game.h"
#include "world/GameZone.h"
#include "world/GameZoneBaze.h"
#include "world/GameZoneDojo.h"
#include "world/InteractionGameObject.h"
#include "world/LoadNextLevel.h"
#include "world/Mission.h"
#include "world/MissionBlackBoard.h"
#include "world/ObjectDamage.h"
#include "world/PadLock.h"
#include "world/ProjectileManager.h"
#include "world/SpawnPoint.h"
#include "world/SpawnZone.h"
#include "world/Teleport.h"
#include "world/TriggerCameraShowSomething.h"
#include "world/TriggerMusic.h"

// Waypoint and RoundInfo are absent because they are plain records inside a component, not
// components themselves. A header may bring several entries: TriggerMusic.h supplies both
// TriggerMusic and TriggerShowAssets.
void RegisterWorldTypes(engine::TypeRegistry& types) {
    types.Add<Game>();
    types.Add<DestroyOn3G>();
    types.Add<LoadNextLevel>();
    types.Add<ClearAndLoadNextLevel>();
    types.Add<MissionBlackBoard>();
    types.Add<SpawnPoint>();
    types.Add<SpawnPointEnemy>();
    types.Add<SpawnPointPlayer>();
    types.Add<Mission>();
    types.Add<TriggerMusic>();
    types.Add<TriggerShowAssets>();
    types.Add<ProjectileManager>();
    types.Add<GameZoneBaze>();
    types.Add<GameZone>();
    types.Add<SpawnZone>();
    types.Add<PadLock>();
    types.Add<GameZoneDojo>();
    types.Add<SpawnDojo>();
    types.Add<InteractionLever>();
    types.Add<InteractionTrigger>();
    types.Add<InteractionTriggerAnim>();
    types.Add<BreakableExperience>();
    types.Add<HitObject>();
    types.Add<ObjectDamage>();
    types.Add<Teleport>();
    types.Add<TriggerCameraShowSomething>();
}
