/*
 * Restores the starting values of several command kinds, which the pool applies through Reset on
 * each hand-out, and builds the text forms of commands.
 */
#include "characters/AgentAction.h"

#include "characters/Agent.h"

std::string AgentAction::ToString() const {
    return NameOf(Type);
}

void AgentActioCombatMove::Reset() {
    DistanceToMove = 0;
    MinDistanceToTarget = 0;
    // Create resets new objects too, so a pooled command starts at Forward, not at the None of the
    // member's initialiser.
    MoveType = E_MoveType::Forward;
    MotionType = E_MotionType::Walk;
}

void AgentActionAttack::Reset() {
    Hit = false;
    AttackPhaseDone = false;
    Target = nullptr;
    Data = nullptr;
    AttackType = E_AttackType::None;
}

std::string AgentActionAttack::ToString() const {
    std::string text = "HumanActionAttack ";
    text += Target ? Target->Name() : std::string("no target");
    return text + " " + NameOf(AttackType) + " " + NameOf(Status);
}

void AgentActionRotate::Reset() {
    Target = nullptr;
    Direction = engine::Vec3{0};
    RotationModifier = 1;
}

void AgentActionTeleport::Reset() {
    ShowParticle = false;
    FadeGui = false;
}
