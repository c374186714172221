#pragma once
// A fighter with the game's own goals and actions, an opponent to aim at, and a body that takes
// on every command it is posted and records it, so that a test can finish or fail each one.

#include "ai/GOAPAction.h"
#include "ai/GOAPGoal.h"
#include "ai/GOAPManager.h"
#include "ai/GOAPPlan.h"
#include "ai/Memory.h"
#include "ai/WorldState.h"
#include "animation/AnimSet.h"
#include "characters/Agent.h"
#include "characters/AgentAction.h"
#include "characters/AnimAttackData.h"
#include "characters/IActionHandler.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/SceneFixture.h"
#include "world/Game.h"
#include "world/GameZoneBaze.h"
#include "world/Mission.h"
#include "world/MissionBlackBoard.h"

#include <map>
#include <memory>
#include <vector>

namespace aitest {

/// Takes every command posted to the fighter, as an animation state would.
class Body : public IActionHandler {
public:
    void HandleAction(AgentAction* action) override {
        action->Take();
        posted.push_back(action);
    }
    template <class T>
    std::vector<T*> Of() const {
        std::vector<T*> out;
        for (AgentAction* a : posted)
            if (auto* t = dynamic_cast<T*>(a)) out.push_back(t);
        return out;
    }
    AgentAction* Last() const { return posted.empty() ? nullptr : posted.back(); }
    std::vector<AgentAction*> posted;
};

/// An animation set with one attack record per attack type, and whirl and roll records.
class TestAnimSet : public AnimSet {
public:
    const char* GetIdleAnim(E_WeaponType, E_WeaponState) override { return nullptr; }
    const char* GetIdleActionAnim(E_WeaponType, E_WeaponState) override { return nullptr; }
    const char* GetMoveAnim(E_MotionType, E_MoveType, E_WeaponType, E_WeaponState) override {
        return nullptr;
    }
    const char* GetRotateAnim(E_MotionType, E_RotationType) override { return nullptr; }
    const char* GetRollAnim(E_WeaponType, E_WeaponState) override { return nullptr; }
    const char* GetBlockAnim(E_BlockState, E_WeaponType) override { return nullptr; }
    const char* GetKnockdowAnim(E_KnockdownState, E_WeaponType) override { return nullptr; }
    const char* GetShowWeaponAnim(E_WeaponType) override { return nullptr; }
    const char* GetHideWeaponAnim(E_WeaponType) override { return nullptr; }
    const char* GetUseAnim(E_InteractionObjects, E_InteractionType) override { return nullptr; }
    AnimAttackData* GetFirstAttackAnim(E_WeaponType, E_AttackType type) override {
        auto& slot = records[type];
        if (!slot) slot = Record(std::string("attack") + std::string(NameOf(type)));
        return slot.get();
    }
    AnimAttackData* GetChainedAttackAnim(AnimAttackData*, E_AttackType) override { return nullptr; }
    AnimAttackData* GetRollAttackAnim() override { return &roll; }
    AnimAttackData* GetWhirlAttackAnim() override { return &whirl; }
    const char* GetInjuryAnim(E_WeaponType, E_DamageType) override { return nullptr; }
    const char* GetDeathAnim(E_WeaponType, E_DamageType) override { return nullptr; }

    static std::unique_ptr<AnimAttackData> Record(const std::string& clip) {
        return std::make_unique<AnimAttackData>(clip, nullptr, 1, 0.3f, 0.6f, 10, 20, 1,
                                                E_CriticalHitType::None, false);
    }
    std::map<E_AttackType, std::unique_ptr<AnimAttackData>> records;
    AnimAttackData whirl{"attackWhirl",           nullptr, 1, 0.25f, 0.4f, 7, 10, 1,
                         E_CriticalHitType::None, false};
    AnimAttackData roll{"", nullptr, 0, 0.5f, 1.5f, 30, 20, 3, E_CriticalHitType::None, false};
};

class CatalogueFixture : public engine::testing::SceneFixture {
public:
    CatalogueFixture() {
        W().AddSystem(physics);
        FreshAgent();
        target = &W().CreateObject("Opponent").AddComponent<Agent>();
        target->BlackBoard.DontUpdate = true;
        target->GetTransform().SetPosition({0, 0, 5});
    }
    ~CatalogueFixture() override {
        Mission::Instance = nullptr;
        MissionBlackBoard::Instance = nullptr;
        Game::Instance = nullptr;
    }

    /// A new fighter at the origin facing +z, with default tuning, in place of the last one.
    void FreshAgent() {
        engine::Object& self = W().CreateObject("Fighter");
        set = &self.AddComponent<TestAnimSet>();
        agent = &self.AddComponent<Agent>();
        agent->AnimSet = set;
        body.posted.clear();
        agent->BlackBoard.ActionHandlerAdd(&body);
        // Only the tests think for it.
        agent->BlackBoard.DontUpdate = true;
    }
    WorldState& Live() { return *agent->WorldState; }
    BlackBoard& BB() { return agent->BlackBoard; }
    bool Holds(E_PropKey key) {
        auto* p = Live().GetWSProperty(key);
        return p && p->GetBool();
    }
    E_EventTypes Event() {
        auto* p = Live().GetWSProperty(E_PropKey::E_EVENT);
        return p ? p->GetEvent() : E_EventTypes::None;
    }
    AgentOrder::E_OrderType Order() {
        auto* p = Live().GetWSProperty(E_PropKey::E_ORDER);
        return p ? p->GetOrder() : AgentOrder::E_OrderType::E_NONE;
    }
    /// The opponent is the fighter's target, `distance` ahead of it.
    void Engage(float distance) {
        target->GetTransform().SetPosition({0, 0, distance});
        BB().DesiredTarget = target;
        BB().DistanceToTarget = distance;
    }
    /// A slab of walkable ground with its top at height 0.
    void Ground() {
        auto& ground = W().CreateObject("ground");
        ground.SetLayer(10);
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>().Size = {100, 1, 100};
    }
    /// A current zone listing the given fighters as its enemies.
    GameZoneBaze& Zone(std::initializer_list<Agent*> enemies) {
        engine::Object& o = W().CreateObject("Level");
        Mission& mission = o.AddComponent<Mission>();
        GameZoneBaze& zone = o.AddComponent<GameZoneBaze>();
        for (Agent* e : enemies) zone.AddEnemy(e);
        mission.CurrentGameZone = &zone;
        Mission::Instance = &mission;
        return zone;
    }
    Agent& Enemy(const engine::Vec3& at) {
        Agent& e = W().CreateObject("Enemy").AddComponent<Agent>();
        e.BlackBoard.DontUpdate = true;
        e.GetTransform().SetPosition(at);
        return e;
    }
    std::unique_ptr<GOAPGoal> Goal(E_GOAPGoals kind) {
        return GOAPGoalFactory::Create(kind, agent);
    }
    GOAPAction& Action(E_GOAPAction kind) {
        agent->AddGOAPAction(kind);
        return *agent->GetAction(kind);
    }
    /// Finishes every command posted so far.
    void FinishAll(bool success = true) {
        for (AgentAction* a : body.posted)
            if (a->IsActive()) success ? a->SetSuccess() : a->SetFailed();
    }

    engine::PhysicsSystem physics;
    Body body;
    TestAnimSet* set = nullptr;
    Agent* agent = nullptr;
    Agent* target = nullptr;
};

}  // namespace aitest
