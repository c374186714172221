/*
 * Gives each enemy kind a constant catalogue of planner actions and goals, which the shared base
 * feeds to the Agent on the same object. OnCreate finds the Agent, Start registers the catalogue
 * and subscribes to posted actions, and "Activate" sets the spawn state. Emotions then move along
 * two paths into the same blackboard: FixedStep drives the continuous change, HandleAction the
 * jumps caused by actions. The emotion and spawn overrides use Owner unchecked because the base
 * callbacks test it before calling them.
 */
#include "characters/ComponentEnemy.h"

#include "ai/WorldState.h"
#include "characters/Agent.h"
#include "characters/AgentAction.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/math/Math.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"

#include <array>

namespace {

using A = E_GOAPAction;
using G = E_GOAPGoals;

// The size is deduced from the list, so entries can change without touching a count. These arrays
// sit at namespace scope because the catalogues hold spans onto them, not copies.
constexpr std::array SwordsmanActions{A::gotoMeleeRange,
                                      A::combatMoveRight,
                                      A::combatMoveLeft,
                                      A::combatMoveForward,
                                      A::combatMoveBackward,
                                      A::combatRunForward,
                                      A::combatRunBackward,
                                      A::lookatTarget,
                                      A::weaponShow,
                                      A::weaponHide,
                                      A::attackMeleeOnce,
                                      A::attackCounter,
                                      A::block,
                                      A::playAnim,
                                      A::tount,
                                      A::injury,
                                      A::knockdown,
                                      A::death};
// This is the one goal list with E_DO_BLOCK, just as block and attackCounter appear in the
// swordsman's actions alone. Reordering goals can change which of two equally relevant ones wins.
constexpr std::array SwordsmanGoals{G::E_COMBAT_MOVE_RIGHT,
                                    G::E_COMBAT_MOVE_LEFT,
                                    G::E_COMBAT_MOVE_FORWARD,
                                    G::E_COMBAT_MOVE_BACKWARD,
                                    G::E_LOOK_AT_TARGET,
                                    G::E_KILL_TARGET,
                                    G::E_DO_BLOCK,
                                    G::E_ALERT,
                                    G::E_CALM,
                                    G::E_USE_WORLD_OBJECT,
                                    G::E_PLAY_ANIM,
                                    G::E_IDLE_ANIM,
                                    G::E_REACT_TO_DAMAGE};

// The swordsman's actions without attackCounter, block, playAnim and tount; the goals below drop
// blocking, world objects and both animation goals to match.
constexpr std::array PeasantActions{A::gotoMeleeRange,     A::combatMoveRight,
                                    A::combatMoveLeft,     A::combatMoveForward,
                                    A::combatMoveBackward, A::combatRunForward,
                                    A::combatRunBackward,  A::lookatTarget,
                                    A::weaponShow,         A::weaponHide,
                                    A::attackMeleeOnce,    A::injury,
                                    A::knockdown,          A::death};
constexpr std::array PeasantGoals{G::E_COMBAT_MOVE_RIGHT,
                                  G::E_COMBAT_MOVE_LEFT,
                                  G::E_COMBAT_MOVE_FORWARD,
                                  G::E_COMBAT_MOVE_BACKWARD,
                                  G::E_LOOK_AT_TARGET,
                                  G::E_KILL_TARGET,
                                  G::E_ALERT,
                                  G::E_CALM,
                                  G::E_REACT_TO_DAMAGE};

// There is a weaponShow but no weaponHide here, and the goals likewise hold E_ALERT without
// E_CALM. The two run actions are absent too, and attackBow is the one attack.
constexpr std::array ArcherActions{A::gotoMeleeRange,
                                   A::combatMoveRight,
                                   A::combatMoveLeft,
                                   A::combatMoveForward,
                                   A::combatMoveBackward,
                                   A::lookatTarget,
                                   A::weaponShow,
                                   A::attackBow,
                                   A::injury,
                                   A::knockdown,
                                   A::death};
constexpr std::array ArcherGoals{G::E_COMBAT_MOVE_RIGHT,
                                 G::E_COMBAT_MOVE_LEFT,
                                 G::E_COMBAT_MOVE_FORWARD,
                                 G::E_COMBAT_MOVE_BACKWARD,
                                 G::E_LOOK_AT_TARGET,
                                 G::E_KILL_TARGET,
                                 G::E_ALERT,
                                 G::E_REACT_TO_DAMAGE};

// Two attacks, attackMeleeTwoSwords and attackWhirl, take the place of attackMeleeOnce, and there
// is no block or counter.
constexpr std::array DoubleSwordsmanActions{A::gotoMeleeRange,
                                            A::combatMoveRight,
                                            A::combatMoveLeft,
                                            A::combatMoveForward,
                                            A::combatMoveBackward,
                                            A::combatRunForward,
                                            A::combatRunBackward,
                                            A::lookatTarget,
                                            A::weaponShow,
                                            A::weaponHide,
                                            A::attackMeleeTwoSwords,
                                            A::attackWhirl,
                                            A::playAnim,
                                            A::tount,
                                            A::injury,
                                            A::knockdown,
                                            A::death};
// Same goals in the same order as the swordsman's, minus E_DO_BLOCK.
constexpr std::array DoubleSwordsmanGoals{G::E_COMBAT_MOVE_RIGHT,
                                          G::E_COMBAT_MOVE_LEFT,
                                          G::E_COMBAT_MOVE_FORWARD,
                                          G::E_COMBAT_MOVE_BACKWARD,
                                          G::E_LOOK_AT_TARGET,
                                          G::E_KILL_TARGET,
                                          G::E_ALERT,
                                          G::E_CALM,
                                          G::E_USE_WORLD_OBJECT,
                                          G::E_PLAY_ANIM,
                                          G::E_IDLE_ANIM,
                                          G::E_REACT_TO_DAMAGE};

// With no weaponShow in the list, this kind depends on the armed flag in its catalogue. It has no
// sideways or backward moves and no knockdown.
constexpr std::array MiniBossActions{
    A::gotoMeleeRange, A::combatMoveForward, A::lookatTarget, A::attackMeleeOnce,
    A::attackRoll,     A::playAnim,          A::injury,       A::death};
constexpr std::array MiniBossGoals{G::E_COMBAT_MOVE_FORWARD, G::E_LOOK_AT_TARGET, G::E_KILL_TARGET,
                                   G::E_PLAY_ANIM, G::E_REACT_TO_DAMAGE};

// Damage is answered by injuryOrochi where the other kinds list injury. It also has no weaponShow,
// so it too must spawn armed.
constexpr std::array BossOrochiActions{
    A::gotoMeleeRange,  A::combatMoveForward, A::lookatTarget, A::attackBoss,
    A::attackMeleeOnce, A::playAnim,          A::injuryOrochi, A::death};
constexpr std::array BossOrochiGoals{G::E_COMBAT_MOVE_FORWARD, G::E_LOOK_AT_TARGET,
                                     G::E_KILL_TARGET, G::E_REACT_TO_DAMAGE};

/// Footstep intervals of the serpent boss, seconds.
constexpr float RunStepMin = 0.25f, RunStepMax = 0.28f;
constexpr float WalkStepMin = 0.4f, WalkStepMax = 0.43f;

/// The floor of an emotion, or its ceiling when that is lower.
float EmotionFloor(float min, float max) {
    // Limits of 0 and 100 give 0; limits in reverse order, say 30 and 10, give 10, so the result
    // never exceeds the maximum.
    return min > max ? max : min;
}

}  // namespace

// --- shared behaviour ----------------------------------------------------------------------

void ComponentEnemy::OnCreate() {
    // The Agent must already be on the object at this point, since Owner is not looked up again
    // later.
    Owner = GetObject().Get<Agent>();
}

void ComponentEnemy::Start() {
    if (!Owner) return;
    const EnemyCatalogue& catalogue = Catalogue();
    // Actions and goals go in before InitializeGOAP, so the planner is set up with the whole
    // catalogue in place.
    for (E_GOAPAction action : catalogue.Actions) Owner->AddGOAPAction(action);
    for (E_GOAPGoals goal : catalogue.Goals) Owner->AddGOAPGoal(goal);
    Owner->InitializeGOAP();
    // Without this subscription HandleAction would receive nothing from the blackboard, and only
    // the continuous step would move the emotions.
    Owner->BlackBoard.ActionHandlerAdd(this);
}

void ComponentEnemy::FixedStep() {
    if (Owner) UpdateEmotions();
}

void ComponentEnemy::OnMessage(std::string_view name, const std::any& /*arg*/) {
    // Other messages are ignored. OnSpawn is virtual, so a kind can add its own spawn state here.
    if (name == "Activate" && Owner) OnSpawn();
}

void ComponentEnemy::HandleAction(AgentAction* action) {
    if (Owner && action) ReactTo(action);
}

void ComponentEnemy::UpdateEmotions() {
    Owner->BlackBoard.UpdateCombatSetting();
}

void ComponentEnemy::ReactTo(AgentAction* action) {
    Owner->BlackBoard.UpdateCombatSetting(action);
}

void ComponentEnemy::OnSpawn() {
    // Written directly, not through SetRage. Rage is the one emotion set here; the others are left
    // as they stand.
    Owner->BlackBoard.Rage = Owner->BlackBoard.RageMin;
    Owner->SetInitialWorldState();
    // Must follow SetInitialWorldState, which could otherwise overwrite the fact. A kind without
    // weaponShow has no listed action for drawing its weapon, so it needs the fact from the start.
    if (Catalogue().SpawnsArmed)
        Owner->WorldState->SetWSProperty(E_PropKey::E_WEAPON_IN_HANDS, true);
}

// --- the kinds -----------------------------------------------------------------------------

const EnemyCatalogue& ComponentEnemySwordsman::Catalogue() const {
    // The function-local constant is shared by all enemies of the kind and outlives them, so
    // returning a reference is valid. The omitted third value leaves SpawnsArmed false.
    static constexpr EnemyCatalogue catalogue{SwordsmanActions, SwordsmanGoals};
    return catalogue;
}

const EnemyCatalogue& ComponentEnemyPeasant::Catalogue() const {
    static constexpr EnemyCatalogue catalogue{PeasantActions, PeasantGoals};
    return catalogue;
}

// Replaces the blackboard's reaction instead of extending it, so actions outside these three types
// leave a peasant's emotions unchanged. Being hurt shifts both fear and rage by their injury
// changes.
void ComponentEnemyPeasant::ReactTo(AgentAction* action) {
    BlackBoard& bb = Owner->BlackBoard;
    if (dynamic_cast<AgentActionInjury*>(action)) {
        bb.SetFear(bb.Fear + bb.FearInjuryModificator);
        bb.SetRage(bb.Rage + bb.RageInjuryModificator);
    } else if (dynamic_cast<AgentActionAttack*>(action)) {
        // Attacking spends the rage: with limits 0 and 100, a rage of 60 drops straight to 0,
        // while fear shifts by its attack change.
        bb.Rage = EmotionFloor(bb.RageMin, bb.RageMax);
        bb.SetFear(bb.Fear + bb.FearAttackModificator);
    } else if (auto* move = dynamic_cast<AgentActioCombatMove*>(action)) {
        // Backing away settles the peasant by dropping fear to its floor; combat moves in other
        // directions do nothing.
        if (move->MoveType == E_MoveType::Backward) bb.Fear = EmotionFloor(bb.FearMin, bb.FearMax);
    }
}

const EnemyCatalogue& ComponentEnemyArcher::Catalogue() const {
    static constexpr EnemyCatalogue catalogue{ArcherActions, ArcherGoals};
    return catalogue;
}

void ComponentEnemyArcher::UpdateEmotions() {
    BlackBoard& bb = Owner->BlackBoard;
    // With no opponent, fear and rage both stand still.
    if (!bb.DesiredTarget) return;
    // The comparison is strict, so a target at exactly 3.5 metres adds no fear. Rage below grows
    // at any distance: a RageModificator of 0.1 at 50 physics steps a second requests 5 more per
    // second.
    if (engine::math::Length(bb.DesiredTarget->Position() - Owner->Position()) < FearDistance)
        bb.SetFear(bb.Fear + bb.FearModificator);
    bb.SetRage(bb.Rage + bb.RageModificator);
}

// Also replaces the blackboard's reaction. Unlike the peasant, an injured archer gains no rage
// change, and backing away does not reset its fear.
void ComponentEnemyArcher::ReactTo(AgentAction* action) {
    BlackBoard& bb = Owner->BlackBoard;
    if (dynamic_cast<AgentActionInjury*>(action)) {
        bb.SetFear(bb.Fear + bb.FearInjuryModificator);
    } else if (dynamic_cast<AgentActionAttack*>(action)) {
        bb.Rage = EmotionFloor(bb.RageMin, bb.RageMax);
        bb.SetFear(bb.Fear + bb.FearAttackModificator);
    }
}

const EnemyCatalogue& ComponentEnemyDoubleSwordsman::Catalogue() const {
    static constexpr EnemyCatalogue catalogue{DoubleSwordsmanActions, DoubleSwordsmanGoals};
    return catalogue;
}

void ComponentEnemyMiniBoss::Describe(engine::Fields& f) {
    f("ScreamSound", ScreamSound);
}

void ComponentEnemyMiniBoss::OnCreate() {
    // The base call finds Owner; without it the shared callbacks would do nothing for this enemy.
    ComponentEnemy::OnCreate();
    Audio = GetObject().Get<engine::AudioSource>();
}

const EnemyCatalogue& ComponentEnemyMiniBoss::Catalogue() const {
    // The third value sets SpawnsArmed, so OnSpawn marks the weapon as in hand.
    static constexpr EnemyCatalogue catalogue{MiniBossActions, MiniBossGoals, true};
    return catalogue;
}

void ComponentEnemyMiniBoss::ReactTo(AgentAction* action) {
    // Keeps the blackboard's usual emotion reaction and adds the scream on top. The sound starts
    // when the idle animation action is posted, and is skipped if the source or clip is missing.
    ComponentEnemy::ReactTo(action);
    if (dynamic_cast<AgentActionPlayIdleAnim*>(action) && Audio && ScreamSound)
        Audio->PlayOneShot(ScreamSound);
}

const EnemyCatalogue& ComponentEnemyBossOrochi::Catalogue() const {
    static constexpr EnemyCatalogue catalogue{BossOrochiActions, BossOrochiGoals, true};
    return catalogue;
}

void ComponentEnemyBossOrochi::OnSpawn() {
    ComponentEnemy::OnSpawn();
    // A deadline left from an earlier life could still lie ahead and mute the first steps. Zero
    // lets the first walking or running step sound at once.
    StepTime = 0;
}

void ComponentEnemyBossOrochi::AfterStep() {
    if (!Owner) return;
    const E_MotionType motion = Owner->BlackBoard.MotionType;
    const bool running = motion == E_MotionType::Run;
    // Standing still does not move the deadline, so after a pause longer than one interval the
    // next movement sounds immediately.
    if (engine::Time::SinceLevelLoad() <= StepTime || (!running && motion != E_MotionType::Walk))
        return;
    Owner->SoundPlayStep();
    // The next step is timed from now, not from the old deadline, so a late frame never causes a
    // burst of catch-up steps. Running at level time 10 with a draw of 0.26 keeps quiet until the
    // time passes 10.26; walking with 0.41, until it passes 10.41.
    StepTime = engine::Time::SinceLevelLoad() +
               (running ? engine::Random::Range(RunStepMin, RunStepMax)
                        : engine::Random::Range(WalkStepMin, WalkStepMax));
}
