#include "BenchArena.h"

#include "app/GameTypes.h"
#include "characters/Agent.h"
#include "engine/platform/AppOptions.h"
#include "engine/scene/World.h"
#include "world/GameZoneBaze.h"
#include "world/Hero.h"
#include "world/Mission.h"

#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr float kFrame = 1.0f / 60;
/// The enemy kinds the bench round cycles through; each one's pool gets room for all of them.
const char* const kKinds[] = {"SwordsMan",    "Peasant", "TwoSwordsMan",
                              "SwordsManLow", "Bowman",  "PeasantLow"};
constexpr int kArenaSizes[] = {12, 48};

std::string ArenaName(int enemies) {
    return "arena" + std::to_string(enemies);
}

/// Frames allowed for the round intro and the spawns.
constexpr int kMaxWarmUpFrames = 60 * 30;

/// The hall scene with its rounds replaced by one round of `enemies` fighters.
json ArenaScene(const fs::path& dojo, int enemies) {
    std::ifstream in(dojo);
    json scene = json::parse(in);
    for (json& object : scene["objects"]) {
        if (!object.contains("components")) continue;
        for (json& component : object["components"]) {
            if (component["type"] == "Mission") {
                for (json& pool : component["HumansCache"]) pool["MaxCount"] = enemies;
            } else if (component["type"] == "GameZoneDojo") {
                json round = component["Rounds"][0];
                json spawns = json::array();
                for (int i = 0; i < enemies; ++i)
                    spawns.push_back(
                        {{"EnemyType", kKinds[i % std::size(kKinds)]}, {"SpawnDelay", 0.05}});
                round["SpawnRounds"] = json::array(
                    {{{"Spawns", spawns}, {"SpawnDelay", 0}, {"MinEnemiesFomLastRound", 0}}});
                component["Rounds"] = json::array({round});
            }
        }
    }
    return scene;
}

/// A copy of the baked content with the bench scenes ("arena12", "arena48"...) beside the others.
fs::path ArenaContent() {
    const fs::path baked = fs::path(SG_BUILD_DIR) / "content";
    fs::path dir = fs::temp_directory_path() / ("sg-bench-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::copy(baked, dir, fs::copy_options::recursive);
    for (int enemies : kArenaSizes)
        std::ofstream(dir / "scenes" / (ArenaName(enemies) + ".json"))
            << ArenaScene(baked / "scenes" / "dojo.json", enemies);
    return dir;
}

}  // namespace

BenchArena& BenchArena::Get(int enemies) {
    // The game keeps its record and controllers in one instance each: one game per process,
    // going from arena to arena as it goes from level to level.
    // A run of many frames can still thin the crowd (a finishing move kills whatever the
    // health), so every run starts from a full arena.
    static BenchArena arena;
    if (arena.enemies_ != enemies || arena.Fighting() < enemies) arena.Enter(enemies);
    return arena;
}

BenchArena::BenchArena() : content_(ArenaContent()) {
    engine::AppOptions options;
    options.contentDir = content_;
    options.scene = ArenaName(kArenaSizes[0]);
    options.seed = 1;
    app_ = std::make_unique<engine::App>(options, engine::AppMode::Headless);
    if (!app_->Init(RegisterGameTypes)) throw std::runtime_error("the game did not start");
    app_->GetWorld().LoadScene(std::string(FirstScene));
    for (int i = 0; i < kMaxWarmUpFrames && app_->GetWorld().SceneName() == FirstScene; ++i)
        app_->Frame(kFrame);
    autoplayer_ = playtest::MakeAutoplayer();
    controls_ = std::make_unique<playtest::Controls>(app_->Input());
}

void BenchArena::Enter(int enemies) {
    enemies_ = enemies;
    scene_ = ArenaName(enemies);
    app_->GetWorld().LoadScene(scene_);
    for (int i = 0; i < kMaxWarmUpFrames && Fighting() < enemies; ++i) app_->Frame(kFrame);
    autoplayer_->Begin();
    ready_ = Fighting() == enemies;
}

BenchArena::~BenchArena() {
    if (autoplayer_) autoplayer_->End();
    controls_.reset();
    autoplayer_.reset();
    app_.reset();
    std::error_code ignored;
    fs::remove_all(content_, ignored);
}

void BenchArena::Frame() {
    autoplayer_->BeforeFrame(*controls_);
    app_->Frame(kFrame);
    KeepEveryoneAlive();
}

void BenchArena::KeepEveryoneAlive() {
    // Topped up far past any blow, so a finishing move cannot thin the crowd either.
    constexpr float kHealth = 1e6f;
    if (!InArena()) return;
    if (Agent* hero = HeroAgent()) hero->BlackBoard.Health = kHealth;
    for (Agent* enemy : Mission::Instance->CurrentGameZone->Enemies())
        if (enemy && enemy->IsAlive()) enemy->BlackBoard.Health = kHealth;
}

bool BenchArena::InArena() const {
    const engine::World& world = app_->GetWorld();
    return world.SceneName() == scene_ && !world.LoadPending() && Mission::Instance &&
           Mission::Instance->CurrentGameZone;
}

int BenchArena::Fighting() const {
    if (!InArena() || !Mission::Instance->CurrentGameZone) return 0;
    int alive = 0;
    for (Agent* enemy : Mission::Instance->CurrentGameZone->Enemies())
        if (enemy && enemy->IsAlive()) ++alive;
    return alive;
}

Agent* BenchArena::AnEnemy() const {
    if (!InArena() || !Mission::Instance->CurrentGameZone) return nullptr;
    for (Agent* enemy : Mission::Instance->CurrentGameZone->Enemies())
        if (enemy && enemy->IsAlive()) return enemy;
    return nullptr;
}
