// The pools of agent actions and hero orders, and the attack records they carry.

#include "characters/AgentAction.h"
#include "characters/AgentOrderFactory.h"
#include "characters/AnimAttackData.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Kind = AgentActionFactory::E_Type;

// True while the factory still lists this object as handed out. It compares addresses, so a
// recycled action counts as the same one.
bool InUse(AgentAction* a) {
    auto& list = AgentActionFactory::m_ActionsInAction;
    return std::find(list.begin(), list.end(), a) != list.end();
}
bool InUse(AgentOrder* o) {
    auto& list = AgentOrderFactory::m_InAction;
    return std::find(list.begin(), list.end(), o) != list.end();
}
// The kind's enum value is the index into the array of free queues, so enum order and array order
// must stay in step.
uint32_t FreeCount(Kind kind) {
    return AgentActionFactory::m_UnusedActions[static_cast<int>(kind)].Count();
}

/// Collects log lines while it lives.
struct LogCapture {
    // The sink captures the address of this object, so the capture has to stay where it was built
    // until the destructor removes the sink. The text arrives as a view and is copied into a
    // string, which keeps it readable after the logging call ends.
    LogCapture() {
        id = engine::Log::AddSink(
            [this](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    }
    ~LogCapture() { engine::Log::RemoveSink(id); }
    // Matches a whole log line, not a part of one, so the expected text must be the complete
    // message.
    bool Has(std::string_view text) const {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }
    int id;
    std::vector<std::string> lines;
};

/// Takes every free action of a kind out of the pool for the test's duration, so the next
/// Create of that kind gives back exactly what the test returns.
class DrainedPool {
public:
    // Each Create takes one action off the free queue, which is what ends the loop. Declare the
    // pool before the test makes its own actions: the destructor then returns the held ones last.
    explicit DrainedPool(Kind kind) {
        while (FreeCount(kind) > 0) held_.push_back(AgentActionFactory::Create(kind));
    }
    ~DrainedPool() {
        for (AgentAction* a : held_) AgentActionFactory::Return(a);
    }

private:
    std::vector<AgentAction*> held_;
};

// Gives null when T is not the class the factory builds for the kind, so the pair must agree with
// the table in the first test below.
template <class T>
T* Make(Kind kind) {
    return dynamic_cast<T*>(AgentActionFactory::Create(kind));
}

}  // namespace

TEST(AgentActionFactory, CreatesEveryKindActiveAndInUse) {
    struct Row {
        Kind kind;
        // A lambda without captures converts to this plain pointer, which lets each row carry its
        // own dynamic_cast target.
        bool (*isClass)(AgentAction*);
    };
// A class cannot be stored as a table value, so the macro writes it into a lambda for each row.
#define ROW(K, C)                                                              \
    Row {                                                                      \
        Kind::K, [](AgentAction* a) { return dynamic_cast<C*>(a) != nullptr; } \
    }
    const Row rows[] = {
        ROW(E_IDLE, AgentActionIdle),
        ROW(E_MOVE, AgentActionMove),
        ROW(E_GOTO, AgentActionGoTo),
        ROW(E_COMBAT_MOVE, AgentActioCombatMove),
        ROW(E_ATTACK, AgentActionAttack),
        ROW(E_ATTACK_ROLL, AgentActionAttackRoll),
        ROW(E_ATTACK_WHIRL, AgentActionAttackWhirl),
        ROW(E_INJURY, AgentActionInjury),
        ROW(E_DAMAGE_BLOCKED, AgentActionDamageBlocked),
        ROW(E_BLOCK, AgentActionBlock),
        ROW(E_ROLL, AgentActionRoll),
        ROW(E_INCOMMING_ATTACK, AgentActionIncommingAttack),
        ROW(E_WEAPON_SHOW, AgentActionWeaponShow),
        ROW(Rotate, AgentActionRotate),
        ROW(E_USE_LEVER, AgentActionUseLever),
        ROW(E_PLAY_ANIM, AgentActionPlayAnim),
        ROW(E_PLAY_IDLE_ANIM, AgentActionPlayIdleAnim),
        ROW(E_DEATH, AgentActionDeath),
        ROW(E_KNOCKDOWN, AgentActionKnockdown),
        ROW(Teleport, AgentActionTeleport),
    };
#undef ROW
    // Every action goes back within its own pass, so the table leaves nothing in use for later
    // tests.
    for (const Row& row : rows) {
        SCOPED_TRACE(NameOf(row.kind));
        AgentAction* a = AgentActionFactory::Create(row.kind);
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(row.isClass(a));
        EXPECT_EQ(a->Type, row.kind);
        EXPECT_TRUE(a->IsActive());
        EXPECT_FALSE(a->IsTaken());
        EXPECT_TRUE(InUse(a));
        AgentActionFactory::Return(a);
        // Reading the action after Return works because the pool keeps the object alive and merely
        // marks it unused.
        EXPECT_TRUE(a->IsUnused());
        EXPECT_FALSE(InUse(a));
    }
}

TEST(AgentActionFactory, AttackJumpHasNoClassAndChangesNothing) {
    LogCapture log;
    // The lists are static and shared by all tests in the process, so the size is compared with
    // its earlier value rather than with zero.
    const size_t inUse = AgentActionFactory::m_ActionsInAction.size();
    EXPECT_EQ(AgentActionFactory::Create(Kind::E_ATTACK_JUMP), nullptr);
    EXPECT_EQ(AgentActionFactory::m_ActionsInAction.size(), inUse);
    EXPECT_TRUE(log.Has("no AgentAction to create"));
}

TEST(AgentActionFactory, ReuseAppliesTheKindsResetAndKeepsTheRest) {
    // With these six queues empty, the action returned later is the sole free one of its kind, so
    // the next Create must give back the same pointer. Otherwise an older free action could come
    // first and the pointer checks would fail.
    DrainedPool attacks(Kind::E_ATTACK), rolls(Kind::E_ROLL), injuries(Kind::E_INJURY),
        shows(Kind::E_WEAPON_SHOW), moves(Kind::E_COMBAT_MOVE), rotates(Kind::Rotate);
    // Serves here as a non-null value for Data, to show that reuse clears the pointer.
    AnimAttackData data("attackX", nullptr, 1, 0.3f, 1, 10, 90, 1, E_CriticalHitType::None, false);

    auto* attack = Make<AgentActionAttack>(Kind::E_ATTACK);
    attack->Data = &data;
    attack->AttackType = E_AttackType::O;
    attack->AttackDir = {1, 0, 0};
    attack->Hit = attack->AttackPhaseDone = true;
    attack->SetSuccess();
    auto* roll = Make<AgentActionRoll>(Kind::E_ROLL);
    roll->Direction = {0, 0, 1};
    roll->ToTarget = reinterpret_cast<Agent*>(attack);  // any non-null marker
    auto* injury = Make<AgentActionInjury>(Kind::E_INJURY);
    injury->DamageType = E_DamageType::Back;
    injury->Impuls = {0, 2, 0};
    auto* show = Make<AgentActionWeaponShow>(Kind::E_WEAPON_SHOW);
    // The pool is drained, so this action is newly built and true is its starting value. The check
    // after reuse shows that false survives, so whoever takes a recycled action has to set Show.
    EXPECT_TRUE(show->Show);
    show->Show = false;
    auto* move = Make<AgentActioCombatMove>(Kind::E_COMBAT_MOVE);
    // Pins the starting values before they are changed, so that the later checks prove a reset to
    // them.
    EXPECT_EQ(move->MoveType, E_MoveType::Forward);
    EXPECT_EQ(move->MotionType, E_MotionType::Walk);
    move->MoveType = E_MoveType::Backward;
    move->MotionType = E_MotionType::Run;
    move->DistanceToMove = 3;
    auto* rotate = Make<AgentActionRotate>(Kind::Rotate);
    rotate->RotationModifier = 5;
    rotate->Direction = {1, 0, 0};

    for (AgentAction* a :
         std::initializer_list<AgentAction*>{attack, roll, injury, show, move, rotate})
        AgentActionFactory::Return(a);

    // Reuse makes a finished attack active again and clears its flags, record and type, but
    // AttackDir keeps the old {1, 0, 0}. Code that takes an attack from the pool must set the
    // direction itself.
    EXPECT_EQ(Make<AgentActionAttack>(Kind::E_ATTACK), attack);
    EXPECT_TRUE(attack->IsActive());
    EXPECT_FALSE(attack->Hit);
    EXPECT_FALSE(attack->AttackPhaseDone);
    EXPECT_EQ(attack->Data, nullptr);
    EXPECT_EQ(attack->AttackType, E_AttackType::None);
    EXPECT_EQ(attack->AttackDir, engine::Vec3(1, 0, 0));

    // The target is dropped on reuse while the old direction stays.
    EXPECT_EQ(Make<AgentActionRoll>(Kind::E_ROLL), roll);
    EXPECT_EQ(roll->ToTarget, nullptr);
    EXPECT_EQ(roll->Direction, engine::Vec3(0, 0, 1));

    // Neither of these fields is reset, so a recycled injury shows the previous blow until both
    // are written.
    EXPECT_EQ(Make<AgentActionInjury>(Kind::E_INJURY), injury);
    EXPECT_EQ(injury->DamageType, E_DamageType::Back);
    EXPECT_EQ(injury->Impuls, engine::Vec3(0, 2, 0));

    EXPECT_EQ(Make<AgentActionWeaponShow>(Kind::E_WEAPON_SHOW), show);
    EXPECT_FALSE(show->Show);

    // All three fields go back to their defaults here, unlike the injury above.
    EXPECT_EQ(Make<AgentActioCombatMove>(Kind::E_COMBAT_MOVE), move);
    EXPECT_EQ(move->MoveType, E_MoveType::Forward);
    EXPECT_EQ(move->MotionType, E_MotionType::Walk);
    EXPECT_EQ(move->DistanceToMove, 0);

    // The modifier resets to 1, not 0, while the direction becomes the zero vector and has to be
    // filled in before it means anything.
    EXPECT_EQ(Make<AgentActionRotate>(Kind::Rotate), rotate);
    EXPECT_EQ(rotate->RotationModifier, 1);
    EXPECT_EQ(rotate->Direction, engine::Vec3(0));

    for (AgentAction* a :
         std::initializer_list<AgentAction*>{attack, roll, injury, show, move, rotate})
        AgentActionFactory::Return(a);
}

TEST(AgentActionFactory, FreeActionsComeBackFirstReturnedFirst) {
    DrainedPool drained(Kind::E_BLOCK);
    AgentAction* first = AgentActionFactory::Create(Kind::E_BLOCK);
    AgentAction* second = AgentActionFactory::Create(Kind::E_BLOCK);
    // Returned in the opposite order to their creation, so the test can tell a queue from a stack:
    // a queue gives second and then first, a stack would give first and then second.
    AgentActionFactory::Return(second);
    AgentActionFactory::Return(first);
    EXPECT_EQ(AgentActionFactory::Create(Kind::E_BLOCK), second);
    EXPECT_EQ(AgentActionFactory::Create(Kind::E_BLOCK), first);
    AgentActionFactory::Return(first);
    AgentActionFactory::Return(second);
}

TEST(AgentActionFactory, ASecondReturnIsRefusedSoNoActionIsHandedOutTwice) {
    DrainedPool drained(Kind::E_DEATH);
    LogCapture log;
    AgentAction* a = AgentActionFactory::Create(Kind::E_DEATH);
    AgentActionFactory::Return(a);
    AgentActionFactory::Return(a);
    // The drained queue holds 0, the first Return makes it 1 and the refused one leaves it at 1.
    // Had both been accepted, the count would be 2 and the two Creates below would give the same
    // pointer.
    EXPECT_EQ(FreeCount(Kind::E_DEATH), 1u);
    EXPECT_TRUE(log.Has("AgentActionFactory: E_DEATH returned but not in use"));
    AgentAction* x = AgentActionFactory::Create(Kind::E_DEATH);
    // The queue is empty by now, so this call has to build a new action.
    AgentAction* y = AgentActionFactory::Create(Kind::E_DEATH);
    EXPECT_NE(x, y);
    AgentActionFactory::Return(x);
    AgentActionFactory::Return(y);
}

TEST(AgentActionFactory, AHoldersLinkGoesEmptyOnceTheActionIsBackInThePool) {
    DrainedPool drained(Kind::E_MOVE);
    auto* move = Make<AgentActionMove>(Kind::E_MOVE);
    // The link follows one handing-out of the action, not its address. After the return and the
    // new Create the pointer is the same, yet the old link stays empty while a link made
    // afterwards works.
    AgentActionRef<AgentActionMove> old(move);
    EXPECT_EQ(old.Get(), move);
    AgentActionFactory::Return(move);
    EXPECT_FALSE(old);
    // Handed out again to someone else: the old holder still sees nothing.
    auto* again = Make<AgentActionMove>(Kind::E_MOVE);
    // The rest proves something only if the same object came back, so a different pointer ends the
    // test here.
    ASSERT_EQ(again, move);
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_EQ(AgentActionRef<AgentActionMove>(again).Get(), again);
    AgentActionFactory::Return(again);
}

TEST(AgentActionFactory, ReportListsTheActionsInUse) {
    // Must be in use before Report runs, since the report names the actions currently handed out.
    AgentAction* a = AgentActionFactory::Create(Kind::E_KNOCKDOWN);
    LogCapture log;
    AgentActionFactory::Report();
    // The count is read at run time because other tests may have left actions in use.
    EXPECT_TRUE(log.Has("Action Factory m_ActionsInAction " +
                        std::to_string(AgentActionFactory::m_ActionsInAction.size())));
    EXPECT_TRUE(log.Has("E_KNOCKDOWN"));
    AgentActionFactory::Return(a);
}

TEST(AgentActionAttack, TextNamesTargetTypeAndStatus) {
    auto* a = Make<AgentActionAttack>(Kind::E_ATTACK);
    a->AttackType = E_AttackType::X;
    a->SetFailed();
    // The parts follow in order: a fixed word that differs from the class name, the target or "no
    // target", the attack type and the status.
    EXPECT_EQ(a->ToString(), "HumanActionAttack no target X E_FAILED");
    AgentActionFactory::Return(a);
}

TEST(AgentOrderFactory, ReusesReturnedOrdersWithTheirOldFieldsAndReports) {
    // Each Create takes one free order, so the loop ends with an empty queue. These orders are not
    // returned, which is why the count at the end of the test can be exactly 1.
    while (AgentOrderFactory::m_UnusedOrders.Count() > 0) {
        // Leave no older free order in front of ours.
        AgentOrderFactory::Create(AgentOrder::E_OrderType::E_NONE);
    }
    AgentOrder* order = AgentOrderFactory::Create(AgentOrder::E_OrderType::E_ATTACK);
    EXPECT_TRUE(InUse(order));
    order->Position = {1, 2, 3};
    order->AttackType = E_AttackType::O;
    AgentOrderFactory::Return(order);
    EXPECT_FALSE(InUse(order));

    // Create rewrites the type but leaves the position and attack type of the earlier attack
    // order. Code that issues an order must fill in every field its receiver will read.
    AgentOrder* again = AgentOrderFactory::Create(AgentOrder::E_OrderType::E_GOTO);
    EXPECT_EQ(again, order);
    EXPECT_EQ(again->Type, AgentOrder::E_OrderType::E_GOTO);
    EXPECT_EQ(again->Position, engine::Vec3(1, 2, 3));
    EXPECT_EQ(again->AttackType, E_AttackType::O);

    LogCapture log;
    AgentOrderFactory::Report();
    EXPECT_TRUE(
        log.Has("Order Factory in action " + std::to_string(AgentOrderFactory::m_InAction.size())));
    AgentOrderFactory::Return(again);
    AgentOrderFactory::Return(again);  // refused
    EXPECT_EQ(AgentOrderFactory::m_UnusedOrders.Count(), 1u);
}

TEST(AnimAttackData, ShortFormSlidesForSevenTenthsOfTheAttack) {
    LogCapture log;
    // The short form takes no slide times and no critical modifier, so the 0, 0.7 and 1 checked
    // below are values the constructor supplies.
    AnimAttackData data("attackX", nullptr, 2, 0.3f, 1, 15, 60, 0.5f, E_CriticalHitType::Vertical,
                        true);
    EXPECT_FLOAT_EQ(data.AttackMoveEndTime, 0.7f);
    EXPECT_EQ(data.AttackMoveStartTime, 0);
    EXPECT_EQ(data.CriticalModificator, 1);
    EXPECT_TRUE(data.FirstAttackInCombo);
    EXPECT_TRUE(data.HitAreaKnockdown);
    EXPECT_FALSE(data.BreakBlock);
    // Combo links start out null, so code that follows them must be ready for a missing next
    // attack.
    for (AnimAttackData* next : data.NextAttacks) EXPECT_EQ(next, nullptr);
    EXPECT_EQ(data.ToString(), "AnimAttackData: attackX");
    EXPECT_TRUE(log.lines.empty());  // no trail, nothing to complain about
}

TEST(AnimAttackData, ATrailWithoutRendererIsUsableAndReported) {
    engine::World world;
    // The record finds its parts through this hierarchy: Parent is the transform above the trail
    // and Dust is the object below it.
    engine::Object& hand = world.CreateObject("hand");
    engine::Object& trail = world.CreateObject("trail", &hand.GetTransform());
    engine::Object& dust = world.CreateObject("dust", &trail.GetTransform());
    // The capture must exist before the record is built, because the missing material is reported
    // from the constructor.
    LogCapture log;
    AnimAttackData data("attackO", &trail, 1, 0.2f, 0.1f, 0.5f, 0.8f, 20, 45, 1,
                        E_CriticalHitType::Horizontal, 2, false, true, true, true);
    EXPECT_EQ(data.Parent, &hand.GetTransform());
    EXPECT_EQ(data.Dust, &dust);
    EXPECT_EQ(data.Material, nullptr);
    EXPECT_TRUE(log.Has("Trail - no Material"));
    // The long form stores the slide times it is given without scaling, so exact comparison is
    // enough.
    EXPECT_EQ(data.AttackMoveStartTime, 0.1f);
    EXPECT_EQ(data.AttackMoveEndTime, 0.5f);
    EXPECT_EQ(data.CriticalModificator, 2);
    EXPECT_TRUE(data.BreakBlock && data.UseImpuls && data.SloMotion);
}
