#include "playtest/Probes.h"

#include "ai/Memory.h"
#include "characters/Agent.h"
#include "characters/AgentActionFactory.h"
#include "characters/AgentOrderFactory.h"
#include "characters/ComponentPlayer.h"
#include "characters/Player.h"
#include "core/Enums.h"
#include "engine/animation/Animation.h"
#include "engine/scene/World.h"
#include "world/Game.h"
#include "world/GameZoneBaze.h"
#include "world/Mission.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <string>

namespace playtest {

namespace {

using json = nlohmann::ordered_json;

/// Floats in the shortest form that reads back the same.
double Number(float f) {
    return std::isfinite(f) ? std::stod(fmt::format("{}", f)) : 0.0;
}

json Vector(const engine::Vec3& v) {
    return json::array({Number(v.x), Number(v.y), Number(v.z)});
}

/// The clip started last: of the clips playing, the one least far into its run (a clip that has
/// just begun is near 0 s; a held death clip is alone, so it is found too). Weights are not
/// asked: a move state may hold its new clip at weight 0 while it blends by speed.
std::string LastClip(const Agent& agent) {
    auto* anims = agent.GetObject().GetInChildren<engine::Animation>();
    if (!anims) return {};
    const engine::AnimationState* newest = nullptr;
    for (size_t i = 0; i < anims->StateCount(); ++i) {
        const engine::AnimationState* s = anims->StateAt(i);
        if (!s->Enabled || !s->Clip() || s->BlendMode != engine::AnimationBlendMode::Blend)
            continue;
        if (!newest || s->Time < newest->Time ||
            (s->Time == newest->Time && s->Weight > newest->Weight))
            newest = s;
    }
    return newest ? newest->Name() : std::string();
}

/// What the hero and the enemies share: where, which way, how hurt and doing what.
void AddBody(json& j, const Agent& agent) {
    j["position"] = Vector(agent.Position());
    j["forward"] = Vector(agent.Forward());
    j["health"] = Number(agent.BlackBoard.Health);
}

Agent* HeroAgent() {
    return Player::Instance ? Player::Instance->GetAgent() : nullptr;
}

/// Corpse pieces lying in the level now.
int CorpsesOut() {
    if (!Mission::Instance) return 0;
    int out = 0;
    for (const DeadHumanCache& kind : Mission::Instance->DeadBodies)
        for (const auto& variant : kind.Cache)
            for (const engine::Object* body : variant)
                if (body && body->ActiveSelf()) ++out;
    return out;
}

}  // namespace

void InstallGameProbes(Probes& probes) {
    // The health the hero lost in the scene now loaded, summed frame by frame, so that healing
    // between two answers hides none of it.
    struct DamageWatch {
        std::string scene;
        float lastHealth = -1;
        double taken = 0;
    };
    auto damage = std::make_shared<DamageWatch>();
    probes.afterFrame = [damage] {
        const Agent* hero = Player::Instance ? Player::Instance->GetAgent() : nullptr;
        const std::string scene =
            Mission::Instance ? Mission::Instance->GetWorld().SceneName() : std::string();
        if (scene != damage->scene) *damage = DamageWatch{scene, -1, 0};
        const float health = hero ? hero->BlackBoard.Health : -1;
        if (hero && damage->lastHealth >= 0 && health < damage->lastHealth)
            damage->taken += damage->lastHealth - health;
        damage->lastHealth = health;
    };
    probes.game = [damage]() -> json {
        const Game* game = Game::Instance;
        if (!game) return nullptr;
        json combos = json::array();
        for (E_ComboLevel level : game->ComboLevel) combos.push_back(static_cast<int>(level));
        // The round is only meaningful in survival, but it is cheap to read everywhere.
        return {{"state", NameOf(game->GameState())},
                {"type", NameOf(game->GameType())},
                {"difficulty", NameOf(game->GameDifficulty)},
                {"level", game->CurrentLevel()},
                {"round", game->CurrentSurvivalRound()},
                {"money", game->Money()},
                {"score", game->Score()},
                {"hits", game->Hits()},
                {"deaths", game->NumberOfDeath()},
                {"criticals", game->NumberOfCriticals},
                {"knockdowns", game->NumberOfKnockdowns},
                {"breakBlocks", game->NumberOfBreakBlocks},
                {"blocked", game->NumberOfBlockedHits},
                {"injuries", game->NumberOfInjuries},
                {"corpses", CorpsesOut()},
                {"sword", static_cast<int>(game->SwordLevel)},
                {"health", static_cast<int>(game->HealthLevel)},
                {"combos", std::move(combos)},
                {"damageTaken", std::lround(damage->taken)}};
    };
    probes.zone = []() -> json {
        const Mission* mission = Mission::Instance;
        if (!mission || !mission->CurrentGameZone) return nullptr;
        // Found here rather than through GameZoneIndex, which logs a zone it cannot find.
        for (size_t i = 0; i < mission->GameZones.size(); ++i)
            if (mission->GameZones[i] == mission->CurrentGameZone) return static_cast<int>(i);
        return nullptr;
    };
    probes.hero = []() -> json {
        const Agent* hero = Mission::Instance ? HeroAgent() : nullptr;
        if (!hero) return nullptr;
        json j = json::object();
        AddBody(j, *hero);
        j["maxHealth"] = Number(hero->BlackBoard.RealMaxHealth());
        j["motion"] = NameOf(hero->BlackBoard.MotionType);
        j["clip"] = LastClip(*hero);
        return j;
    };
    probes.enemies = []() -> json {
        json list = json::array();
        const Mission* mission = Mission::Instance;
        if (!mission || !mission->CurrentGameZone) return list;
        for (const Agent* enemy : mission->CurrentGameZone->Enemies()) {
            if (!enemy || !enemy->IsAlive()) continue;
            json j = json::object();
            j["type"] = NameOf(enemy->EnemyType);
            AddBody(j, *enemy);
            j["motion"] = NameOf(enemy->BlackBoard.MotionType);
            j["clip"] = LastClip(*enemy);
            j["visible"] = enemy->IsVisible();
            list.push_back(std::move(j));
        }
        return list;
    };
    probes.planner = [] {
        return Probes::PlannerCounts{static_cast<int>(AgentActionFactory::m_ActionsInAction.size()),
                                     static_cast<int>(AgentOrderFactory::m_InAction.size()),
                                     static_cast<int>(FactsFactory::InAction().size())};
    };
}

}  // namespace playtest
