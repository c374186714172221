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
#include "ui/NewShop.h"
#include "world/Game.h"
#include "world/GameZoneBaze.h"
#include "world/Mission.h"
#include "world/ProjectileManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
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
/// An enemy charging at the hero (a rolling rush) closer than this (metres) is rolled aside from.
constexpr float ChargeDanger = 7.0f;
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
/// A route point is used again only this many seconds after its last use (a lever that was
/// not ready, a barrel that took no blow), never on every pick-up of the route.
constexpr float ReuseSeconds = 10.0f;
constexpr float NeverUsed = -1e9f;
/// Without coming this much (metres) closer to the route point in StuckSeconds, the hero
/// rolls towards it to get free.
constexpr float StuckProgress = 0.3f;
constexpr float StuckSeconds = 2.5f;
/// Moved farther than this (metres) between two turns, she was walked by someone else.
constexpr float Moved = 0.1f;
/// Moved farther than this (metres) in one frame, she was carried off: no run or roll goes so
/// far even at a low frame rate.
constexpr float CarriedOff = 2.0f;
/// Ways tried to get past what blocks the way before going back along the route.
constexpr int MaxStuckTries = 2;
/// How long the careless player, who never rolls, walks aside to get free.
constexpr float SideStepSeconds = 0.6f;
/// Seconds between two presses of a screen's continue button.
constexpr float ScreenPressSeconds = 1.0f;
/// The buttons that lead on from the comics and the score screen.
constexpr std::array<std::string_view, 2> ContinueHandlers{"NewComics.Next",
                                                           "NewScoreManager.LoadNextLevel"};

/// Real seconds between two presses in the shop (it pauses the game, so game time stands still).
constexpr float ShopPressSeconds = 0.25f;
/// The HUD's shop button and the shop's own buttons.
/// Presses of the shop button before the shopping is put off until the money changes.
constexpr int MaxOpenPresses = 3;
constexpr std::string_view OpenShopHandler = "NewUIManager.ShowShop";
constexpr std::string_view RowBuyHandler = "NewShopItem.Buy";
constexpr std::string_view ConfirmHandler = "NewShop.Buy";
constexpr std::string_view CloseShopHandler = "NewShop.Close";
/// The order in which upgrades are wanted: the sword and health in step (the one a level behind
/// first), then the combos from the first.
std::array<int, 8> ShopWishes(const Game& game) {
    const bool healthFirst = static_cast<int>(game.HealthLevel) < static_cast<int>(game.SwordLevel);
    return {healthFirst ? NewShopItem::HealthRow : NewShopItem::SwordRow,
            healthFirst ? NewShopItem::SwordRow : NewShopItem::HealthRow,
            NewShopItem::ComboRowBase + 0,
            NewShopItem::ComboRowBase + 1,
            NewShopItem::ComboRowBase + 2,
            NewShopItem::ComboRowBase + 3,
            NewShopItem::ComboRowBase + 4,
            NewShopItem::ComboRowBase + 5};
}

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
    FightingAutoplayer(std::filesystem::path routes, const engine::WidgetSystem* widgets,
                       AutoplayerStyle style)
        : routes_(routes.empty() ? std::filesystem::path(DefaultRoutes) : std::move(routes)),
          widgets_(widgets),
          hammer_(style == AutoplayerStyle::Hammer) {}

    void Begin() override {
        RestartTimers();
        // The route goes on from the point it was walking to: picked up again at every turn, a
        // short turn can send her back to a point behind her, again and again. Only where
        // someone else has walked her since is it picked up from where she stands.
        const Fight fight = CurrentFight();
        if (!fight.hero || !leftAt_ || Length(Flat(fight.hero->Position() - *leftAt_)) > Moved)
            pickUpRoute_ = true;
    }

    void BeforeFrame(Controls& controls) override {
        const float now = engine::Time::SinceLevelLoad();
        // A new level restarts its clock: timers of the one before mean nothing there.
        if (now + 0.5f < lastNow_) {
            RestartTimers();
            progressAt_ = 0;
            chasing_ = false;
        }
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
            usedAt_.assign(route_.size(), NeverUsed);
            next_ = 0;
            pickUpRoute_ = true;
            shopHere_ = true;
            lastHeroPos_.reset();
        }
        // The shop pauses the fight: finish the shopping first.
        if (Game::Instance && Game::Instance->GameState() == E_GameState::Shop) {
            Shop(controls);
            return;
        }
        Fight fight = CurrentFight();
        if (!fight.hero) {
            Walk(controls, Vec3{0});
            // She died or the level starts again: the route goes on from where she stands, and
            // what was used is back as it was.
            pickUpRoute_ = true;
            usedAt_.assign(route_.size(), NeverUsed);
            next_ = 0;
            lastHeroPos_.reset();
            return;
        }
        const Vec3 heroPos = fight.hero->Position();
        // Carried off (a teleport): the way on is picked up again from where she stands.
        if (lastHeroPos_ && Length(Flat(heroPos - *lastHeroPos_)) > CarriedOff) pickUpRoute_ = true;
        lastHeroPos_ = heroPos;

        if (now < steerUntil_) return;  // Keep holding the roll's way out.

        Vec3 away{0};
        if (!hammer_ && Threatened(fight, heroPos, away) && now >= nextRoll_) {
            Walk(controls, away);
            controls.Tap(KeyCode::Space);
            nextRoll_ = now + RollCooldown;
            steerUntil_ = now + RollSteerSeconds;
            comboStep_ = 0;
            return;
        }

        Agent* target = Nearest(fight, heroPos);
        if (target) shopHere_ = false;  // the level's fights have begun
        if (!target) {
            comboStep_ = 0;
            chasing_ = false;
            if (Shop(controls)) return;
            FollowRoute(controls, heroPos, now);
            return;
        }
        Vec3 toTarget = Flat(target->Position() - heroPos);
        if (Length(toTarget) > StrikeReach) {
            comboStep_ = 0;
            if (!chasing_ || Length(Flat(heroPos - chaseFrom_)) > StuckProgress) {
                chasing_ = true;
                chaseFrom_ = heroPos;
                chaseSince_ = now;
            } else if (now - chaseSince_ > StuckSeconds && now >= nextRoll_) {
                // Held fast on the way to the enemy (a prop, a corner): out to one side, the
                // other side the next time, then back.
                Vec3 way{-toTarget.z, 0, toTarget.x};
                if (chaseTries_ % 3 == 1) way = -way;
                if (chaseTries_ % 3 == 2) way = -toTarget;
                ++chaseTries_;
                Walk(controls, way);
                if (!hammer_) controls.Tap(KeyCode::Space);
                nextRoll_ = now + RollCooldown;
                steerUntil_ = now + (hammer_ ? SideStepSeconds : RollSteerSeconds);
                chaseSince_ = now;
                return;
            }
            Walk(controls, toTarget);
            return;
        }
        chasing_ = false;
        // In reach: stand (attacks turn the hero to the target themselves) and swing in rhythm.
        Walk(controls, Vec3{0});
        if (now >= nextTap_) {
            controls.Tap(hammer_ ? KeyCode::J : ComboKeys[comboStep_]);
            comboStep_ = (comboStep_ + 1) % static_cast<int>(ComboKeys.size());
            nextTap_ =
                now + (comboStep_ == 0 ? ComboTapSeconds + ComboRestSeconds : ComboTapSeconds);
        }
    }

    void End() override {
        const Fight fight = CurrentFight();
        leftAt_ = fight.hero ? std::optional<Vec3>(fight.hero->Position()) : std::nullopt;
    }

private:
    /// The timers of a turn or a level that has just begun.
    void RestartTimers() {
        comboStep_ = 0;
        nextTap_ = 0;
        nextRoll_ = 0;
        steerUntil_ = -1;
        useUntil_ = -1;
        nextPress_ = 0;
    }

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
            if (point.use && now - usedAt_[next_] > ReuseSeconds) {
                controls.Tap(KeyCode::J);
                useUntil_ = now + UseSeconds;
                usedAt_[next_] = now;
            }
            ++next_;
            progressAt_ = now;
            bestDistance_ = std::numeric_limits<float>::max();
            return;
        }
        if (distance < bestDistance_ - StuckProgress) {
            bestDistance_ = distance;
            progressAt_ = now;
            stuckTries_ = 0;
        } else if (now - progressAt_ > StuckSeconds && now >= nextRoll_) {
            // Something stands in the way: towards the point, then to either side of it; and
            // when none of that helps, back along the route, where something may have been
            // left undone (a lever that was not ready when she passed).
            if (stuckTries_ == MaxStuckTries) {
                next_ -= std::min<size_t>(next_, 2);
                stuckTries_ = 0;
                progressAt_ = now;
                bestDistance_ = std::numeric_limits<float>::max();
                return;
            }
            Vec3 way = toPoint;
            if (stuckTries_ % 3 == 1) way = Vec3{-toPoint.z, 0, toPoint.x};
            if (stuckTries_ % 3 == 2) way = Vec3{toPoint.z, 0, -toPoint.x};
            ++stuckTries_;
            Walk(controls, way);
            if (!hammer_) controls.Tap(KeyCode::Space);  // the careless player only walks
            nextRoll_ = now + RollCooldown;
            steerUntil_ = now + (hammer_ ? SideStepSeconds : RollSteerSeconds);
            progressAt_ = now;
            return;
        }
        Walk(controls, toPoint);
    }

    /// As a story's level begins, before its first fight, while there is money for an upgrade:
    /// opens the shop with the HUD's button, buys the most wanted affordable row through its
    /// confirm panel and closes the shop when nothing more can be bought. True while it is busy
    /// there. Only a story carries earned money from level to level; a scene started on its own
    /// holds a new game record's money, which nobody earned.
    bool Shop(Controls& controls) {
        Game* game = Game::Instance;
        if (hammer_ || !shopHere_ || !widgets_ || !game ||
            game->GameType() != E_GameType::SinglePlayer)
            return false;
        const float real = engine::Time::RealNow();
        const std::vector<engine::WidgetSystem::ButtonInfo> buttons = widgets_->VisibleButtons();
        auto find = [&](std::string_view handler) -> const engine::WidgetSystem::ButtonInfo* {
            for (const engine::WidgetSystem::ButtonInfo& b : buttons)
                if (b.enabled && b.handler == handler) return &b;
            return nullptr;
        };
        const engine::WidgetSystem::ButtonInfo* close = find(CloseShopHandler);
        // Left with nothing on show to buy: not again until the money changes.
        if (!close && (!Affordable(*game) || game->Money() == leftShopWith_)) return false;
        Walk(controls, Vec3{0});
        if (real < nextShopPress_) return true;
        const engine::WidgetSystem::ButtonInfo* press = find(ConfirmHandler);
        if (!press && close) {
            for (int wish : ShopWishes(*game)) {
                for (const engine::WidgetSystem::ButtonInfo& b : buttons) {
                    if (!b.enabled || b.handler != RowBuyHandler || !b.object) continue;
                    const NewShopItem* row = RowOf(*b.object);
                    if (row && row->index == wish) press = &b;
                }
                if (press) break;
            }
            if (!press) {
                press = close;
                leftShopWith_ = game->Money();
            }
        }
        if (close) {
            openPresses_ = 0;
        } else if (!press) {
            // A press that something in front of the button takes opens nothing: a few tries.
            press = find(OpenShopHandler);
            if (press && ++openPresses_ > MaxOpenPresses) {
                openPresses_ = 0;
                leftShopWith_ = game->Money();
                return false;
            }
        }
        if (!press) return false;
        controls.PointerDown(press->center);
        controls.PointerUp(press->center);
        nextShopPress_ = real + ShopPressSeconds;
        return true;
    }

    /// The shop row a buy button sits in.
    static const NewShopItem* RowOf(const engine::Object& button) {
        for (const engine::Transform* t = &button.GetTransform(); t; t = t->Parent())
            if (const NewShopItem* row = t->GetObject().Get<NewShopItem>()) return row;
        return nullptr;
    }

    /// Whether the money buys any upgrade now.
    static bool Affordable(const Game& game) {
        if (game.CouldBuySwordLevel() || game.CouldBuyHealthLevel()) return true;
        for (int i = 0; i < 6; ++i)
            if (game.CouldBuyComboLevel(i)) return true;
        return false;
    }

    /// The route resumes at its point nearest the hero (the first of equals), unless that is the
    /// point she reached last: then she goes on to the one after it rather than back.
    void PickUpRoute(const Vec3& heroPos) {
        const size_t reached = next_ > 0 && next_ <= route_.size() ? next_ - 1 : route_.size();
        size_t nearest = route_.size();
        float best = std::numeric_limits<float>::max();
        for (size_t i = 0; i < route_.size(); ++i) {
            const float d = Length(Flat(route_[i].at - heroPos));
            if (d < best) {
                best = d;
                nearest = i;
            }
        }
        if (nearest != reached) next_ = nearest;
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
                const E_MotionType motion = enemy->BlackBoard.MotionType;
                if (motion != E_MotionType::Attack && motion != E_MotionType::Roll) continue;
                Vec3 fromEnemy = Flat(heroPos - enemy->Position());
                float d = Length(fromEnemy);
                // Only a blow or a charge aimed this way: the enemy faces the hero.
                const float reach = motion == E_MotionType::Roll ? ChargeDanger : DangerReach;
                if (d > reach || d < 1e-3f) continue;
                if (Dot(Flat(enemy->Forward()), fromEnemy) < 0.5f * d) continue;
                if (motion == E_MotionType::Roll) {
                    // Out of a charge's line, not along it.
                    const Vec3 line = Flat(enemy->Forward());
                    away = Vec3{-line.z, 0, line.x};
                    if (Dot(away, fromEnemy) < 0) away = -away;
                } else {
                    away = fromEnemy;
                }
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
    bool hammer_ = false;
    std::string routeScene_;
    std::vector<Waypoint> route_;
    size_t next_ = 0;            ///< the route point walked to
    bool pickUpRoute_ = true;    ///< from the point nearest her, at each turn and after a death
    std::vector<float> usedAt_;  ///< when each route point was last used (level time)
    float bestDistance_ = std::numeric_limits<float>::max();
    float progressAt_ = 0;
    float useUntil_ = -1;
    float nextPress_ = 0;
    float nextShopPress_ = 0;
    bool shopHere_ = false;  ///< the level has just begun: the shop may be visited
    int openPresses_ = 0;    ///< presses of the shop button that have not opened it yet
    int leftShopWith_ = -1;  ///< the money when the shop was last left with nothing to buy
    int stuckTries_ = 0;     ///< ways tried in turn to get free of what blocks the way
    int comboStep_ = 0;
    float nextTap_ = 0;
    float nextRoll_ = 0;
    float steerUntil_ = -1;
    bool chasing_ = false;  ///< walking to an enemy out of reach
    Vec3 chaseFrom_{0};     ///< where she last made headway towards it, and when
    float chaseSince_ = 0;
    int chaseTries_ = 0;  ///< ways tried in turn to get free on the way to an enemy
    float lastNow_ = 0;
    std::optional<Vec3> leftAt_;       ///< where the last turn left her, if she was on her feet
    std::optional<Vec3> lastHeroPos_;  ///< where she stood in the frame before
};

}  // namespace

std::unique_ptr<Autoplayer> MakeAutoplayer(std::filesystem::path routes,
                                           const engine::WidgetSystem* widgets,
                                           AutoplayerStyle style) {
    return std::make_unique<FightingAutoplayer>(std::move(routes), widgets, style);
}

}  // namespace playtest
