#pragma once
// A fighter's animation machine: a fixed roster of states per kind of fighter. A new action is
// first offered to the running state; when that state does not absorb it, the action's class
// picks the roster entry to switch to (the kind's routing table), and a class the kind does
// not route changes nothing. A finished state falls back to the idle state (entry 0) on the
// next step.
//
// Every action a state starts on is taken (AgentAction::Take) when the state is activated with
// it or absorbs it. When the machine lets go of a state, any action that state took and left
// unfinished is failed, and a reset fails every unfinished action the machine still holds, so
// no command outlives the state, or the life, that took it.

#include "characters/AgentAction.h"
#include "core/Enums.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {
class Animation;
}

class Agent;
class AnimState;

class AnimFSM {
public:
    AnimFSM(engine::Animation* anims, Agent* owner);
    virtual ~AnimFSM();
    AnimFSM(const AnimFSM&) = delete;
    AnimFSM& operator=(const AnimFSM&) = delete;

    /// The machine of a kind; null for a value without one.
    static std::unique_ptr<AnimFSM> Create(E_AnimFSMTypes type, engine::Animation* anims,
                                           Agent* owner);

    /// Makes the roster's entry 0 (idle) the default and current state and activates it with no
    /// action. A kind that builds its roster late builds it here first.
    virtual void Initialize();
    /// Offers the action to the running state, else switches to the state its class selects.
    virtual void DoAction(AgentAction* action) = 0;
    /// Switches to NextAnimState, when one is chosen, activating it with the action.
    void ProgressToNextStage(AgentAction* action);
    /// Falls back to idle when the current state is finished, then steps the current state.
    void UpdateAnimStates();
    /// Deactivates every unfinished state and marks it finished; the current state stays.
    void Reset();

    std::vector<std::unique_ptr<AnimState>> AnimStates;  ///< Index = the kind's state id.
    AnimState* CurrentAnimState = nullptr;
    AnimState* NextAnimState = nullptr;
    AnimState* DefaultAnimState = nullptr;
    engine::Animation* AnimEngine = nullptr;
    Agent* Owner = nullptr;

    /// One line of a kind's routing table: the action class and the roster index it selects.
    struct Route {
        AgentActionFactory::E_Type Type;
        int State;
    };

protected:
    /// The routing shared by every kind.
    void Dispatch(AgentAction* action, std::span<const Route> routes);
    /// Appends the states to the roster in order: the first is entry 0, the idle state.
    template <class... States>
    void AddStates() {
        (AnimStates.push_back(std::make_unique<States>(AnimEngine, Owner)), ...);
    }

private:
    struct Held {
        AgentActionRef<> Action;
        const AnimState* State;
    };
    void TakeAction(AgentAction* action, const AnimState* state);
    /// Fails the unfinished actions that `state` took and forgets them.
    void LetGo(const AnimState* state);
    void Deactivate(AnimState* state);
    /// Fails every unfinished action the machine still holds and forgets them all.
    void GiveUpHeld();
    std::vector<Held> m_Held;
};

class AnimFSMPlayer : public AnimFSM {
public:
    enum class E_MyAnimState : int32_t {
        E_IDLE = 0,
        E_GOTO = 1,
        E_MOVE = 2,
        E_ATTACK_MELEE = 3,
        E_ROLL = 4,
        E_USE_LEVER = 5,
        Teleport = 6,
        E_INJURY = 7,
        E_DEATH = 8,
    };
    using AnimFSM::AnimFSM;
    void Initialize() override;  ///< Builds the roster the first time.
    void DoAction(AgentAction* action) override;
};

class AnimFSMEnemyArcher : public AnimFSM {
public:
    enum class E_MyAnimState : int32_t {
        idle = 0,
        gotoPos = 1,
        combatMove = 2,
        Rotate = 3,
        attack = 4,
        playAnim = 5,
        injury = 6,
        knockdown = 7,
        death = 8,
    };
    AnimFSMEnemyArcher(engine::Animation* anims, Agent* owner);
    void DoAction(AgentAction* action) override;
};

class AnimFSMEnemyPeasant : public AnimFSM {
public:
    enum class E_MyAnimState : int32_t {
        idle = 0,
        gotoPos = 1,
        combatMove = 2,
        Rotate = 3,
        attackMelee = 4,
        playAnim = 5,
        injury = 6,
        knockdown = 7,
        death = 8,
    };
    AnimFSMEnemyPeasant(engine::Animation* anims, Agent* owner);
    void DoAction(AgentAction* action) override;
};

class AnimFSMEnemySwordsman : public AnimFSM {
public:
    enum class E_MyAnimState : int32_t {
        E_IDLE = 0,
        E_GOTO = 1,
        E_COMBAT_MOVE = 2,
        Rotate = 3,
        E_ATTACK_MELEE = 4,
        E_PLAY_ANIM = 5,
        E_INJURY = 6,
        Knockdown = 7,
        E_DEATH = 8,
        E_BLOCK = 9,
    };
    AnimFSMEnemySwordsman(engine::Animation* anims, Agent* owner);
    void DoAction(AgentAction* action) override;
};

/// Also the musketeer's machine.
class AnimFSMEnemyDoubleSwordsman : public AnimFSM {
public:
    enum class E_MyAnimState : int32_t {
        Idle = 0,
        GotoPos = 1,
        CombatMove = 2,
        Rotate = 3,
        Attack = 4,
        PlayAnim = 5,
        Injury = 6,
        Death = 7,
        Knockdown = 8,
        AttackWhirl = 9,
    };
    AnimFSMEnemyDoubleSwordsman(engine::Animation* anims, Agent* owner);
    void DoAction(AgentAction* action) override;
};

/// Both mini-bosses.
class AnimFSMEnemyMiniBoss : public AnimFSM {
public:
    enum class E_MyAnimState : int32_t {
        E_IDLE = 0,
        E_GOTO = 1,
        E_COMBAT_MOVE = 2,
        Rotate = 3,
        E_ATTACK_MELEE = 4,
        AttackRoll = 5,
        E_PLAY_ANIM = 6,
        E_INJURY = 7,
        E_BLOCK = 8,
        E_DEATH = 9,
    };
    AnimFSMEnemyMiniBoss(engine::Animation* anims, Agent* owner);
    void DoAction(AgentAction* action) override;
};

/// The three bosses share one machine; it builds its roster on its first Initialize.
class AnimFSMEnemyBoss01 : public AnimFSM {
public:
    enum class E_MyAnimState : int32_t {
        E_IDLE = 0,
        E_GOTO = 1,
        E_COMBAT_MOVE = 2,
        Rotate = 3,
        E_ATTACK_MELEE = 4,
        E_PLAY_ANIM = 5,
        E_INJURY = 6,
        E_BLOCK = 7,
        E_DEATH = 8,
    };
    using AnimFSM::AnimFSM;
    void Initialize() override;
    void DoAction(AgentAction* action) override;
};
class AnimFSMEnemyBoss02 : public AnimFSMEnemyBoss01 {
public:
    using AnimFSMEnemyBoss01::AnimFSMEnemyBoss01;
};
class AnimFSMEnemyBoss03 : public AnimFSMEnemyBoss01 {
public:
    using AnimFSMEnemyBoss01::AnimFSMEnemyBoss01;
};

class AnimFSMEnemyBossOrochi : public AnimFSM {
public:
    enum class E_MyAnimState : int32_t {
        E_IDLE = 0,
        E_GOTO = 1,
        E_COMBAT_MOVE = 2,
        Rotate = 3,
        E_ATTACK_MELEE = 4,
        E_PLAY_ANIM = 5,
        E_INJURY = 6,
        E_BLOCK = 7,
        E_DEATH = 8,
    };
    AnimFSMEnemyBossOrochi(engine::Animation* anims, Agent* owner);
    void DoAction(AgentAction* action) override;
};
