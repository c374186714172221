/*
 * Checks three states that take over a fighter for a scripted moment: playing a named clip, using
 * a lever and teleporting. The lever and teleport scenes are made of real world objects, and the
 * tests watch the hero's transform, including its parent, beside the command's status. Much of the
 * checking is about timing, with waits that stop just before and just after the expected moment.
 * Interruptions are made by posting an injury in the middle of a use.
 */
#include "AnimStateCombatFixture.h"

#include "animation/states/AnimStatePlayAnim.h"
#include "animation/states/AnimStateTeleport.h"
#include "animation/states/AnimStateUseLever.h"
#include "world/InteractionGameObject.h"
#include "world/Teleport.h"

namespace animtest {
namespace {

using E_Type = AgentActionFactory::E_Type;
// The same number stands for different states in different machines: 5 is the clip state for the
// swordsman but the lever state for the hero.
constexpr int SwordsmanPlayAnim = 5;
constexpr int HeroUseLever = 5;
constexpr int HeroTeleport = 6;

class PlayAnim : public CombatStateFixture {
protected:
    PlayAnim() { Run(Frame); }

    AgentActionPlayAnim* Play(const std::string& clip) {
        return enemy.Post<AgentActionPlayAnim>(E_Type::E_PLAY_ANIM,
                                               [&](AgentActionPlayAnim& a) { a.AnimName = clip; });
    }
    AnimStatePlayAnim* State() const { return enemy.StateAt<AnimStatePlayAnim>(SwordsmanPlayAnim); }

    Fighter& enemy = Spawn("Enemy", E_AnimFSMTypes::Swordsman, {0, 0, 0});
};

TEST_F(PlayAnim, PlaysTheClipToNearItsEndAndRefusesAnotherMeanwhile) {
    AgentActionPlayAnim* play = Play("scripted");
    ASSERT_EQ(enemy.Current(), State());
    EXPECT_EQ(enemy.BB().MotionType, E_MotionType::AnimationDrive);
    EXPECT_TRUE(enemy.Clips->IsPlaying("scripted"));
    AgentActionPlayAnim* other = Play("taunt");
    EXPECT_TRUE(other->IsFailed());
    // The end comes at 0.9 x 2 = 1.8 s; this stops at 1.7 s and the next wait goes to 1.85 s.
    Run(1.7f);
    EXPECT_TRUE(play->IsActive());
    Run(0.15f);  // 0.9 of two seconds
    EXPECT_TRUE(play->IsSuccess());
    EXPECT_NE(enemy.Current(), State());
}

TEST_F(PlayAnim, ACommandWithoutAClipFailsAndTheFighterStaysIdle) {
    AgentActionPlayAnim* play = Play("");
    EXPECT_TRUE(play->IsFailed());
    Run(0.1f);
    EXPECT_EQ(enemy.Current(), enemy.StateAt<AnimState>(0));
}

TEST_F(PlayAnim, ATauntTurnsTowardTheOpponentOnlyWhenThereIsOne) {
    auto taunt = [&] {
        // Names no clip itself; the clip book supplies "taunt" through GetIdleActionAnim.
        return enemy.Post<AgentActionPlayIdleAnim>(E_Type::E_PLAY_IDLE_ANIM,
                                                   [](AgentActionPlayIdleAnim&) {});
    };
    taunt();
    // Set even though there is no opponent yet; without a target the fighter simply keeps its
    // facing.
    EXPECT_TRUE(State()->LookAtTarget);
    EXPECT_TRUE(enemy.Clips->IsPlaying("taunt"));
    Run(1);
    EXPECT_NEAR(engine::math::Angle(enemy.Forward(), {0, 0, 1}), 0, 0.1f);

    Fighter& opponent = Spawn("Opponent", E_AnimFSMTypes::Swordsman, {5, 0, 0});
    // The target has to be on the blackboard before the next taunt is posted.
    enemy.BB().DesiredTarget = opponent.Agent;
    taunt();  // a new taunt starts the state again
    Run(1.2f);
    EXPECT_NEAR(engine::math::Angle(enemy.Forward(), {1, 0, 0}), 0, 2);
}

/// A lever whose own animation lasts `Length` seconds; it counts its uses.
class TestLever : public InteractionGameObject {
public:
    // Entry is where the user is placed and what it is attached to during the use. The length that
    // DoInteraction returns tells the state how long the lever moves, and Uses shows whether it
    // was pulled at all.
    static constexpr std::string_view TypeName = "TestLever";
    engine::Transform* Entry = nullptr;
    float Length = 2;
    int Uses = 0;
    engine::Transform* GetEntryTransform() override { return Entry; }
    float DoInteraction(E_InteractionType) override {
        ++Uses;
        return Length;
    }
};

class UseLever : public CombatStateFixture {
protected:
    UseLever() {
        engine::Object& entry = world.CreateObject("Entry", &leverObject.GetTransform());
        // Off to the side and turned by 90 degrees from the hero's start, so both the step and the
        // turn can be seen.
        entry.GetTransform().SetPositionAndRotation({0.5f, 0, 0.5f},
                                                    engine::math::LookRotation({1, 0, 0}));
        lever.Entry = &entry.GetTransform();
        Run(Frame);
    }

    AgentActionUseLever* Use() {
        return hero.Post<AgentActionUseLever>(E_Type::E_USE_LEVER, [&](AgentActionUseLever& a) {
            a.InterObj = &lever;
            a.Interaction = E_InteractionType::On;
        });
    }

    // Declared before the lever, which is a component on it; the hero comes last.
    engine::Object& leverObject = world.CreateObject("Lever");
    TestLever& lever = leverObject.AddComponent<TestLever>();
    Fighter& hero = Spawn("Hero", E_AnimFSMTypes::Player, {0, 0, 0});
};

TEST_F(UseLever, StepsOntoTheEntryRidesWithTheLeverForItsLengthAndLetsGo) {
    AgentActionUseLever* use = Use();
    ASSERT_EQ(hero.Current(), hero.StateAt<AnimStateUseLever>(HeroUseLever));
    EXPECT_TRUE(Use()->IsFailed()) << "one use at a time";
    // 0.5 s of turning and 0.2 s of use: the lever has been pulled once and the hero now hangs on
    // the entry as its child.
    Run(0.7f);
    EXPECT_EQ(lever.Uses, 1);
    EXPECT_NEAR(engine::math::Distance(hero.Position(), lever.Entry->Position()), 0, 0.05f);
    EXPECT_NEAR(engine::math::Angle(hero.Forward(), {1, 0, 0}), 0, 2);
    EXPECT_EQ(hero.Object->GetTransform().Parent(), lever.Entry);
    // The use began once the turn was over (0.5 s); the lever's two seconds outlast the clip.
    Run(1.7f);
    EXPECT_EQ(hero.Object->GetTransform().Parent(), lever.Entry);
    EXPECT_TRUE(use->IsActive());
    // The lever is done at 0.5 + 2 = 2.5 s. The last check stood at 2.4 s, and this one stands at
    // 2.6 s.
    Run(0.2f);
    EXPECT_EQ(hero.Object->GetTransform().Parent(), nullptr);
    EXPECT_TRUE(use->IsSuccess());
}

TEST_F(UseLever, AnInterruptionBeforeTheUseLeavesTheLeverAlone) {
    AgentActionUseLever* use = Use();
    // One frame of the half-second turn, so the lever has not been touched yet.
    Run(Frame);
    hero.Post<AgentActionInjury>(E_Type::E_INJURY, [](AgentActionInjury&) {});
    Run(1);
    EXPECT_EQ(lever.Uses, 0);
    // The interrupted command still ends as a success, though the lever was never pulled; Uses is
    // what tells the two cases apart.
    EXPECT_TRUE(use->IsSuccess());
    EXPECT_EQ(hero.Object->GetTransform().Parent(), nullptr);
}

TEST_F(UseLever, AnInterruptionDuringTheUseLetsGoOfTheLeverAtOnce) {
    Use();
    Run(0.7f);
    ASSERT_EQ(hero.Object->GetTransform().Parent(), lever.Entry);
    hero.Post<AgentActionInjury>(E_Type::E_INJURY, [](AgentActionInjury&) {});
    // Checked without running a frame: the hero must be detached while the injury is being posted,
    // or it would go on following the lever.
    EXPECT_EQ(hero.Object->GetTransform().Parent(), nullptr);
}

class TeleportState : public CombatStateFixture {
protected:
    TeleportState() {
        // Position and facing both differ from the hero's start, so each can be checked after the
        // jump.
        destination.GetTransform().SetPositionAndRotation({10, 0, 5},
                                                          engine::math::LookRotation({-1, 0, 0}));
        teleport.Destination = &destination.GetTransform();
        teleport.TeleportDelay = 0.5f;
        teleport.FadeOUtTime = 0.3f;
        Run(Frame);
    }

    engine::Object& destination = world.CreateObject("Destination");
    engine::Object& trigger = world.CreateObject("Teleport");
    Teleport& teleport = trigger.AddComponent<Teleport>();
    Fighter& hero = Spawn("Hero", E_AnimFSMTypes::Player, {0, 0, 0});
};

TEST_F(TeleportState, JumpsAfterTheDelayAndTheFadeEvenWithoutAFade) {
    auto* jump = hero.Post<AgentActionTeleport>(E_Type::Teleport, [&](AgentActionTeleport& a) {
        a.Teleport = &teleport;
        // Turns off the visible fade only; the 0.3 s set for it are still waited out.
        a.FadeGui = false;
    });
    ASSERT_EQ(hero.Current(), hero.StateAt<AnimStateTeleport>(HeroTeleport));
    // Stops just before the jump at 0.9 s, when the hero must not have moved at all.
    Run(0.86f);
    EXPECT_NEAR(engine::math::Length(hero.Position()), 0, 0.01f);
    Run(0.06f);  // 0.5 + 0.3 + 0.1 s
    EXPECT_NEAR(engine::math::Distance(hero.Position(), {10, 0, 5}), 0, 0.01f);
    EXPECT_NEAR(engine::math::Angle(hero.Forward(), {-1, 0, 0}), 0, 1);
    // The command is given one more frame after the jump before its success is checked.
    Run(Frame);
    EXPECT_TRUE(jump->IsSuccess());
}

TEST_F(TeleportState, ATeleportWithoutADestinationFails) {
    auto* jump = hero.Post<AgentActionTeleport>(
        E_Type::Teleport, [](AgentActionTeleport& a) { a.Teleport = nullptr; });
    // Refused within the post, before any delay could begin.
    EXPECT_TRUE(jump->IsFailed());
}

}  // namespace
}  // namespace animtest
