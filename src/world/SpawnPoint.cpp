/*
 * Names the markers' data fields; the enemy marker lists the base's field before its own.
 */
#include "world/SpawnPoint.h"

void SpawnPoint::Describe(engine::Fields& fields) {
    fields("SpawnAnimation", SpawnAnimation);
}

void SpawnPointEnemy::Describe(engine::Fields& fields) {
    SpawnPoint::Describe(fields);
    fields("EnemyType", EnemyType);
    fields("Difficulty", Difficulty);
}
