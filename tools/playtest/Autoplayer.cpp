#include "playtest/Autoplayer.h"

#include "characters/Agent.h"
#include "characters/ComponentPlayer.h"
#include "characters/Player.h"
#include "engine/render/Camera.h"
#include "engine/scene/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/widgets/WidgetSystem.h"
#include "world/Game.h"
#include "world/GameZoneBaze.h"
#include "world/Mission.h"
#include "world/ProjectileManager.h"

#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace playtest {

namespace {

using engine::KeyCode;
using engine::Vec3;

/// The attack keys in the order they are tapped: a few X blows, then an O to end the series.
constexpr std::array<KeyCode, 5> ComboKeys{KeyCode::J, KeyCode::J, KeyCode::K, KeyCode::J,
                                           KeyCode::K};
/// Seconds between two taps of a series: late enough for the blow before to reach its hit,
/// early enough for the combo window.
constexpr float ComboTapSeconds = 0.32f;
/// Seconds of rest after a whole series before the next one starts.
constexpr float ComboRestSeconds = 0.45f;
/// Closer than this (metres, centre to centre) the hero stops walking and swings.
constexpr float StrikeReach = 1.9f;
/// An enemy winding up a blow closer than this (metres) is rolled away from.
constexpr float DangerReach = 2.6f;
/// An arrow closer than this (metres) and flying at the hero is rolled away from.
constexpr float ArrowDanger = 5.0f;
/// Seconds before another roll: a roll takes about this long and should not be chained.
constexpr float RollCooldown = 1.4f;
/// How long the way out is held after a roll's tap, so the roll goes that way.
constexpr float RollSteerSeconds = 0.25f;
/// Closer than this (metres) a route point counts as reached.
constexpr float WaypointReach = 0.6f;
/// Seconds spent at a route point where something is used, for the lever or blow to play.
constexpr float UseSeconds = 1.6f;
/// Without coming this much (metres) closer to the route point in StuckSeconds, the hero
/// rolls towards it to get free.
constexpr float StuckProgress = 0.3f;
constexpr float StuckSeconds = 2.5f;
/// Seconds between two presses of a screen's continue button.
constexpr float ScreenPressSeconds = 1.0f;
/// The buttons that lead on from the comics and the score screen.
constexpr std::array<std::string_view, 2> ContinueHandlers{"NewComics.Next",
                                                           "NewScoreManager.LoadNextLevel"};

#ifdef SG_PLAYTEST_ROUTES
const std::filesystem::path DefaultRoutes = SG_PLAYTEST_ROUTES;
#else
const std::filesystem::path DefaultRoutes;
#endif

struct Waypoint {
    Vec3 at{0};
    bool use = false;
};

/// The route of `scene` in `folder`, or none; a route that cannot be read is logged.
std::vector<Waypoint> LoadRoute(const std::filesystem::path& folder, const std::string& scene) {
    std::vector<Waypoint> route;
    const std::filesystem::path file = folder / (scene + ".json");
    if (folder.empty() || !std::filesystem::exists(file)) return route;
    std::ifstream in(file);
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object() || !doc.contains("waypoints") || !doc["waypoints"].is_array()) {
        engine::Log::Warning("autoplayer: {} is not a route", file.string());
        return route;
    }
    for (const nlohmann::json& w : doc["waypoints"]) {
        const nlohmann::json at = w.value("at", nlohmann::json());
        if (!at.is_array() || at.size() != 2 || !at[0].is_number() || !at[1].is_number()) {
            engine::Log::Warning("autoplayer: a point of {} has no \"at\": [x, z]", file.string());
            continue;
        }
        route.push_back({Vec3{at[0].get<float>(), 0, at[1].get<float>()}, w.value("use", false)});
    }
    return route;
}

Vec3 Flat(Vec3 v) {
    v.y = 0;
    return v;
}

float Length(const Vec3& v) {
    return std::sqrt(v.x * v.x + v.z * v.z);
}

float Dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.z * b.z;
}

/// The fight the hero is in: null fields outside a level or before the hero exists.
struct Fight {
    Agent* hero = nullptr;
    const GameZoneBaze* zone = nullptr;
};

Fight CurrentFight() {
    Fight f;
    if (!Mission::Instance || !Game::Instance || !Player::Instance) return f;
    if (Game::Instance->GameState() != E_GameState::Game) return f;
    f.hero = Player::Instance->GetAgent();
    f.zone = Mission::Instance->CurrentGameZone;
    if (f.hero && !f.hero->IsAlive()) f.hero = nullptr;
    return f;
}

/// Walks, swings and rolls for the hero. All its state is timing; what it sees is read fresh
/// every frame.
class FightingAutoplayer : public Autoplayer {
public:
    FightingAutoplayer(std::filesystem::path routes, const engine::WidgetSystem* widgets)
        : routes_(routes.empty() ? DefaultRoutes : std::move(routes)), widgets_(widgets) {}

    void Begin() override {
        comboStep_ = 0;
        nextTap_ = 0;
        nextRoll_ = 0;
        steerUntil_ = -1;
        useUntil_ = -1;
        nextPress_ = 0;
        // Someone else may have walked her on since the last turn.
        pickUpRoute_ = true;
    }

    void BeforeFrame(Controls& controls) override {
        const float now = engine::Time::SinceLevelLoad();
        // A new level restarts its clock: timers of the one before mean nothing there.
        if (now + 0.5f < lastNow_) Begin();
        lastNow_ = now;

        if (!Mission::Instance) {
            Walk(controls, Vec3{0});
            PressOn(controls, now);
            return;
        }
        const std::string& scene = Mission::Instance->GetWorld().SceneName();
        if (scene != routeScene_) {
            routeScene_ = scene;
            route_ = LoadRoute(routes_, scene);
            pickUpRoute_ = true;
        }
        Fight fight = CurrentFight();
        if (!fight.hero) {
            Walk(controls, Vec3{0});
            // She died or the level starts again: the route goes on from where she stands.
            pickUpRoute_ = true;
            return;
        }
        const Vec3 heroPos = fight.hero->Position();

        if (now < steerUntil_) return;  // Keep holding the roll's way out.

        Vec3 away{0};
        if (Threatened(fight, heroPos, away) && now >= nextRoll_) {
            Walk(controls, away);
            controls.Tap(KeyCode::Space);
            nextRoll_ = now + RollCooldown;
            steerUntil_ = now + RollSteerSeconds;
            comboStep_ = 0;
            return;
        }

        Agent* target = Nearest(fight, heroPos);
        if (!target) {
            comboStep_ = 0;
            FollowRoute(controls, heroPos, now);
            return;
        }
        Vec3 toTarget = Flat(target->Position() - heroPos);
        if (Length(toTarget) > StrikeReach) {
            Walk(controls, toTarget);
            comboStep_ = 0;
            return;
        }
        // In reach: stand (attacks turn the hero to the target themselves) and swing in rhythm.
        Walk(controls, Vec3{0});
        if (now >= nextTap_) {
            controls.Tap(ComboKeys[comboStep_]);
            comboStep_ = (comboStep_ + 1) % static_cast<int>(ComboKeys.size());
            nextTap_ =
                now + (comboStep_ == 0 ? ComboTapSeconds + ComboRestSeconds : ComboTapSeconds);
        }
    }

    void End() override {}

private:
    /// Between fights: on to the next point of the route, using what is there.
    void FollowRoute(Controls& controls, const Vec3& heroPos, float now) {
        if (pickUpRoute_) {
            PickUpRoute(heroPos);
            pickUpRoute_ = false;
        }
        if (now < useUntil_) {
            Walk(controls, Vec3{0});
            return;
        }
        if (next_ >= route_.size()) {
            Walk(controls, Vec3{0});
            return;
        }
        const Waypoint& point = route_[next_];
        const Vec3 toPoint = Flat(point.at - heroPos);
        const float distance = Length(toPoint);
        if (distance < WaypointReach) {
            Walk(controls, Vec3{0});
            if (point.use) {
                controls.Tap(KeyCode::J);
                useUntil_ = now + UseSeconds;
            }
            ++next_;
            progressAt_ = now;
            bestDistance_ = std::numeric_limits<float>::max();
            return;
        }
        if (distance < bestDistance_ - StuckProgress) {
            bestDistance_ = distance;
            progressAt_ = now;
        } else if (now - progressAt_ > StuckSeconds && now >= nextRoll_) {
            Walk(controls, toPoint);
            controls.Tap(KeyCode::Space);
            nextRoll_ = now + RollCooldown;
            steerUntil_ = now + RollSteerSeconds;
            progressAt_ = now;
            return;
        }
        Walk(controls, toPoint);
    }

    /// The route resumes at its point nearest the hero (the first of equals).
    void PickUpRoute(const Vec3& heroPos) {
        next_ = route_.size();
        float best = std::numeric_limits<float>::max();
        for (size_t i = 0; i < route_.size(); ++i) {
            const float d = Length(Flat(route_[i].at - heroPos));
            if (d < best) {
                best = d;
                next_ = i;
            }
        }
        bestDistance_ = std::numeric_limits<float>::max();
        progressAt_ = engine::Time::SinceLevelLoad();
    }

    /// Outside a level: presses the button that leads on from a comic page or a score screen,
    /// once a second; a main menu has none of them, so nothing is pressed there.
    void PressOn(Controls& controls, float now) {
        if (!widgets_ || now < nextPress_) return;
        for (const engine::WidgetSystem::ButtonInfo& b : widgets_->VisibleButtons()) {
            if (!b.enabled) continue;
            bool leadsOn = false;
            for (std::string_view h : ContinueHandlers) leadsOn = leadsOn || b.handler == h;
            if (!leadsOn) continue;
            controls.PointerDown(b.center);
            controls.PointerUp(b.center);
            nextPress_ = now + ScreenPressSeconds;
            return;
        }
    }

    /// The nearest living enemy of the zone, or null.
    static Agent* Nearest(const Fight& fight, const Vec3& from) {
        if (!fight.zone) return nullptr;
        Agent* best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        for (Agent* enemy : fight.zone->Enemies()) {
            if (!enemy || !enemy->IsAlive()) continue;
            float d = Length(Flat(enemy->Position() - from));
            if (d < bestDistance) {
                bestDistance = d;
                best = enemy;
            }
        }
        return best;
    }

    /// Whether a blow or an arrow is coming; `away` is then the way out.
    static bool Threatened(const Fight& fight, const Vec3& heroPos, Vec3& away) {
        if (fight.zone) {
            for (Agent* enemy : fight.zone->Enemies()) {
                if (!enemy || !enemy->IsAlive()) continue;
                if (enemy->BlackBoard.MotionType != E_MotionType::Attack) continue;
                Vec3 fromEnemy = Flat(heroPos - enemy->Position());
                float d = Length(fromEnemy);
                // Only a blow aimed this way: the enemy faces the hero.
                if (d > DangerReach || d < 1e-3f) continue;
                if (Dot(Flat(enemy->Forward()), fromEnemy) < 0.5f * d) continue;
                away = fromEnemy;
                return true;
            }
        }
        if (ProjectileManager* arrows = ProjectileManager::Instance) {
            for (const ArrowProjectile* arrow : arrows->ArrowsInAir) {
                if (!arrow || arrow->Hit || !arrow->Transform) continue;
                Vec3 toHero = Flat(heroPos - arrow->Transform->Position());
                float d = Length(toHero);
                if (d > ArrowDanger || d < 1e-3f) continue;
                Vec3 flight = Flat(arrow->Transform->Forward());
                if (Dot(flight, toHero) < 0.8f * d * Length(flight)) continue;
                // Step aside of the arrow's line rather than along it.
                away = Vec3{-flight.z, 0, flight.x};
                if (Dot(away, toHero) < 0) away = -away;
                return true;
            }
        }
        return false;
    }

    /// Holds the movement keys that move the hero along `direction` (world, any length; zero
    /// lets them all go). The keys are read relative to the camera's yaw.
    static void Walk(Controls& controls, const Vec3& direction) {
        bool up = false, down = false, left = false, right = false;
        float length = Length(direction);
        engine::Camera* camera = engine::Camera::Main();
        if (length > 1e-3f && camera) {
            const engine::Transform& t = camera->GetTransform();
            Vec3 forward = Flat(t.Forward()), side = Flat(t.Right());
            float fl = Length(forward), sl = Length(side);
            if (fl > 1e-3f && sl > 1e-3f) {
                // Eight ways: a component above sin 22.5 degrees presses its key.
                constexpr float Threshold = 0.38f;
                float a = Dot(direction, forward) / (fl * length);
                float b = Dot(direction, side) / (sl * length);
                up = a > Threshold;
                down = a < -Threshold;
                right = b > Threshold;
                left = b < -Threshold;
            }
        }
        Hold(controls, KeyCode::W, up);
        Hold(controls, KeyCode::S, down);
        Hold(controls, KeyCode::A, left);
        Hold(controls, KeyCode::D, right);
    }

    static void Hold(Controls& controls, KeyCode key, bool down) {
        if (down)
            controls.KeyDown(key);
        else
            controls.KeyUp(key);
    }

    std::filesystem::path routes_;
    const engine::WidgetSystem* widgets_ = nullptr;
    std::string routeScene_;
    std::vector<Waypoint> route_;
    size_t next_ = 0;          ///< the route point walked to
    bool pickUpRoute_ = true;  ///< from the point nearest her, at each turn and after a death
    float bestDistance_ = std::numeric_limits<float>::max();
    float progressAt_ = 0;
    float useUntil_ = -1;
    float nextPress_ = 0;
    int comboStep_ = 0;
    float nextTap_ = 0;
    float nextRoll_ = 0;
    float steerUntil_ = -1;
    float lastNow_ = 0;
};

}  // namespace

std::unique_ptr<Autoplayer> MakeAutoplayer(std::filesystem::path routes,
                                           const engine::WidgetSystem* widgets) {
    return std::make_unique<FightingAutoplayer>(std::move(routes), widgets);
}

}  // namespace playtest
