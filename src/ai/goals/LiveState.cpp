/*
 * Asks the mission's current zone for the nearest living enemy along a direction and reports
 * whether one was found.
 */
#include "ai/goals/LiveState.h"

#include "world/GameZoneBaze.h"
#include "world/Mission.h"

namespace {
constexpr float LinedUpRadius = 0.4f;
}

bool LiveState::CompanionLinedUp(Agent* a, E_Direction direction) {
    if (!a || !Mission::Instance || !Mission::Instance->CurrentGameZone) return false;
    return Mission::Instance->CurrentGameZone->GetNearestAliveEnemy(a, direction, LinedUpRadius) !=
           nullptr;
}
