/*
 * Runs a fighter's animation states: builds the roster of a kind, routes actions to it and steps
 * the current state. An action goes from DoAction to Dispatch, which lets the current state absorb
 * it or passes it to ProgressToNextStage for a switch. m_Held pairs unfinished actions with the
 * states that took them, and switching, finishing and resetting use it to fail what is left over.
 * Initialize must run before actions and steps, since it chooses the current state.
 */
#include "animation/AnimFSM.h"

#include "animation/AnimState.h"
#include "animation/states/AnimStateAttackBow.h"
#include "animation/states/AnimStateAttackMelee.h"
#include "animation/states/AnimStateAttackRoll.h"
#include "animation/states/AnimStateAttackWhirl.h"
#include "animation/states/AnimStateBlocking.h"
#include "animation/states/AnimStateCombatMove.h"
#include "animation/states/AnimStateDeath.h"
#include "animation/states/AnimStateGoTo.h"
#include "animation/states/AnimStateIdle.h"
#include "animation/states/AnimStateInjury.h"
#include "animation/states/AnimStateInjuryPhased.h"
#include "animation/states/AnimStateKnockdown.h"
#include "animation/states/AnimStateMove.h"
#include "animation/states/AnimStatePlayAnim.h"
#include "animation/states/AnimStateRoll.h"
#include "animation/states/AnimStateRotate.h"
#include "animation/states/AnimStateTeleport.h"
#include "animation/states/AnimStateUseLever.h"

#include <algorithm>

using T = AgentActionFactory::E_Type;

AnimFSM::AnimFSM(engine::Animation* anims, Agent* owner) : AnimEngine(anims), Owner(owner) {}

AnimFSM::~AnimFSM() = default;

// The player's machine and those of Boss01 to Boss03 come back with an empty roster, so the caller
// must run Initialize before sending them actions.
std::unique_ptr<AnimFSM> AnimFSM::Create(E_AnimFSMTypes type, engine::Animation* anims,
                                         Agent* owner) {
    switch (type) {
        case E_AnimFSMTypes::Player:
            return std::make_unique<AnimFSMPlayer>(anims, owner);
        case E_AnimFSMTypes::Archer:
            return std::make_unique<AnimFSMEnemyArcher>(anims, owner);
        case E_AnimFSMTypes::Swordsman:
            return std::make_unique<AnimFSMEnemySwordsman>(anims, owner);
        case E_AnimFSMTypes::Peasant:
            return std::make_unique<AnimFSMEnemyPeasant>(anims, owner);
        case E_AnimFSMTypes::DoubleSwordsman:
        case E_AnimFSMTypes::Musketeer:
            return std::make_unique<AnimFSMEnemyDoubleSwordsman>(anims, owner);
        case E_AnimFSMTypes::MiniBoss01:
        case E_AnimFSMTypes::MiniBoss02:
            return std::make_unique<AnimFSMEnemyMiniBoss>(anims, owner);
        case E_AnimFSMTypes::Boss01:
            return std::make_unique<AnimFSMEnemyBoss01>(anims, owner);
        case E_AnimFSMTypes::Boss02:
            return std::make_unique<AnimFSMEnemyBoss02>(anims, owner);
        case E_AnimFSMTypes::Boss03:
            return std::make_unique<AnimFSMEnemyBoss03>(anims, owner);
        case E_AnimFSMTypes::BossOrochi:
            return std::make_unique<AnimFSMEnemyBossOrochi>(anims, owner);
    }
    return nullptr;
}

void AnimFSM::Initialize() {
    // Each start is a new life: nothing held from the last one carries over.
    GiveUpHeld();
    // An empty roster leaves both pointers null, which UpdateAnimStates treats as nothing to step.
    DefaultAnimState = AnimStates.empty() ? nullptr : AnimStates.front().get();
    CurrentAnimState = DefaultAnimState;
    if (CurrentAnimState) CurrentAnimState->OnActivate(nullptr);
    NextAnimState = nullptr;
}

void AnimFSM::Dispatch(AgentAction* action, std::span<const Route> routes) {
    // The current state has the first say, even over classes the table routes. When it absorbs an
    // action, nothing is let go, so actions it took earlier stay held beside the new one.
    if (CurrentAnimState && CurrentAnimState->HandleNewAction(action)) {
        if (action) TakeAction(action, CurrentAnimState);
        NextAnimState = nullptr;
        return;
    }
    if (action) {
        // The first matching line wins. With no match NextAnimState stays null, so the call below
        // returns at once and the action is neither taken nor failed.
        for (const Route& r : routes) {
            if (r.Type == action->Type) {
                // The index is used as it stands, so a route must name an entry that the roster
                // already has.
                NextAnimState = AnimStates[static_cast<size_t>(r.State)].get();
                break;
            }
        }
    }
    ProgressToNextStage(action);
}

// The old state is let go before the new action is taken, because both states can be the same. If
// the player's attack state does not absorb a second E_ATTACK, entry 3 is selected again: the
// first action is failed and the second is kept. Taking first would file the new action under that
// state and fail it as well.
void AnimFSM::ProgressToNextStage(AgentAction* action) {
    if (!NextAnimState) return;
    if (CurrentAnimState) {
        CurrentAnimState->Release();
        Deactivate(CurrentAnimState);
    }
    CurrentAnimState = NextAnimState;
    // Recorded before activation, so the machine already holds the action while the state starts
    // on it.
    if (action) TakeAction(action, CurrentAnimState);
    CurrentAnimState->OnActivate(action);
    NextAnimState = nullptr;
}

void AnimFSM::UpdateAnimStates() {
    if (!CurrentAnimState) return;
    // The default state takes this path too: once finished, it is deactivated and activated
    // afresh. The Update below then runs in the same step, so no frame passes without a stepped
    // state.
    if (CurrentAnimState->IsFinished()) {
        Deactivate(CurrentAnimState);
        CurrentAnimState = DefaultAnimState;
        CurrentAnimState->OnActivate(nullptr);
    }
    CurrentAnimState->Update();
}

void AnimFSM::Reset() {
    for (auto& state : AnimStates) {
        if (state->IsFinished()) continue;
        // Called directly and not through Deactivate, since GiveUpHeld below fails all the held
        // actions at once, including those of the idle state that LetGo would spare.
        state->OnDeactivate();
        state->SetFinished(true);
    }
    GiveUpHeld();
}

// Only actions that are still active are failed; one that has already ended keeps its result. The
// reference may yield null, hence the test before use.
void AnimFSM::GiveUpHeld() {
    for (Held& h : m_Held)
        if (AgentAction* a = h.Action.Get(); a && a->IsActive()) a->SetFailed();
    m_Held.clear();
}

void AnimFSM::TakeAction(AgentAction* action, const AnimState* state) {
    action->Take();
    // Ended or vanished actions are pruned at each take. The idle state's entries depend on this,
    // because LetGo skips them and they would otherwise pile up until GiveUpHeld.
    std::erase_if(m_Held, [](const Held& h) {
        const AgentAction* a = h.Action.Get();
        return !a || !a->IsActive();
    });
    // An action that is no longer active after Take leaves nothing to fail later, so it is not
    // recorded.
    if (action->IsActive()) m_Held.push_back({action, state});
}

void AnimFSM::Deactivate(AnimState* state) {
    // The state is told first and can still complete its action itself; LetGo then fails only what
    // remains active.
    state->OnDeactivate();
    LetGo(state);
}

void AnimFSM::LetGo(const AnimState* state) {
    // The idle state's draw or sheathe command outlives the idle state: it completes on the
    // idle state's own clock.
    if (state == DefaultAnimState) return;
    std::erase_if(m_Held, [state](const Held& h) {
        // Entries of other states stay. An E_WEAPON_SHOW taken by idle is still held after E_GOTO
        // switches away, and leaving the GoTo state does not fail it either.
        if (h.State != state) return false;
        if (AgentAction* a = h.Action.Get(); a && a->IsActive()) a->SetFailed();
        return true;
    });
}

// --- the kinds -------------------------------------------------------------------------------

namespace {

/// The archer's and the peasant's routing: their rosters differ only in the attack state.
constexpr AnimFSM::Route FootSoldierRoutes[] = {
    {T::E_GOTO, 1},        {T::E_COMBAT_MOVE, 2}, {T::Rotate, 3},           {T::E_ATTACK, 4},
    {T::E_WEAPON_SHOW, 0}, {T::E_PLAY_ANIM, 5},   {T::E_PLAY_IDLE_ANIM, 5}, {T::E_INJURY, 6},
    {T::E_KNOCKDOWN, 7},   {T::E_DEATH, 8},
};

/// The bosses' routing, the serpent's too: they block and are never knocked down.
constexpr AnimFSM::Route BossRoutes[] = {
    {T::E_GOTO, 1},        {T::E_COMBAT_MOVE, 2}, {T::Rotate, 3},           {T::E_ATTACK, 4},
    {T::E_WEAPON_SHOW, 0}, {T::E_PLAY_ANIM, 5},   {T::E_PLAY_IDLE_ANIM, 5}, {T::E_INJURY, 6},
    {T::E_BLOCK, 7},       {T::E_DEATH, 8},
};

}  // namespace

void AnimFSMPlayer::Initialize() {
    // Initialize runs again at each activation; without this guard a second set of nine states
    // would be appended every time.
    if (AnimStates.empty())
        AddStates<AnimStateIdle, AnimStateGoTo, AnimStateMove, AnimStateAttackMelee, AnimStateRoll,
                  AnimStateUseLever, AnimStateTeleport, AnimStateInjury, AnimStateDeath>();
    // Comes after the roster is built, because the base takes the front entry as default.
    AnimFSM::Initialize();
}

void AnimFSMPlayer::DoAction(AgentAction* action) {
    // The numbers are positions in the AddStates list above: E_ROLL gives 4, which is
    // AnimStateRoll. Reordering one means renumbering the other.
    static constexpr Route routes[] = {
        {T::E_GOTO, 1},   {T::E_MOVE, 2},        {T::E_ATTACK, 3},
        {T::E_ROLL, 4},   {T::E_WEAPON_SHOW, 0}, {T::E_USE_LEVER, 5},
        {T::Teleport, 6}, {T::E_INJURY, 7},      {T::E_DEATH, 8},
    };
    Dispatch(action, routes);
}

AnimFSMEnemyArcher::AnimFSMEnemyArcher(engine::Animation* anims, Agent* owner)
    : AnimFSM(anims, owner) {
    // FootSoldierRoutes relies on this order: E_ATTACK points at 4, where the bow state stands.
    AddStates<AnimStateIdle, AnimStateGoTo, AnimStateCombatMove, AnimStateRotate,
              AnimStateAttackBow, AnimStatePlayAnim, AnimStateInjury, AnimStateKnockdown,
              AnimStateDeath>();
}

void AnimFSMEnemyArcher::DoAction(AgentAction* action) {
    Dispatch(action, FootSoldierRoutes);
}

AnimFSMEnemyPeasant::AnimFSMEnemyPeasant(engine::Animation* anims, Agent* owner)
    : AnimFSM(anims, owner) {
    // Must keep the archer's order, as both kinds share one table.
    AddStates<AnimStateIdle, AnimStateGoTo, AnimStateCombatMove, AnimStateRotate,
              AnimStateAttackMelee, AnimStatePlayAnim, AnimStateInjury, AnimStateKnockdown,
              AnimStateDeath>();
}

void AnimFSMEnemyPeasant::DoAction(AgentAction* action) {
    Dispatch(action, FootSoldierRoutes);
}

AnimFSMEnemySwordsman::AnimFSMEnemySwordsman(engine::Animation* anims, Agent* owner)
    : AnimFSM(anims, owner) {
    // The foot soldiers' order with AnimStateBlocking appended as 9, so entries 0 to 8 keep their
    // numbers.
    AddStates<AnimStateIdle, AnimStateGoTo, AnimStateCombatMove, AnimStateRotate,
              AnimStateAttackMelee, AnimStatePlayAnim, AnimStateInjury, AnimStateKnockdown,
              AnimStateDeath, AnimStateBlocking>();
}

void AnimFSMEnemySwordsman::DoAction(AgentAction* action) {
    static constexpr Route routes[] = {
        {T::E_GOTO, 1},        {T::E_COMBAT_MOVE, 2}, {T::Rotate, 3},           {T::E_ATTACK, 4},
        {T::E_WEAPON_SHOW, 0}, {T::E_PLAY_ANIM, 5},   {T::E_PLAY_IDLE_ANIM, 5}, {T::E_INJURY, 6},
        {T::E_KNOCKDOWN, 7},   {T::E_DEATH, 8},       {T::E_BLOCK, 9},
    };
    Dispatch(action, routes);
}

AnimFSMEnemyDoubleSwordsman::AnimFSMEnemyDoubleSwordsman(engine::Animation* anims, Agent* owner)
    : AnimFSM(anims, owner) {
    AddStates<AnimStateIdle, AnimStateGoTo, AnimStateCombatMove, AnimStateRotate,
              AnimStateAttackMelee, AnimStatePlayAnim, AnimStateInjury, AnimStateDeath,
              AnimStateKnockdown, AnimStateAttackWhirl>();
}

void AnimFSMEnemyDoubleSwordsman::DoAction(AgentAction* action) {
    // Death is 7 and knockdown is 8 here, the reverse of the swordsman's table, to match this
    // roster.
    static constexpr Route routes[] = {
        {T::E_GOTO, 1},        {T::E_COMBAT_MOVE, 2}, {T::Rotate, 3},           {T::E_ATTACK, 4},
        {T::E_WEAPON_SHOW, 0}, {T::E_PLAY_ANIM, 5},   {T::E_PLAY_IDLE_ANIM, 5}, {T::E_INJURY, 6},
        {T::E_KNOCKDOWN, 8},   {T::E_DEATH, 7},       {T::E_ATTACK_WHIRL, 9},
    };
    Dispatch(action, routes);
}

AnimFSMEnemyMiniBoss::AnimFSMEnemyMiniBoss(engine::Animation* anims, Agent* owner)
    : AnimFSM(anims, owner) {
    AddStates<AnimStateIdle, AnimStateGoTo, AnimStateCombatMove, AnimStateRotate,
              AnimStateAttackMelee, AnimStateAttackRoll, AnimStatePlayAnim, AnimStateInjury,
              AnimStateBlocking, AnimStateDeath>();
}

void AnimFSMEnemyMiniBoss::DoAction(AgentAction* action) {
    // AnimStateAttackRoll at 5 shifts the later entries: both play classes go to 6, injury to 7,
    // block to 8 and death to 9.
    static constexpr Route routes[] = {
        {T::E_GOTO, 1},        {T::E_COMBAT_MOVE, 2}, {T::Rotate, 3},      {T::E_ATTACK, 4},
        {T::E_ATTACK_ROLL, 5}, {T::E_WEAPON_SHOW, 0}, {T::E_PLAY_ANIM, 6}, {T::E_PLAY_IDLE_ANIM, 6},
        {T::E_INJURY, 7},      {T::E_BLOCK, 8},       {T::E_DEATH, 9},
    };
    Dispatch(action, routes);
}

void AnimFSMEnemyBoss01::Initialize() {
    // Boss02 and Boss03 inherit this step, so they get the same nine states, built once and kept
    // across later activations.
    if (AnimStates.empty())
        AddStates<AnimStateIdle, AnimStateGoTo, AnimStateCombatMove, AnimStateRotate,
                  AnimStateAttackMelee, AnimStatePlayAnim, AnimStateInjury, AnimStateBlocking,
                  AnimStateDeath>();
    AnimFSM::Initialize();
}

void AnimFSMEnemyBoss01::DoAction(AgentAction* action) {
    Dispatch(action, BossRoutes);
}

AnimFSMEnemyBossOrochi::AnimFSMEnemyBossOrochi(engine::Animation* anims, Agent* owner)
    : AnimFSM(anims, owner) {
    // AnimStateInjuryPhased takes entry 6, where the other bosses have AnimStateInjury, so
    // BossRoutes fits without change.
    AddStates<AnimStateIdle, AnimStateGoTo, AnimStateCombatMove, AnimStateRotate,
              AnimStateAttackMelee, AnimStatePlayAnim, AnimStateInjuryPhased, AnimStateBlocking,
              AnimStateDeath>();
}

void AnimFSMEnemyBossOrochi::DoAction(AgentAction* action) {
    Dispatch(action, BossRoutes);
}
