/*
 * Ties each goal kind to the function that makes its goal object, in one constant table that is
 * handed out as a read-only view. Adding a goal class takes its header, a row here and a larger
 * array size. The rows hold makers, not goals, so no goal object is made by building or reading
 * the table.
 */
#include "ai/GOAPGoal.h"
#include "ai/goals/GOAPGoalAlert.h"
#include "ai/goals/GOAPGoalCalm.h"
#include "ai/goals/GOAPGoalCombatMoveBackward.h"
#include "ai/goals/GOAPGoalCombatMoveForward.h"
#include "ai/goals/GOAPGoalCombatMoveToLeft.h"
#include "ai/goals/GOAPGoalCombatMoveToRight.h"
#include "ai/goals/GOAPGoalDoBlock.h"
#include "ai/goals/GOAPGoalDodge.h"
#include "ai/goals/GOAPGoalGoTo.h"
#include "ai/goals/GOAPGoalIdleAction.h"
#include "ai/goals/GOAPGoalKillTarget.h"
#include "ai/goals/GOAPGoalLookAtTarget.h"
#include "ai/goals/GOAPGoalOrderAttack.h"
#include "ai/goals/GOAPGoalOrderDodge.h"
#include "ai/goals/GOAPGoalOrderUseWorldObject.h"
#include "ai/goals/GOAPGoalPlayAnim.h"
#include "ai/goals/GOAPGoalReactToDamage.h"
#include "ai/goals/GOAPGoalTeleport.h"
#include "ai/goals/GOAPGoalUseWorldObject.h"

#include <array>

// One row per goal kind that has a class: the kind and its maker. The boss-attack kind has none.
namespace {
// The size is kept in step with the rows by hand: with 19 declared, a twentieth row does not
// compile, while a removed row can leave a default-made entry at the end.
constexpr std::array<GOAPGoalFactory::Row, 19> kGoalRows{{
    {E_GOAPGoals::E_ORDER_ATTACK, MakeGOAPGoal<GOAPGoalOrderAttack>},
    {E_GOAPGoals::E_ORDER_DODGE, MakeGOAPGoal<GOAPGoalOrderDodge>},
    {E_GOAPGoals::E_ORDER_USE, MakeGOAPGoal<GOAPGoalOrderUseWorldObject>},
    {E_GOAPGoals::E_GOTO, MakeGOAPGoal<GOAPGoalGoTo>},
    {E_GOAPGoals::E_COMBAT_MOVE_LEFT, MakeGOAPGoal<GOAPGoalCombatMoveToLeft>},
    {E_GOAPGoals::E_COMBAT_MOVE_RIGHT, MakeGOAPGoal<GOAPGoalCombatMoveToRight>},
    {E_GOAPGoals::E_COMBAT_MOVE_FORWARD, MakeGOAPGoal<GOAPGoalCombatMoveForward>},
    {E_GOAPGoals::E_COMBAT_MOVE_BACKWARD, MakeGOAPGoal<GOAPGoalCombatMoveBackward>},
    {E_GOAPGoals::E_LOOK_AT_TARGET, MakeGOAPGoal<GOAPGoalLookAtTarget>},
    {E_GOAPGoals::E_KILL_TARGET, MakeGOAPGoal<GOAPGoalKillTarget>},
    {E_GOAPGoals::E_DODGE, MakeGOAPGoal<GOAPGoalDodge>},
    {E_GOAPGoals::E_DO_BLOCK, MakeGOAPGoal<GOAPGoalDoBlock>},
    {E_GOAPGoals::E_ALERT, MakeGOAPGoal<GOAPGoalAlert>},
    {E_GOAPGoals::E_CALM, MakeGOAPGoal<GOAPGoalCalm>},
    {E_GOAPGoals::E_USE_WORLD_OBJECT, MakeGOAPGoal<GOAPGoalUseWorldObject>},
    {E_GOAPGoals::E_PLAY_ANIM, MakeGOAPGoal<GOAPGoalPlayAnim>},
    {E_GOAPGoals::E_IDLE_ANIM, MakeGOAPGoal<GOAPGoalIdleAction>},
    {E_GOAPGoals::E_REACT_TO_DAMAGE, MakeGOAPGoal<GOAPGoalReactToDamage>},
    {E_GOAPGoals::E_TELEPORT, MakeGOAPGoal<GOAPGoalTeleport>},
}};
}  // namespace

// The span points into the table itself and copies nothing. The table has static storage, so
// callers may keep the span for as long as the program runs.
std::span<const GOAPGoalFactory::Row> GOAPGoalCatalogue() {
    return kGoalRows;
}
