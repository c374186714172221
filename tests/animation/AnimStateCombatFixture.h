/*
 * Gives the state tests a small world to run in and a way to drive fighters without a planner.
 * Spawn wires up a fighter, Post takes an action from the factory, blanks it, lets the test fill
 * it and puts it on the blackboard, and Run steps the world in frames of 0.02 s. After that a test
 * reads the current state, the transform and the action's status. The mission pointer and the time
 * scale are static, so the fixture sets them when it is built and resets them when it goes.
 */
#pragma once
// Fighters on flat ground, each with a character controller, clips of known lengths made in
// code, a clip book that names them, its blackboard and its animation machine; and a combat
// zone that notes when blows are dealt. Actions are posted through the blackboard, as the
// planner posts them.

#include "animation/AnimComponent.h"
#include "animation/AnimFSM.h"
#include "animation/AnimSet.h"
#include "animation/AnimState.h"
#include "characters/Agent.h"
#include "characters/AgentAction.h"
#include "characters/AgentActionFactory.h"
#include "characters/AnimAttackData.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "world/GameZoneBaze.h"
#include "world/Mission.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace animtest {

// Run works in whole frames of this length, so events are seen up to 0.02 s late; the waits in the
// tests leave room for that.
inline constexpr float Frame = 1.0f / 50;
inline constexpr int GroundLayer = 10;
inline constexpr int FighterLayer = 8;

/// Clip lengths in seconds, by name; every fighter gets all of them.
inline const std::vector<std::pair<const char*, float>>& ClipTable() {
    // The waits in the tests are worked out from these lengths. With blockStart at 0.4 s, for
    // example, the guard is up after 0.4 x 0.9 = 0.36 s, and a test waits 0.4 s. Changing a length
    // means going through the tests that play the clip.
    static const std::vector<std::pair<const char*, float>> clips = {
        {"idle", 1},           {"walk", 1},
        {"turn", 0.5f},        {"attackA", 1},
        {"attackB", 1},        {"bowFire", 3.2f},
        {"attackWhirl", 4},    {"attackRollStart", 0.5f},
        {"attackRollLoop", 1}, {"attackRollEnd", 0.6f},
        {"blockStart", 0.4f},  {"blockLoop", 1},
        {"blockEnd", 0.4f},    {"blockHit", 0.5f},
        {"blockFailed", 1},    {"injury", 0.8f},
        {"phase0", 0.6f},      {"phase1", 0.6f},
        {"phase2", 0.6f},      {"kdDown", 1},
        {"kdLoop", 1},         {"kdUp", 1},
        {"kdFatality", 1},     {"death", 2},
        {"taunt", 1.5f},       {"use", 0.8f},
        {"scripted", 2},
    };
    return clips;
}

/// A clip book naming the clips above; the first attack is whatever the test sets.
class TestAnimSet : public AnimSet {
public:
    static constexpr std::string_view TypeName = "TestAnimSet";

    // Borrowed: the test keeps the record alive. While it is null, the book has no first attack to
    // offer.
    AnimAttackData* FirstAttack = nullptr;

    const char* GetIdleAnim(E_WeaponType, E_WeaponState) override { return "idle"; }
    const char* GetIdleActionAnim(E_WeaponType, E_WeaponState) override { return "taunt"; }
    const char* GetMoveAnim(E_MotionType, E_MoveType, E_WeaponType, E_WeaponState) override {
        return "walk";
    }
    const char* GetRotateAnim(E_MotionType, E_RotationType) override { return "turn"; }
    const char* GetRollAnim(E_WeaponType, E_WeaponState) override { return nullptr; }
    const char* GetBlockAnim(E_BlockState state, E_WeaponType) override {
        switch (state) {
            case E_BlockState::Start:
                return "blockStart";
            case E_BlockState::Loop:
                return "blockLoop";
            case E_BlockState::End:
                return "blockEnd";
            case E_BlockState::HitBlocked:
                return "blockHit";
            case E_BlockState::Failed:
                return "blockFailed";
            default:
                return nullptr;
        }
    }
    const char* GetKnockdowAnim(E_KnockdownState state, E_WeaponType) override {
        switch (state) {
            case E_KnockdownState::Down:
                return "kdDown";
            case E_KnockdownState::Loop:
                return "kdLoop";
            case E_KnockdownState::Up:
                return "kdUp";
            case E_KnockdownState::Fatality:
                return "kdFatality";
            default:
                return nullptr;
        }
    }
    const char* GetShowWeaponAnim(E_WeaponType) override { return "idle"; }
    const char* GetHideWeaponAnim(E_WeaponType) override { return "idle"; }
    const char* GetUseAnim(E_InteractionObjects, E_InteractionType) override { return "use"; }
    AnimAttackData* GetFirstAttackAnim(E_WeaponType, E_AttackType) override { return FirstAttack; }
    // With no follow-up record, no attack chains into another.
    AnimAttackData* GetChainedAttackAnim(AnimAttackData*, E_AttackType) override { return nullptr; }
    const char* GetInjuryPhaseAnim(int phase) override {
        static const char* const phases[] = {"phase0", "phase1", "phase2"};
        // Phases 0 to 2 have a clip; a number outside that range gives null instead of reading
        // past the table.
        return phase >= 0 && phase < 3 ? phases[phase] : nullptr;
    }
    const char* GetInjuryAnim(E_WeaponType, E_DamageType) override { return "injury"; }
    const char* GetDeathAnim(E_WeaponType, E_DamageType) override { return "death"; }
};

/// A zone with no enemies that notes every blow at the moment it is dealt.
class RecordingZone : public GameZoneBaze {
public:
    static constexpr std::string_view TypeName = "RecordingZone";

    // Time is the level time, the same clock that Now() reads, so a test can subtract one from the
    // other.
    struct Blow {
        Agent* Attacker;
        float Time;
    };
    std::vector<Blow> Blows;

    // Used as the signal that a blow was dealt. The base version is not called, so nothing gets
    // broken.
    void BreakBreakableObjects(Agent* attacker) override {
        Blows.push_back({attacker, engine::Time::SinceLevelLoad()});
    }
};

// Pooled commands keep the references of their last use (the planner always fills them); each
// test starts from none.
inline void Blank(AgentAction&) {}
// Post calls Blank with the action's compile-time type, so the closest overload wins and types
// without their own fall back to the empty one above. Keep new overloads above Fighter: ordinary
// name lookup from the Post template sees only those declared before it.
inline void Blank(AgentActionAttack& a) {
    a.Target = nullptr;
    a.Data = nullptr;
    a.AttackType = E_AttackType::X;
    a.AttackDir = {0, 0, 0};
}
inline void Blank(AgentActionAttackRoll& a) {
    a.Target = nullptr;
    a.Data = nullptr;
}
inline void Blank(AgentActionInjury& a) {
    a.Attacker = nullptr;
    a.Impuls = {0, 0, 0};
}
// Time keeps the value of its last use, so whoever posts a block has to set it.
inline void Blank(AgentActionBlock& a) {
    a.Attacker = nullptr;
}
inline void Blank(AgentActionDamageBlocked& a) {
    a.Attacker = nullptr;
}
inline void Blank(AgentActionKnockdown& a) {
    a.Attacker = nullptr;
    a.Impuls = {0, 0, 0};
    // Zero means no lying time: the fighter gets up right after the fall.
    a.Time = 0;
}
inline void Blank(AgentActionDeath& a) {
    a.Attacker = nullptr;
    a.Impuls = {0, 0, 0};
}

// Handles to one fighter's parts. The world owns the object and its components, so these pointers
// are good only as long as the world is.
struct Fighter {
    engine::Object* Object = nullptr;
    ::Agent* Agent = nullptr;
    AnimComponent* Anim = nullptr;
    engine::Animation* Clips = nullptr;
    TestAnimSet* Set = nullptr;

    ::BlackBoard& BB() const { return Agent->BlackBoard; }
    AnimState* Current() const { return Anim->FSM->CurrentAnimState; }
    // Throws if the index is beyond the machine's list and gives null if the state there is not a
    // T. Asking for plain AnimState fits any entry.
    template <class T>
    T* StateAt(int index) const {
        return dynamic_cast<T*>(Anim->FSM->AnimStates.at(index).get());
    }
    engine::Vec3 Position() const { return Object->GetTransform().Position(); }
    engine::Vec3 Forward() const { return Object->GetTransform().Forward(); }
    /// Posts an action as the planner does; it comes back filled by `fill`.
    template <class T, class F>
    T* Post(AgentActionFactory::E_Type type, F&& fill) {
        // The cast is unchecked: T must be the class that the factory makes for this type.
        auto* action = static_cast<T*>(AgentActionFactory::Create(type));
        // Blank first, then fill, or the test's own values would be wiped.
        Blank(*action);
        fill(*action);
        // The action must be complete by now, because the machine reacts inside this call; tests
        // check the new state without running a frame.
        Agent->BlackBoard.ActionAdd(action);
        return action;
    }
};

class CombatStateFixture : public ::testing::Test {
protected:
    CombatStateFixture() {
        world.AddSystem(physics);
        engine::Object& ground = world.CreateObject("Ground");
        ground.SetLayer(GroundLayer);
        // The box is 1 m high, so its top lies at y 0, where fighters are spawned. It reaches 100
        // m from the middle on each side.
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>().Size = {200, 1, 200};

        engine::Object& mission = world.CreateObject("Mission");
        mission.SetActive(false);  // no level start: only the zone matters here
        mission.AddComponent<Mission>();
        engine::Object& zoneObject = world.CreateObject("Zone");
        zone = &zoneObject.AddComponent<RecordingZone>();
        // Relies on the component above having set Instance when it was added.
        Mission::Instance->CurrentGameZone = zone;
        engine::Time::SetScale(1);
    }
    // Runs before the members are destroyed, so the static pointer is cleared while the mission
    // still exists.
    ~CombatStateFixture() override {
        Mission::Instance = nullptr;
        engine::Time::SetScale(1);
    }

    /// A fighter of machine `type` standing at `feet`, facing `facing`.
    Fighter& Spawn(const std::string& name, E_AnimFSMTypes type, engine::Vec3 feet,
                   engine::Vec3 facing = {0, 0, 1}) {
        engine::Object& o = world.CreateObject(name);
        o.SetLayer(FighterLayer);
        o.GetTransform().SetPositionAndRotation(feet, engine::math::LookRotation(facing));
        auto& controller = o.AddComponent<engine::CharacterController>();
        // The middle of the body is 1 m above the object's origin, so the object's position is
        // that of the feet.
        controller.Center = {0, 1, 0};
        auto& clips = o.AddComponent<engine::Animation>();
        // Leaves it to the state machine to start clips.
        clips.PlayAutomatically = false;
        for (const auto& [clipName, length] : ClipTable()) {
            engine::AnimationClip clip(clipName);
            clip.SetLength(length);
            clip.SetWrap(engine::WrapMode::Once);
            clips.AddClip(std::move(clip));
        }
        auto& set = o.AddComponent<TestAnimSet>();
        auto& agent = o.AddComponent<Agent>();
        auto& anim = o.AddComponent<AnimComponent>();
        anim.TypeOfFSM = type;
        // Built after the clips and the agent, since it takes the addresses of both.
        anim.FSM = AnimFSM::Create(type, &clips, &agent);
        agent.BlackBoard.IsPlayer = type == E_AnimFSMTypes::Player;
        // The planner stays out: finished commands wait on the blackboard for the test to read.
        agent.BlackBoard.DontUpdate = true;
        // Each Fighter has its own allocation, so the references handed out by Spawn stay valid
        // when the vector grows.
        fighters.push_back(std::make_unique<Fighter>(Fighter{&o, &agent, &anim, &clips, &set}));
        return *fighters.back();
    }

    void Run(float seconds) {
        // Rounds to the nearest frame. 0.3 / 0.02 may come out just under 15 in floating point,
        // and plain truncation would then lose a frame.
        const int frames = static_cast<int>(seconds / Frame + 0.5f);
        for (int i = 0; i < frames; ++i) world.Frame(Frame);
    }
    static float Now() { return engine::Time::SinceLevelLoad(); }

    /// A sword record: `hitTime` into a one-second clip "attackA", attack phase over at 0.68 s.
    std::unique_ptr<AnimAttackData> Record(float hitTime = 0.3f, float moveDistance = 0) {
        // The caller must hold on to the result, as actions and the clip book take bare pointers
        // to it.
        return std::make_unique<AnimAttackData>("attackA", nullptr, moveDistance, hitTime, 0.68f,
                                                7.0f, 20.0f, 1.0f, E_CriticalHitType::None, false);
    }

    // Declared before the animation system, which takes a reference to it while the members are
    // being initialised. Fixtures built on this one can call Spawn in their own member
    // initialisers, because the base is complete by then.
    engine::World world;
    engine::PhysicsSystem physics;
    engine::AnimationSystem animation{world};
    RecordingZone* zone = nullptr;
    std::vector<std::unique_ptr<Fighter>> fighters;
};

/// Collects error lines while alive.
struct ErrorLog {
    // Declared before id, so the list exists before the sink that writes to it is registered.
    std::vector<std::string> lines;
    int id = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) lines.emplace_back(text);
    });
    // The sink holds this object's address and has to go before the object does.
    ~ErrorLog() { engine::Log::RemoveSink(id); }
};

}  // namespace animtest
