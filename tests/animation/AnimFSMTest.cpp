#include "AnimFixture.h"

#include "animation/sets/AnimSetEnemySwordsMan.h"
#include "animation/sets/AnimSetPlayer.h"
#include "animation/states/AnimStateIdle.h"
#include "animation/states/AnimStateRotate.h"
#include "characters/AnimAttackData.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace animtest;
using T = AgentActionFactory::E_Type;

namespace {

// --- routing -------------------------------------------------------------------------------

struct KindRoutes {
    E_AnimFSMTypes Kind;
    std::map<T, int> Routes;  ///< Every other action class selects nothing.
};

const KindRoutes AllKinds[] = {
    {E_AnimFSMTypes::Player,
     {{T::E_GOTO, 1},
      {T::E_MOVE, 2},
      {T::E_ATTACK, 3},
      {T::E_ROLL, 4},
      {T::E_WEAPON_SHOW, 0},
      {T::E_USE_LEVER, 5},
      {T::Teleport, 6},
      {T::E_INJURY, 7},
      {T::E_DEATH, 8}}},
    {E_AnimFSMTypes::Archer,
     {{T::E_GOTO, 1},
      {T::E_COMBAT_MOVE, 2},
      {T::Rotate, 3},
      {T::E_ATTACK, 4},
      {T::E_WEAPON_SHOW, 0},
      {T::E_PLAY_ANIM, 5},
      {T::E_PLAY_IDLE_ANIM, 5},
      {T::E_INJURY, 6},
      {T::E_KNOCKDOWN, 7},
      {T::E_DEATH, 8}}},
    {E_AnimFSMTypes::Peasant,
     {{T::E_GOTO, 1},
      {T::E_COMBAT_MOVE, 2},
      {T::Rotate, 3},
      {T::E_ATTACK, 4},
      {T::E_WEAPON_SHOW, 0},
      {T::E_PLAY_ANIM, 5},
      {T::E_PLAY_IDLE_ANIM, 5},
      {T::E_INJURY, 6},
      {T::E_KNOCKDOWN, 7},
      {T::E_DEATH, 8}}},
    {E_AnimFSMTypes::Swordsman,
     {{T::E_GOTO, 1},
      {T::E_COMBAT_MOVE, 2},
      {T::Rotate, 3},
      {T::E_ATTACK, 4},
      {T::E_WEAPON_SHOW, 0},
      {T::E_PLAY_ANIM, 5},
      {T::E_PLAY_IDLE_ANIM, 5},
      {T::E_INJURY, 6},
      {T::E_KNOCKDOWN, 7},
      {T::E_DEATH, 8},
      {T::E_BLOCK, 9}}},
    {E_AnimFSMTypes::DoubleSwordsman,
     {{T::E_GOTO, 1},
      {T::E_COMBAT_MOVE, 2},
      {T::Rotate, 3},
      {T::E_ATTACK, 4},
      {T::E_WEAPON_SHOW, 0},
      {T::E_PLAY_ANIM, 5},
      {T::E_PLAY_IDLE_ANIM, 5},
      {T::E_INJURY, 6},
      {T::E_KNOCKDOWN, 8},
      {T::E_DEATH, 7},
      {T::E_ATTACK_WHIRL, 9}}},
    {E_AnimFSMTypes::Musketeer,
     {{T::E_GOTO, 1},
      {T::E_COMBAT_MOVE, 2},
      {T::Rotate, 3},
      {T::E_ATTACK, 4},
      {T::E_WEAPON_SHOW, 0},
      {T::E_PLAY_ANIM, 5},
      {T::E_PLAY_IDLE_ANIM, 5},
      {T::E_INJURY, 6},
      {T::E_KNOCKDOWN, 8},
      {T::E_DEATH, 7},
      {T::E_ATTACK_WHIRL, 9}}},
    {E_AnimFSMTypes::MiniBoss01,
     {{T::E_GOTO, 1},
      {T::E_COMBAT_MOVE, 2},
      {T::Rotate, 3},
      {T::E_ATTACK, 4},
      {T::E_ATTACK_ROLL, 5},
      {T::E_WEAPON_SHOW, 0},
      {T::E_PLAY_ANIM, 6},
      {T::E_PLAY_IDLE_ANIM, 6},
      {T::E_INJURY, 7},
      {T::E_BLOCK, 8},
      {T::E_DEATH, 9}}},
    {E_AnimFSMTypes::Boss02,
     {{T::E_GOTO, 1},
      {T::E_COMBAT_MOVE, 2},
      {T::Rotate, 3},
      {T::E_ATTACK, 4},
      {T::E_WEAPON_SHOW, 0},
      {T::E_PLAY_ANIM, 5},
      {T::E_PLAY_IDLE_ANIM, 5},
      {T::E_INJURY, 6},
      {T::E_BLOCK, 7},
      {T::E_DEATH, 8}}},
    {E_AnimFSMTypes::BossOrochi,
     {{T::E_GOTO, 1},
      {T::E_COMBAT_MOVE, 2},
      {T::Rotate, 3},
      {T::E_ATTACK, 4},
      {T::E_WEAPON_SHOW, 0},
      {T::E_PLAY_ANIM, 5},
      {T::E_PLAY_IDLE_ANIM, 5},
      {T::E_INJURY, 6},
      {T::E_BLOCK, 7},
      {T::E_DEATH, 8}}},
};

// The classes that can be made (the jump attack has none).
const T AllTypes[] = {
    T::E_IDLE,           T::E_MOVE,        T::E_GOTO,         T::E_COMBAT_MOVE,
    T::E_ATTACK,         T::E_ATTACK_ROLL, T::E_ATTACK_WHIRL, T::E_INJURY,
    T::E_DAMAGE_BLOCKED, T::E_BLOCK,       T::E_ROLL,         T::E_INCOMMING_ATTACK,
    T::E_WEAPON_SHOW,    T::Rotate,        T::E_USE_LEVER,    T::E_PLAY_ANIM,
    T::E_PLAY_IDLE_ANIM, T::E_DEATH,       T::E_KNOCKDOWN,    T::Teleport};

class Routing : public AnimFixture, public ::testing::WithParamInterface<KindRoutes> {};

}  // namespace

// Each action class, handed to a fresh idle fighter of each kind, lands in the roster entry of
// the kind's table; a class the kind does not route leaves the fighter idle and the action
// untouched (neither taken nor given a status).
TEST_P(Routing, EachActionClassSelectsItsRosterEntry) {
    const KindRoutes& kind = GetParam();
    float x = 0;
    for (T type : AllTypes) {
        SCOPED_TRACE(std::string(NameOf(type)));
        AnimComponent& f = GetParam().Kind == E_AnimFSMTypes::Player
                               ? Fighter<AnimSetPlayer>(kind.Kind, {}, {x, 0, 0})
                               : Fighter<AnimSetEnemySwordsMan>(kind.Kind, {}, {x, 0, 0});
        x += 3;
        AnimState* idle = Current(f);
        ASSERT_EQ(idle, StateAt(f, 0));
        AgentAction* action = Make<AgentAction>(type);
        ASSERT_NE(action, nullptr);
        f.HandleAction(action);
        auto it = kind.Routes.find(type);
        if (it == kind.Routes.end()) {
            EXPECT_EQ(Current(f), idle);
            EXPECT_TRUE(action->IsActive());
            EXPECT_FALSE(action->IsTaken());
        } else {
            EXPECT_EQ(Current(f), StateAt(f, it->second));
            EXPECT_TRUE(action->IsTaken());
        }
        f.GetObject().SetActive(false);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, Routing, ::testing::ValuesIn(AllKinds),
                         [](const auto& info) { return std::string(NameOf(info.param.Kind)); });

namespace {
using RoutingPlain = AnimFixture;
}

// Posted through the blackboard, an action no state takes on is failed there at once, and the
// fighter carries on as it was.
TEST_F(RoutingPlain, UnroutedActionPostedOnTheBlackboardFailsAndChangesNothing) {
    struct Case {
        E_AnimFSMTypes Kind;
        T Type;
    };
    float x = 0;
    for (Case c :
         {Case{E_AnimFSMTypes::Player, T::E_KNOCKDOWN}, Case{E_AnimFSMTypes::Peasant, T::E_BLOCK},
          Case{E_AnimFSMTypes::Swordsman, T::E_IDLE}}) {
        AnimComponent& f = c.Kind == E_AnimFSMTypes::Player
                               ? Fighter<AnimSetPlayer>(c.Kind, {}, {0, 0, 0}, "hero")
                               : Fighter<AnimSetEnemySwordsMan>(c.Kind, {}, {x += 5, 0, 0});
        AgentAction* action = Make<AgentAction>(c.Type);
        Post(f, action);
        EXPECT_EQ(Current(f), StateAt(f, 0));
        EXPECT_TRUE(action->IsFailed());
    }
}

TEST_F(RoutingPlain, UnknownKindHasNoMachineAndLogs) {
    AnimComponent& f = Fighter<AnimSetEnemySwordsMan>(static_cast<E_AnimFSMTypes>(42));
    EXPECT_EQ(f.FSM, nullptr);
    ASSERT_FALSE(logErrors.empty());
    EXPECT_EQ(logErrors.back(), "Fighter unkown type of FSM");
    AgentAction* action = Make<AgentAction>(T::E_GOTO);
    f.HandleAction(action);  // goes nowhere
    Frames(1);
}

// --- switching -----------------------------------------------------------------------------

namespace {

/// A state that writes down every call it gets.
class Recorder : public AnimState {
public:
    Recorder(AnimComponent& f, std::string name, std::vector<std::string>& log)
        : AnimState(f.Animation, f.Owner), Name(std::move(name)), Log(log) {}
    void OnActivate(AgentAction* a) override {
        Log.push_back(Name + ".OnActivate");
        AnimState::OnActivate(a);
    }
    void Initialize(AgentAction* a) override {
        Log.push_back(Name + ".Initialize");
        Got = a;
        if (ReleaseAtOnce) Release();
    }
    void OnDeactivate() override { Log.push_back(Name + ".OnDeactivate"); }
    void Release() override {
        Log.push_back(Name + ".Release");
        AnimState::Release();
    }
    void Update() override { Log.push_back(Name + ".Update"); }

    std::string Name;
    std::vector<std::string>& Log;
    AgentAction* Got = nullptr;
    bool ReleaseAtOnce = false;
};

class Switching : public AnimFixture {
protected:
    /// A swordsman whose idle (0) and go-to (1) entries are recorders.
    AnimComponent& Rigged() {
        AnimComponent& f = Fighter<AnimSetEnemySwordsMan>(E_AnimFSMTypes::Swordsman);
        f.FSM->AnimStates[0] = std::make_unique<Recorder>(f, "idle", log);
        f.FSM->AnimStates[1] = std::make_unique<Recorder>(f, "goto", log);
        f.FSM->Initialize();
        log.clear();
        return f;
    }
    Recorder& Rec(AnimComponent& f, int i) { return static_cast<Recorder&>(*StateAt(f, i)); }
    std::vector<std::string> log;
};

}  // namespace

TEST_F(Switching, OldStateReleasesAndDeactivatesBeforeTheNewOneStarts) {
    AnimComponent& f = Rigged();
    AgentAction* action = Make<AgentAction>(T::E_GOTO);
    f.HandleAction(action);
    EXPECT_EQ(log, (std::vector<std::string>{"idle.Release", "idle.OnDeactivate", "goto.OnActivate",
                                             "goto.Initialize"}));
    EXPECT_EQ(Rec(f, 1).Got, action);
    EXPECT_EQ(f.FSM->NextAnimState, nullptr);

    // Finishing by itself: back to idle at the start of the next step, whose Update then runs.
    Rec(f, 1).Release();
    log.clear();
    f.FSM->UpdateAnimStates();
    EXPECT_EQ(log, (std::vector<std::string>{"goto.OnDeactivate", "idle.OnActivate",
                                             "idle.Initialize", "idle.Update"}));
    EXPECT_EQ(Rec(f, 0).Got, nullptr);
}

TEST_F(Switching, StateReleasedInItsInitializeNeverUpdates) {
    AnimComponent& f = Rigged();
    Rec(f, 1).ReleaseAtOnce = true;
    f.HandleAction(Make<AgentAction>(T::E_GOTO));
    log.clear();
    f.FSM->UpdateAnimStates();
    EXPECT_EQ(Current(f), StateAt(f, 0));
    for (const std::string& entry : log) EXPECT_NE(entry, "goto.Update");
}

// A real case of the same: a turn of no angle ends before its first frame, and its command
// completes once the machine has fallen back to idle.
TEST_F(Switching, ZeroAngleTurnFallsBackToIdleAndSucceeds) {
    AnimComponent& f = Fighter<AnimSetEnemySwordsMan>(E_AnimFSMTypes::Swordsman,
                                                      {{"rotationLeft"}, {"rotationRight"}});
    auto* rotate = Make<AgentActionRotate>(T::Rotate);
    rotate->Direction = {0, 0, 1};
    Post(f, rotate);
    EXPECT_EQ(Current(f), StateAt(f, 3));
    EXPECT_TRUE(Current(f)->IsFinished());
    EXPECT_TRUE(rotate->IsActive());
    Frames(1);
    EXPECT_EQ(Current(f), StateAt(f, 0));
    EXPECT_TRUE(rotate->IsSuccess());
}

// --- life cycle and commands ---------------------------------------------------------------

namespace {
using Lifecycle = AnimFixture;
}

TEST_F(Lifecycle, DeactivateThenActivateStartsAgainInIdleWithClipsStopped) {
    AnimComponent& f = Fighter<AnimSetEnemySwordsMan>(E_AnimFSMTypes::Swordsman,
                                                      {{"idle"}, {"walk"}, {"attackA"}});
    auto* go = Make<AgentActionGoTo>(T::E_GOTO);
    go->FinalPosition = {0, 0, 20};
    Post(f, go);
    Frames(5);
    AnimState* walking = Current(f);
    ASSERT_EQ(walking, StateAt(f, 1));
    f.Animation->Play("attackA");

    f.GetObject().SendMessage("Deactivate");
    EXPECT_TRUE(walking->IsFinished());
    EXPECT_EQ(Current(f), walking);  // the reset does not switch

    f.GetObject().SendMessage("Activate");
    EXPECT_EQ(Current(f), StateAt(f, 0));
    EXPECT_FALSE(Current(f)->IsFinished());
    EXPECT_FALSE(f.Animation->IsPlaying("attackA"));
    EXPECT_EQ(f.Animation->State("attackA")->Time, 0);
}

// A draw command being played by the idle state is given up when it is replaced, and a command
// still held when the fighter goes back to its pool does not survive into its next life.
TEST_F(Lifecycle, WeaponCommandsNeverOutliveTheirUse) {
    AnimComponent& f = Fighter<AnimSetEnemySwordsMan>(
        E_AnimFSMTypes::Swordsman, {{"idle"}, {"showSword", 2}, {"hideSword", 2}});
    auto* first = Make<AgentActionWeaponShow>(T::E_WEAPON_SHOW);
    first->Show = true;
    Post(f, first);
    EXPECT_TRUE(first->IsTaken());
    auto* second = Make<AgentActionWeaponShow>(T::E_WEAPON_SHOW);
    second->Show = false;
    Post(f, second);
    EXPECT_TRUE(first->IsFailed());
    EXPECT_TRUE(second->IsActive());

    // Straight back to idle in the same life keeps the command going...
    auto& idle = static_cast<AnimStateIdle&>(*StateAt(f, 0));
    EXPECT_TRUE(idle.WeaponAction);
    // ...but a reset gives it up, and the next life starts on the idle clip.
    f.FSM->Reset();
    EXPECT_TRUE(second->IsFailed());
    f.FSM->Initialize();
    Frames(1);
    EXPECT_FALSE(idle.WeaponAction);
    EXPECT_TRUE(f.Animation->IsPlaying("idle"));
}

// A command the running state cannot finish by itself (a state it left unfinished) is failed
// when the machine lets go of that state.
TEST_F(Lifecycle, ActionLeftUnfinishedByALeavingStateFails) {
    AnimComponent& f = Fighter<AnimSetEnemySwordsMan>(E_AnimFSMTypes::Swordsman);
    std::vector<std::string> log;
    f.FSM->AnimStates[1] = std::make_unique<Recorder>(f, "goto", log);
    AgentAction* go = Make<AgentAction>(T::E_GOTO);
    Post(f, go);
    ASSERT_TRUE(go->IsTaken());
    auto* rotate = Make<AgentActionRotate>(T::Rotate);
    rotate->Direction = {1, 0, 0};
    Post(f, rotate);
    EXPECT_TRUE(go->IsFailed());
    EXPECT_TRUE(rotate->IsActive());
}

// --- sword trail ---------------------------------------------------------------------------

namespace {
using Trail = AnimFixture;
}

// The trail is laid at the owner's feet (15 cm up, turned by its yaw only), shown, held for its
// delay and faded out at its speed, then hidden.
TEST_F(Trail, ShowsAtTheOwnerHoldsThenFadesOut) {
    AnimComponent& f = Fighter<AnimSetEnemySwordsMan>(E_AnimFSMTypes::Swordsman, {}, {3, 0, 2});
    f.GetTransform().SetRotation(engine::math::Euler(0, 90, 0));
    engine::Object& parent = W().CreateObject("trailParent");
    engine::Object& trail = W().CreateObject("trail", &parent.GetTransform());
    trail.SetActive(false);
    AnimAttackData data("attackX", &trail, 0, 0, 0, 0, 0, 0, E_CriticalHitType::None, false);
    ASSERT_EQ(data.Parent, &parent.GetTransform());

    AnimState* state = StateAt(f, 0);
    f.Owner->StartRoutine(state->ShowTrail(&data, 5, 0.2f, 0));
    EXPECT_TRUE(trail.ActiveSelf());
    const engine::Vec3 at = parent.GetTransform().Position();
    EXPECT_NEAR(engine::math::Distance(at, {3, 0.15f, 2}), 0, 1e-3f);
    EXPECT_NEAR(engine::math::EulerAngles(parent.GetTransform().Rotation()).y, 90, 0.1f);

    Frames(18);  // 0.3 s: held 0.2 s, fading since
    EXPECT_TRUE(trail.ActiveSelf());
    Frames(12);  // 0.5 s: faded out after 0.2 s more
    EXPECT_FALSE(trail.ActiveSelf());
}

// With a dust child due after the trail's own delay, the dust shows at its time and the trail
// starts fading right after.
TEST_F(Trail, LateDustShowsAtItsTimeAndTheTrailFadesRightAfter) {
    AnimComponent& f = Fighter<AnimSetEnemySwordsMan>(E_AnimFSMTypes::Swordsman);
    engine::Object& parent = W().CreateObject("trailParent");
    engine::Object& trail = W().CreateObject("trail", &parent.GetTransform());
    engine::Object& dust = W().CreateObject("dust", &trail.GetTransform());
    AnimAttackData data("attackX", &trail, 0, 0, 0, 0, 0, 0, E_CriticalHitType::None, false);
    ASSERT_EQ(data.Dust, &dust);

    f.Owner->StartRoutine(StateAt(f, 0)->ShowTrail(&data, 5, 0.1f, 0.3f));
    EXPECT_TRUE(trail.ActiveSelf());
    EXPECT_FALSE(dust.ActiveSelf());
    Frames(12);  // 0.2 s
    EXPECT_FALSE(dust.ActiveSelf());
    Frames(8);  // 0.33 s
    EXPECT_TRUE(dust.ActiveSelf());
    Frames(12);  // 0.53 s: the trail has faded for 0.2 s since the dust came
    EXPECT_FALSE(trail.ActiveSelf());
}
