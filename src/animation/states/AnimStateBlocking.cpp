/*
 * Holds a guard through four states: raising, holding, taking a blow and ending. Each state sets
 * EndOfStateTime on entry, and Update picks the next one when that time passes, turning and
 * sliding the fighter meanwhile. BlockEndTime is fixed once, when the guard goes up, so blows
 * taken do not lengthen it. Two commands are kept side by side: the block itself, and the blow now
 * being taken.
 */
#include "animation/states/AnimStateBlocking.h"

#include "animation/AnimSet.h"
#include "animation/states/StateSupport.h"
#include "characters/Agent.h"
#include "engine/scene/Log.h"
#include "engine/scene/Object.h"

namespace {

constexpr float GuardTurnSpeed = 500;  ///< Degrees per second toward the attacker.
constexpr float TrackSpeed = 100;      ///< Degrees per second while holding.
constexpr float ClipFade = 0.05f;
constexpr float EndOfClip = 0.9f;
constexpr float HitPushBack = 0.75f;    ///< Metres a blocked blow pushes back...
constexpr float HitPushTime = 0.1f;     ///< ...over this many seconds.
constexpr float BreakPushBack = 2;      ///< Metres a broken block throws back...
constexpr float BreakPushShare = 0.8f;  ///< ...over this share of its clip.

}  // namespace

// Looks the clip up by the weapon selected at the moment of the call; null without an animation
// set.
const char* AnimStateBlocking::Clip(E_BlockState state) const {
    return Set() ? Set()->GetBlockAnim(state, BB().WeaponSelected) : nullptr;
}

void AnimStateBlocking::OnActivate(AgentAction* action) {
    AnimState::OnActivate(action);
    BlackBoard& bb = BB();
    bb.MotionType = E_MotionType::Block;
    bb.MoveDir = engine::Vec3{0};
    bb.Speed = 0;
}

// Restarts the turn toward the attacker and notes where the fighter stands. It returns the
// direction so that the callers can push the other way; they must call it before setting
// FinalPosition, which is measured from the StartPosition taken here. An attacker 90 degrees off
// gives a turn of 90 / 500 = 0.18 s.
engine::Vec3 AnimStateBlocking::FaceAttacker() {
    StartRotation = Transform->Rotation();
    StartPosition = Owner->Position();
    const AgentActionBlock* block = ActionBlock.Get();
    const Facing facing = FacingTowards(block ? block->Attacker : nullptr);
    FinalRotation = LookAlong(facing.Direction);
    CurrentRotationTime = 0;
    CurrentMoveTime = 0;
    RotationTime = facing.Angle / GuardTurnSpeed;
    RotationOk = RotationTime == 0;
    return facing.Direction;
}

void AnimStateBlocking::Initialize(AgentAction* action) {
    ActionBlock = action && action->Type == AgentActionFactory::E_Type::E_BLOCK
                      ? static_cast<AgentActionBlock*>(action)
                      : nullptr;
    ActionDamageBlocked.Clear();
    const char* clip = Clip(E_BlockState::Start);
    FaceAttacker();
    PositionOK = true;
    MoveTime = 0;
    CrossFade(clip, ClipFade);
    const float now = Now();
    EndOfStateTime = now + ClipLength(AnimEngine, clip) * EndOfClip;
    State = E_State::E_START;
    // Counted from the start of raising, not of holding: with a Time of 2 s and a 0.5 s start
    // clip, raising takes 0.45 s and holding gets the other 1.55 s.
    BlockEndTime = now + (ActionBlock ? ActionBlock->Time : 0);
}

void AnimStateBlocking::BlockHit() {
    const char* clip = Clip(E_BlockState::HitBlocked);
    CrossFade(clip, ClipFade);
    const engine::Vec3 direction = FaceAttacker();
    FinalPosition = StartPosition - direction * HitPushBack;
    // Lets Update run the slide; Initialize leaves this true because raising the guard moves
    // nobody.
    PositionOK = false;
    MoveTime = HitPushTime;
    State = E_State::E_BLOCK_HIT;
    EndOfStateTime = Now() + ClipLength(AnimEngine, clip) * EndOfClip;
    BB().MotionType = E_MotionType::BlockingAttack;
}

void AnimStateBlocking::BlockBroken() {
    const char* clip = Clip(E_BlockState::Failed);
    CrossFade(clip, ClipFade);
    const engine::Vec3 direction = FaceAttacker();
    FinalPosition = StartPosition - direction * BreakPushBack;
    const float length = ClipLength(AnimEngine, clip);
    // A 1 s clip throws the fighter back 2 m in 0.8 s and the state ends at 0.9 s, so the slide is
    // over before the release.
    MoveTime = length * BreakPushShare;
    // With a clip length of 0 there is no time to slide in, so the throw is skipped.
    PositionOK = MoveTime == 0;
    // E_END leads straight to the release: a broken guard neither returns to the loop nor plays
    // the lowering clip, even if block time is left.
    State = E_State::E_END;
    EndOfStateTime = Now() + length * EndOfClip;
    BB().MotionType = E_MotionType::Injury;
}

void AnimStateBlocking::BlockLoop() {
    CrossFade(Clip(E_BlockState::Loop), ClipFade);
    State = E_State::E_BLOCK;
    // Coming back from a blow, only what is left of the block time is held. If it ran out while
    // raising, the next update already lowers the guard.
    EndOfStateTime = BlockEndTime;
    BB().MotionType = E_MotionType::Block;
}

void AnimStateBlocking::BlockEnd() {
    const char* clip = Clip(E_BlockState::End);
    CrossFade(clip, ClipFade);
    EndOfStateTime = Now() + ClipLength(AnimEngine, clip) * EndOfClip;
    BB().MotionType = E_MotionType::None;
    State = E_State::E_END;
}

void AnimStateBlocking::Update() {
    const AgentActionBlock* block = ActionBlock.Get();
    TrackFighter(block ? block->Attacker : nullptr, TrackSpeed, StartRotation, FinalRotation,
                 CurrentRotationTime, RotationTime, RotationOk);
    if (!PositionOK)
        PositionOK =
            TimedSlide(StartPosition, FinalPosition, CurrentMoveTime, MoveTime, E_Ease::Sinerp);

    const float now = Now();
    // Turning and sliding above run every frame; the switch below is reached only once the present
    // state's time is up.
    if (EndOfStateTime > now) return;
    switch (State) {
        case E_State::E_START:
            BlockLoop();
            break;
        case E_State::E_BLOCK:
            BlockEnd();
            break;
        case E_State::E_BLOCK_HIT:
            // A guard with time left goes back to holding. Otherwise it is lowered, and the blow's
            // command is completed as lowering begins.
            if (now < BlockEndTime) {
                BlockLoop();
            } else {
                BlockEnd();
                Complete(ActionDamageBlocked.Get(), true);
                ActionDamageBlocked.Clear();
            }
            break;
        case E_State::E_END:
            Release();
            break;
    }
}

bool AnimStateBlocking::HandleNewAction(AgentAction* action) {
    if (!action) return false;
    if (action->Type == AgentActionFactory::E_Type::E_BLOCK) {
        engine::Log::Error("obsolete AgentActionBlock arrived");
        // A block command during a block is failed yet reported as handled, and the running guard
        // keeps its own attacker and end time.
        action->SetFailed();
        return true;
    }
    if (action->Type != AgentActionFactory::E_Type::E_DAMAGE_BLOCKED) return false;
    // A blow still being taken is cut short by the next one.
    Complete(ActionDamageBlocked.Get(), false);
    auto* blocked = static_cast<AgentActionDamageBlocked*>(action);
    ActionDamageBlocked = blocked;
    // The present state is not asked, so a blow that lands while the guard is being raised or
    // lowered is taken like any other.
    if (blocked->BreakBlock)
        BlockBroken();
    else
        BlockHit();
    return true;
}

void AnimStateBlocking::OnDeactivate() {
    // Leaving can interrupt a blow, so both commands are completed before their references are
    // cleared.
    Complete(ActionDamageBlocked.Get(), true);
    Complete(ActionBlock.Get(), true);
    ActionDamageBlocked.Clear();
    ActionBlock.Clear();
    BB().MotionType = E_MotionType::None;
}
