/*
 * Ties together what a fighter consists of, the player and the others alike: blackboard, world
 * state, memory, goals and actions, plus its sounds, fades and collisions. OnCreate builds these
 * parts, and UpdateAgent is the tick that drives them, called from AfterStep for the player and
 * from FixedStep for everyone else. Activate resets the agent, places it and fades it in; Fadeout
 * makes the body vanish and hands it back to the mission. Fades and looped sounds are routines on
 * the agent, so a reset or Deactivate stops them.
 */
#include "characters/Agent.h"

#include "ai/GOAPAction.h"
#include "ai/GOAPManager.h"
#include "ai/Memory.h"
#include "ai/WorldState.h"
#include "animation/AnimSet.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "presentation/CombatEffectsManager.h"
#include "presentation/SoundDataManager.h"
#include "presentation/SpriteEffectsManager.h"
#include "ui/NewUIManager.h"
#include "world/Mission.h"

namespace {

/// The walkable ground (layer 10).
constexpr uint32_t GroundMask = 1u << 10;
/// A spawn is snapped to the ground by a ray from this far above the spawn point...
constexpr float GroundRayLift = 1;
/// ...at most this long.
constexpr float GroundRayLength = 5;
/// Collisions off puts the capsule this far below the body.
constexpr float BuriedCapsuleDepth = 20;
/// Height of the chest above the feet.
constexpr float ChestHeight = 1.5f;

// An empty list gives null, which SoundPlay ignores, so a fighter may go without any of these
// sounds.
engine::SoundClip* RandomClip(const std::vector<engine::SoundClip*>& clips) {
    if (clips.empty()) return nullptr;
    return clips[engine::Random::Variant(static_cast<int>(clips.size()))];
}

}  // namespace

Agent::Agent() = default;
// Defined here, where the includes make the owned types complete; a unique_ptr needs that to
// destroy what it holds.
Agent::~Agent() = default;

void Agent::Describe(engine::Fields& f) {
    f("Experience", Experience);
    f("TransparentMaterial", TransparentMaterial);
    f("DiffuseMaterial", DiffuseMaterial);
    f("SpawnSounds", SpawnSounds);
    f("PrepareAttackSounds", PrepareAttackSounds);
    f("BerserkSounds", BerserkSounds);
    f("StepSounds", StepSounds);
    f("RollSounds", RollSounds);
    f("AttackMissSounds", AttackMissSounds);
    f("AttackHitSounds", AttackHitSounds);
    f("AttackBlockSounds", AttackBlockSounds);
    f("WeaponOn", WeaponOn);
    f("WeaponOff", WeaponOff);
    f("BlackBoard", BlackBoard);
    f("EnemyType", EnemyType);
}

void Agent::OnCreate() {
    Transform = &GetTransform();
    GameObject = &GetObject();
    Audio = GameObject->Get<engine::AudioSource>();
    CharacterController = GameObject->Get<engine::CharacterController>();
    // Remembered because DisableCollisions overwrites the centre and EnableCollisions has to put
    // it back.
    if (CharacterController) CollisionCenter = CharacterController->Center;
    BlackBoard.Owner = this;
    BlackBoard.GameObject = GameObject;
    AnimSet = GameObject->Get<::AnimSet>();
    WorldState = std::make_unique<::WorldState>();
    Memory = std::make_unique<::Memory>();
    m_GoalManager = std::make_unique<GOAPManager>(this);
    // Needs the world state, memory and goal manager created above, since it dereferences all
    // three.
    ResetAgent();
    // Comes after the reset, which also resets the world state and could otherwise undo these
    // starting values.
    SetInitialWorldState();
}

void Agent::Start() {
    Renderer = GameObject->GetInChildren<engine::SkinnedMeshRenderer>();
}

// The agent starts idle, without an order and counted as being at its target position; the other
// yes/no facts start as false. Activate calls this again so that a reused agent starts from the
// same facts.
void Agent::SetInitialWorldState() {
    ::WorldState& ws = *WorldState;
    ws.SetWSProperty(E_PropKey::E_ORDER, AgentOrder::E_OrderType::E_NONE);
    ws.SetWSProperty(E_PropKey::E_IDLING, true);
    ws.SetWSProperty(E_PropKey::E_AT_TARGET_POS, true);
    for (E_PropKey key :
         {E_PropKey::E_ATTACK_TARGET, E_PropKey::E_LOOKING_AT_TARGET, E_PropKey::E_USE_WORLD_OBJECT,
          E_PropKey::E_PLAY_ANIM, E_PropKey::E_IN_DODGE, E_PropKey::E_IN_WEAPONS_RANGE,
          E_PropKey::E_WEAPON_IN_HANDS, E_PropKey::E_IN_BLOCK, E_PropKey::E_ALERTED,
          E_PropKey::E_IN_COMBAT_RANGE, E_PropKey::E_AHEAD_OF_ENEMY, E_PropKey::E_BEHIND_ENEMY,
          E_PropKey::MoveToRight, E_PropKey::MoveToLeft, E_PropKey::E_TELEPORT})
        ws.SetWSProperty(key, false);
    ws.SetWSProperty(E_PropKey::E_EVENT, E_EventTypes::None);
}

void Agent::Step() {
    // Keep upright: only the yaw survives.
    const engine::Vec3 euler = Transform->LocalEulerAngles();
    // Local angles of (10, 90, 5) become (0, 90, 0). Only the local tilt is removed, so a tilted
    // parent still tilts the agent.
    Transform->SetLocalEulerAngles({0, euler.y, 0});
}

void Agent::FixedStep() {
    if (IsPlayer()) return;
    UpdateAgent();
    // Written after the tick so that it reflects the goal the agent has now: idling means having
    // no current goal.
    WorldState->SetWSProperty(E_PropKey::E_IDLING, m_GoalManager->CurrentGoal == nullptr);
}

// The player's whole tick runs here, once per frame. The others have had theirs in FixedStep and
// only look for a critical goal, so they can react between fixed steps.
void Agent::AfterStep() {
    if (IsPlayer())
        UpdateAgent();
    else
        m_GoalManager->FindCriticalGoal();
}

void Agent::OnMessage(std::string_view name, const std::any& arg) {
    if (name == "Activate") {
        engine::Transform* spawn = nullptr;
        // The pointer form of any_cast yields null for a missing or different argument instead of
        // throwing. Activate then gets no spawn point and leaves the agent where it is.
        if (const auto* t = std::any_cast<engine::Transform*>(&arg)) spawn = *t;
        Activate(spawn);
    } else if (name == "Deactivate") {
        Deactivate();
    } else if (name == "SpawnBlood") {
        SpawnBlood();
    }
}

bool Agent::IsAlive() const {
    // Health alone is not enough: an agent whose object is inactive counts as not alive even with
    // health left.
    return BlackBoard.Health > 0 && GetObject().ActiveInHierarchy();
}

bool Agent::IsVisible() const {
    return Renderer && Renderer->IsVisible();
}

bool Agent::IsBlocking() const {
    return BlackBoard.MotionType == E_MotionType::Block ||
           BlackBoard.MotionType == E_MotionType::BlockingAttack;
}

// Being on the ground is not enough; the KnockDownDamageDeadly flag must be set as well.
bool Agent::IsKnockedDown() const {
    return BlackBoard.MotionType == E_MotionType::Knockdown && BlackBoard.KnockDownDamageDeadly;
}

engine::Vec3 Agent::Position() const {
    return GetTransform().Position();
}
engine::Vec3 Agent::Forward() const {
    return GetTransform().Forward();
}
engine::Vec3 Agent::Right() const {
    return GetTransform().Right();
}
engine::Vec3 Agent::ChestPosition() const {
    return Position() + GetTransform().Up() * ChestHeight;
}

GOAPGoal* Agent::CurrentGOAPGoal() const {
    // The manager exists only from OnCreate on, so a query before that gets null.
    return m_GoalManager ? m_GoalManager->CurrentGoal : nullptr;
}

engine::SoundClip* Agent::SpawnSound() const {
    return RandomClip(SpawnSounds);
}
engine::SoundClip* Agent::StepSound() const {
    return RandomClip(StepSounds);
}
engine::SoundClip* Agent::RollSound() const {
    return RandomClip(RollSounds);
}
engine::SoundClip* Agent::PrepareAttackSound() const {
    return RandomClip(PrepareAttackSounds);
}
engine::SoundClip* Agent::BerserkSound() const {
    return RandomClip(BerserkSounds);
}
engine::SoundClip* Agent::AttackMissSound() const {
    return RandomClip(AttackMissSounds);
}
engine::SoundClip* Agent::AttackHitSound() const {
    return RandomClip(AttackHitSounds);
}
engine::SoundClip* Agent::AttackBlockSound() const {
    return RandomClip(AttackBlockSounds);
}

void Agent::AddGOAPAction(E_GOAPAction action) {
    // Adding the same action twice keeps the first one. If the factory makes nothing, no entry is
    // stored, and GetAction answers null for that type.
    if (m_Actions.contains(action)) return;
    if (auto made = GOAPActionFactory::Create(action, this)) m_Actions[action] = std::move(made);
}

void Agent::AddGOAPGoal(E_GOAPGoals goal) {
    m_GoalManager->AddGoal(goal);
}

void Agent::InitializeGOAP() {
    m_GoalManager->Initialize();
}

GOAPAction* Agent::GetAction(E_GOAPAction type) const {
    auto it = m_Actions.find(type);
    return it == m_Actions.end() ? nullptr : it->second.get();
}

void Agent::ResetAgent() {
    WorldState->SetWSProperty(E_PropKey::E_EVENT, E_EventTypes::None);
    // Stops the routines running on this agent, including a fade, a looped sound or a teleport
    // still waiting for its jump.
    StopAllRoutines();
    BlackBoard.Reset();
    WorldState->Reset();
    Memory->Reset();
    m_GoalManager->Reset();
}

void Agent::Reset() {
    if (TransparentMaterial) {
        // Start may not have run yet when the agent is first reset, so the renderer is looked up
        // on demand.
        if (!Renderer) Renderer = GameObject->GetInChildren<engine::SkinnedMeshRenderer>();
        if (Renderer) {
            Renderer->SetMaterial(TransparentMaterial);
            // An alpha of 0 hides the body until FadeIn raises it. The colour is set after
            // SetMaterial so that it lands on the transparent material.
            Renderer->InstanceMaterial()->SetColor("_Color", {1, 1, 1, 0});
        }
    }
    ResetAgent();
    // Undoes an earlier DisableCollisions, so a reused agent can be hit again.
    EnableCollisions();
}

void Agent::Activate(engine::Transform* spawn) {
    // Has to come first: it stops the agent's routines, which would include the fade-in started
    // below, and it resets the world state that is filled in again afterwards.
    Reset();
    if (spawn) {
        const engine::Vec3 at = spawn->Position();
        engine::RaycastHit hit;
        // The ray starts 1 above the spawn point and is 5 long, so it finds ground from 1 above to
        // 4 below. For a spawn at height 2 that is from 3 down to -2; without a hit the spawn
        // point itself is used.
        const bool grounded =
            engine::Physics::Raycast(at + engine::math::Up * GroundRayLift, -engine::math::Up,
                                     GroundRayLength, GroundMask, &hit);
        Transform->SetPosition(grounded ? hit.point : at);
        Transform->SetRotation(spawn->Rotation());
    }
    SetInitialWorldState();
    StartRoutine(FadeIn(), "FadeIn");
    SoundPlay(SpawnSound());
}

// Leaves the material, the world state and the collisions as they are; the next Activate sets them
// up again through Reset.
void Agent::Deactivate() {
    StopAllRoutines();
    Memory->Reset();
    m_GoalManager->Reset();
    BlackBoard.Reset();
}

void Agent::PrepareForStart() {
    BlackBoard.Reset();
}

void Agent::UpdateAgent() {
    // Freezes this tick only: for agents other than the player, AfterStep still looks for critical
    // goals.
    if (BlackBoard.DontUpdate) return;
    BlackBoard.Update();
    // The current goal is brought up to date before ManageGoals looks at the goals, and both work
    // on a blackboard already updated for this tick.
    m_GoalManager->UpdateCurrentGoal();
    m_GoalManager->ManageGoals();
    Memory->Update();
}

engine::Routine Agent::FadeIn() {
    if (!TransparentMaterial) co_return;
    co_await engine::EndOfFrame{};
    if (!Renderer) Renderer = GameObject->GetInChildren<engine::SkinnedMeshRenderer>();
    if (!Renderer) co_return;
    Renderer->SetMaterial(TransparentMaterial);
    engine::Material* material = Renderer->InstanceMaterial();
    float alpha = 0;
    material->SetColor("_Color", {1, 1, 1, alpha});
    while (alpha < 1) {
        // The frame time makes the fade independent of the frame rate; a FadeRate of 2 would take
        // half a second. The clamp makes alpha land on exactly 1, which ends the loop.
        alpha = std::min(1.0f, alpha + FadeRate * engine::Time::Delta());
        material->SetColor("_Color", {1, 1, 1, alpha});
        co_await engine::EndOfFrame{};
    }
    material->SetColor("_Color", {1, 1, 1, 1});
    // The transparent material serves only for the fade; the fully visible body goes back to its
    // normal one.
    Renderer->SetMaterial(DiffuseMaterial);
}

// Leaving early for want of the fade material also skips the return to the mission at the end. A
// missing renderer skips only the fade, and the body is still returned.
engine::Routine Agent::Fadeout(float delay) {
    // Without the fade material the body stays where it fell.
    if (!TransparentMaterial) co_return;
    co_await engine::Seconds(delay);
    if (CombatEffectsManager::Instance)
        CombatEffectsManager::Instance->PlayDisappearEffect(Position(), Forward());
    // The shadow goes before the fade begins, so it does not outlast the vanishing body.
    if (SpriteEffectsManager::Instance) SpriteEffectsManager::Instance->ReleaseShadow(*GameObject);
    if (!Renderer) Renderer = GameObject->GetInChildren<engine::SkinnedMeshRenderer>();
    if (Renderer) {
        Renderer->SetMaterial(TransparentMaterial);
        engine::Material* material = Renderer->InstanceMaterial();
        float alpha = 1;
        material->SetColor("_Color", {1, 1, 1, alpha});
        while (alpha > 0) {
            alpha = std::max(0.0f, alpha - FadeRate * engine::Time::Delta());
            material->SetColor("_Color", {1, 1, 1, alpha});
            co_await engine::EndOfFrame{};
        }
        material->SetColor("_Color", {1, 1, 1, 0});
    }
    // Kept for last so that the body is handed back only after it has faded out.
    if (Mission::Instance) Mission::Instance->ReturnHuman(GameObject);
}

void Agent::SpawnBlood() {
    if (SpriteEffectsManager::Instance)
        SpriteEffectsManager::Instance->CreateBloodSlatter(*Transform, 1, 3);
}

// Starts no clip itself: it leaves the name on the blackboard and raises E_PLAY_ANIM in the world
// state. A null name changes neither.
void Agent::PlayAnim(const char* animName) {
    if (!animName) return;
    BlackBoard.DesiredAnimation = animName;
    WorldState->SetWSProperty(E_PropKey::E_PLAY_ANIM, true);
}

// Takes over the destination's rotation as well as its position. Without a destination the agent
// stays put.
void Agent::Teleport(engine::Transform* destination) {
    if (!destination) return;
    Transform->SetPositionAndRotation(destination->Position(), destination->Rotation());
}

void Agent::EnableCollisions() {
    if (!CharacterController) return;
    CharacterController->SetDetectCollisions(true);
    CharacterController->SetCenter(CollisionCenter);
}

void Agent::DisableCollisions() {
    if (!CharacterController) return;
    CharacterController->SetDetectCollisions(false);
    // The centre is relative to the body, so the capsule stays 20 below it wherever it goes, until
    // EnableCollisions restores the stored centre.
    CharacterController->SetCenter(engine::math::Up * -BuriedCapsuleDepth);
}

// Tolerates a missing clip or audio source, which lets the helpers below pass on whatever they
// find.
void Agent::SoundPlay(engine::SoundClip* clip) {
    if (clip && Audio) Audio->PlayOneShot(clip);
}
void Agent::SoundPlayStep() {
    SoundPlay(StepSound());
}
void Agent::SoundPlayRoll() {
    SoundPlay(RollSound());
}
void Agent::SoundPlayKnockdown() {
    if (SoundDataManager::Instance) SoundPlay(SoundDataManager::Instance->KnockDownSound);
}
void Agent::SoundPlayBerserk() {
    SoundPlay(BerserkSound());
}
void Agent::SoundPlayHit() {
    SoundPlay(AttackHitSound());
}
void Agent::SoundPlayMiss() {
    SoundPlay(AttackMissSound());
}
void Agent::SoundPlayBlockHit() {
    SoundPlay(AttackBlockSound());
}
void Agent::SoundPlayPrepareAttack() {
    SoundPlay(PrepareAttackSound());
}
void Agent::SoundPlayWeaponOff() {
    SoundPlay(WeaponOff);
}

void Agent::PlayLoopSound(engine::SoundClip* clip, float delay, float time, float fadeInTime,
                          float fadeOutTime) {
    StartRoutine(PlayLoopSoundRoutine(clip, delay, time, fadeInTime, fadeOutTime));
}

// Fades a looping clip in, holds it and fades it out on the agent's one audio source. The time
// covers both fades: 5 s with a fade-in of 1 s and a fade-out of 2 s leaves 2 s at full volume.
// The delay comes on top of that.
engine::Routine Agent::PlayLoopSoundRoutine(engine::SoundClip* clip, float delay, float time,
                                            float fadeInTime, float fadeOutTime) {
    if (!Audio || !clip) co_return;
    Audio->SetVolume(0);
    Audio->SetLoop(true);
    Audio->Clip = clip;
    co_await engine::EndOfFrame{};
    co_await engine::Seconds(delay);
    Audio->Play();
    while (Audio->Volume < 1) {
        // With a fade-in of 0.5 s, a 0.1 s frame adds 0.2, so full volume is reached after about
        // five frames.
        Audio->SetVolume(std::min(1.0f, Audio->Volume + engine::Time::Delta() / fadeInTime));
        co_await engine::NextFrame{};
    }
    co_await engine::Seconds(time - fadeInTime - fadeOutTime);
    while (Audio->Volume > 0) {
        Audio->SetVolume(std::max(0.0f, Audio->Volume - engine::Time::Delta() / fadeOutTime));
        co_await engine::NextFrame{};
    }
    Audio->Stop();
    co_await engine::EndOfFrame{};
    // The agent's other sounds use the same source, so the volume that the fade-out left at 0 is
    // put back.
    Audio->SetVolume(1);
}
