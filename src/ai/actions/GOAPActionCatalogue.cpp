/*
 * Lists which class stands behind each E_GOAPAction kind and hands that list out as a view. Each
 * row pairs a kind with an instance of the MakeGOAPAction template, so code that reads the table
 * can get an action from its kind without including the action headers gathered here. The rows
 * hold makers, not actions: the table itself creates none. A new action needs its header here, a
 * row of its own and a larger array size.
 */
#include "ai/GOAPAction.h"
#include "ai/actions/GOAPActioOrderDodge.h"
#include "ai/actions/GOAPActionAttackBerserk.h"
#include "ai/actions/GOAPActionAttackBossSpecial.h"
#include "ai/actions/GOAPActionAttackBow.h"
#include "ai/actions/GOAPActionAttackCounter.h"
#include "ai/actions/GOAPActionAttackMeleeOnce.h"
#include "ai/actions/GOAPActionAttackMeleeTwoSwords.h"
#include "ai/actions/GOAPActionAttackRoll.h"
#include "ai/actions/GOAPActionAttackWhirl.h"
#include "ai/actions/GOAPActionBlock.h"
#include "ai/actions/GOAPActionCombatMoveBackward.h"
#include "ai/actions/GOAPActionCombatMoveForward.h"
#include "ai/actions/GOAPActionCombatMoveToLeft.h"
#include "ai/actions/GOAPActionCombatMoveToRight.h"
#include "ai/actions/GOAPActionCombatRunBackward.h"
#include "ai/actions/GOAPActionCombatRunForward.h"
#include "ai/actions/GOAPActionDeath.h"
#include "ai/actions/GOAPActionGoTo.h"
#include "ai/actions/GOAPActionGoToMeleeRange.h"
#include "ai/actions/GOAPActionIdleActionTount.h"
#include "ai/actions/GOAPActionInjury.h"
#include "ai/actions/GOAPActionInjuryOrochi.h"
#include "ai/actions/GOAPActionKnockdown.h"
#include "ai/actions/GOAPActionLookAtTarget.h"
#include "ai/actions/GOAPActionMove.h"
#include "ai/actions/GOAPActionOrderAttack.h"
#include "ai/actions/GOAPActionPlayAnim.h"
#include "ai/actions/GOAPActionRollToTarget.h"
#include "ai/actions/GOAPActionTeleport.h"
#include "ai/actions/GOAPActionUseLever.h"
#include "ai/actions/GOAPActionWeaponHide.h"
#include "ai/actions/GOAPActionWeaponShow.h"

#include <array>

// One row per action kind: the kind and its maker.
namespace {
// The size is part of the type and must keep pace with the rows. A 33rd row fails to compile while
// it says 32, but a size set too high compiles and leaves value-initialized rows at the end, with
// no usable maker. The compiler also can't notice a kind paired with the wrong class, because the
// makers share the type that Row stores. Check both halves of a row, above all where the names
// differ, as in attackBoss with GOAPActionAttackBossSpecial or tount with
// GOAPActionIdleActionTount.
constexpr std::array<GOAPActionFactory::Row, 32> kActionRows{{
    {E_GOAPAction::move, MakeGOAPAction<GOAPActionMove>},
    {E_GOAPAction::gotoPos, MakeGOAPAction<GOAPActionGoTo>},
    {E_GOAPAction::gotoMeleeRange, MakeGOAPAction<GOAPActionGoToMeleeRange>},
    {E_GOAPAction::combatMoveRight, MakeGOAPAction<GOAPActionCombatMoveToRight>},
    {E_GOAPAction::combatMoveLeft, MakeGOAPAction<GOAPActionCombatMoveToLeft>},
    {E_GOAPAction::combatMoveForward, MakeGOAPAction<GOAPActionCombatMoveForward>},
    {E_GOAPAction::combatMoveBackward, MakeGOAPAction<GOAPActionCombatMoveBackward>},
    {E_GOAPAction::combatRunForward, MakeGOAPAction<GOAPActionCombatRunForward>},
    {E_GOAPAction::combatRunBackward, MakeGOAPAction<GOAPActionCombatRunBackward>},
    {E_GOAPAction::lookatTarget, MakeGOAPAction<GOAPActionLookAtTarget>},
    {E_GOAPAction::weaponShow, MakeGOAPAction<GOAPActionWeaponShow>},
    {E_GOAPAction::weaponHide, MakeGOAPAction<GOAPActionWeaponHide>},
    {E_GOAPAction::attackMeleeOnce, MakeGOAPAction<GOAPActionAttackMeleeOnce>},
    {E_GOAPAction::attackWhirl, MakeGOAPAction<GOAPActionAttackWhirl>},
    {E_GOAPAction::attackBerserk, MakeGOAPAction<GOAPActionAttackBerserk>},
    {E_GOAPAction::attackMeleeTwoSwords, MakeGOAPAction<GOAPActionAttackMeleeTwoSwords>},
    {E_GOAPAction::attackBow, MakeGOAPAction<GOAPActionAttackBow>},
    {E_GOAPAction::attackBoss, MakeGOAPAction<GOAPActionAttackBossSpecial>},
    {E_GOAPAction::attackRoll, MakeGOAPAction<GOAPActionAttackRoll>},
    {E_GOAPAction::attackCounter, MakeGOAPAction<GOAPActionAttackCounter>},
    {E_GOAPAction::orderAttack, MakeGOAPAction<GOAPActionOrderAttack>},
    {E_GOAPAction::orderDodge, MakeGOAPAction<GOAPActioOrderDodge>},
    {E_GOAPAction::rollToTarget, MakeGOAPAction<GOAPActionRollToTarget>},
    {E_GOAPAction::useLever, MakeGOAPAction<GOAPActionUseLever>},
    {E_GOAPAction::playAnim, MakeGOAPAction<GOAPActionPlayAnim>},
    {E_GOAPAction::injury, MakeGOAPAction<GOAPActionInjury>},
    {E_GOAPAction::injuryOrochi, MakeGOAPAction<GOAPActionInjuryOrochi>},
    {E_GOAPAction::death, MakeGOAPAction<GOAPActionDeath>},
    {E_GOAPAction::block, MakeGOAPAction<GOAPActionBlock>},
    {E_GOAPAction::tount, MakeGOAPAction<GOAPActionIdleActionTount>},
    {E_GOAPAction::knockdown, MakeGOAPAction<GOAPActionKnockdown>},
    {E_GOAPAction::teleport, MakeGOAPAction<GOAPActionTeleport>},
}};
}  // namespace

// The span only points into the table. It stays valid for the whole run because kActionRows has
// static storage, whereas a local array would leave the caller with a dangling view.
std::span<const GOAPActionFactory::Row> GOAPActionCatalogue() {
    return kActionRows;
}
