/*
 * Maps motion, weapon, turn, block and knockdown values to clip names shared by several sets, and
 * adjusts clips on the object's player. Rules B and C hand the drawn walk to rule A, so a change
 * there reaches all three. SetLayers and SetSpeed look the player up at each call and skip clips
 * it lacks.
 */
#include "animation/AnimSet.h"

#include "engine/animation/Animation.h"
#include "engine/scene/Random.h"

const char* AnimSet::MoveRuleA(E_MoveType move, E_WeaponState weaponState) {
    if (weaponState == E_WeaponState::NotInHands) return "walk";
    switch (move) {
        case E_MoveType::Forward:
            return "combatMoveF";
        case E_MoveType::Backward:
            return "combatMoveB";
        case E_MoveType::StrafeRight:
            return "combatMoveR";
        // Every move type not listed above ends here, so the rule always returns a clip name.
        default:
            return "combatMoveL";
    }
}

const char* AnimSet::MoveRuleB(E_MotionType motion, E_MoveType move, E_WeaponState weaponState) {
    if (weaponState == E_WeaponState::NotInHands)
        return motion == E_MotionType::Walk ? "walk" : "run";
    if (motion == E_MotionType::Walk) return MoveRuleA(move, weaponState);
    switch (move) {
        case E_MoveType::Forward:
            return "runSword";
        case E_MoveType::Backward:
            return "runSwordBackward";
        // A drawn run has no sideways clip: StrafeRight, for example, gives "idle".
        default:
            return "idle";
    }
}

const char* AnimSet::MoveRuleC(E_MotionType motion, E_MoveType move, E_WeaponState weaponState) {
    // Tested before the motion, so a sheathed run also gives "walk", where rule B gives "run".
    if (weaponState == E_WeaponState::NotInHands) return "walk";
    if (motion == E_MotionType::Walk) return MoveRuleA(move, weaponState);
    switch (move) {
        case E_MoveType::Forward:
            return "combatRunF";
        case E_MoveType::Backward:
            return "combatRunB";
        default:
            return "idle";
    }
}

const char* AnimSet::TurnRule(E_MotionType motionType, E_RotationType rotationType,
                              const char* blockLeft, const char* blockRight, const char* turnLeft,
                              const char* turnRight) {
    // Any rotation type other than Right is treated as left.
    const bool right = rotationType == E_RotationType::Right;
    if (motionType == E_MotionType::Block) return right ? blockRight : blockLeft;
    return right ? turnRight : turnLeft;
}

const char* AnimSet::BlockRule(E_BlockState state) {
    switch (state) {
        case E_BlockState::Start:
            return "blockStart";
        case E_BlockState::Loop:
            return "blockLoop";
        case E_BlockState::HitBlocked:
            return "blockHit";
        case E_BlockState::Failed:
            return "blockFailed";
        // Any state not listed above plays the end of the block.
        default:
            return "blockEnd";
    }
}

const char* AnimSet::KnockdownRule(E_KnockdownState state) {
    switch (state) {
        case E_KnockdownState::Down:
            return "knockdown";
        case E_KnockdownState::Loop:
            return "knockdownLoop";
        case E_KnockdownState::Up:
            return "knockdownUp";
        case E_KnockdownState::Fatality:
            return "knockdownDeath";
        default:
            return "";
    }
}

int AnimSet::PickIndex(int count) {
    return engine::Random::Range(0, count);
}

// Slightly uneven unless the count divides 100: with 3 clips the values 0 to 99 fall 34, 33 and
// 33, favouring the first. An entry past index 99 could never be picked.
int AnimSet::PickModulo(int count) {
    return engine::Random::Range(0, 100) % count;
}

void AnimSet::SetLayers(std::initializer_list<const char*> clips, int layer) {
    auto* anims = GetObject().Get<engine::Animation>();
    if (!anims) return;
    // A set may list clips this object does not have; they are passed over and the rest still get
    // their layer.
    for (const char* clip : clips)
        if (anims->Has(clip)) anims->State(clip)->Layer = layer;
}

void AnimSet::SetSpeed(const char* clip, float speed) {
    auto* anims = GetObject().Get<engine::Animation>();
    if (anims && anims->Has(clip)) anims->State(clip)->Speed = speed;
}
