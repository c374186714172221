/*
 * Drives the fighters' movement states frame by frame and checks where a body ends up, how long
 * the state lasts and when its command completes. A test builds fighters from clips of chosen
 * lengths, fills in the blackboard, posts an action and steps time in sixtieths of a second.
 * Posting switches the state at once, so the tests inspect the new state straight after it, and
 * inputs such as RotationSmooth have to be on the blackboard before the post. State 0 is idle in
 * each set used here, and coming back to it marks the end of a movement.
 */
#include "AnimFixture.h"

#include "animation/sets/AnimSetEnemyBoss01.h"
#include "animation/sets/AnimSetEnemySwordsMan.h"
#include "animation/sets/AnimSetPlayer.h"
#include "animation/states/AnimStateRotate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

using namespace animtest;
using T = AgentActionFactory::E_Type;
namespace m = engine::math;

namespace {

// Expected times become frame counts through this step: a 0.25 s turn is 15 frames and a 2 s clip
// is 120.
constexpr float Dt = 1.0f / 60;

class Movement : public AnimFixture {
protected:
    // The number beside a clip is its length in seconds. The timing tests count on the 0.4 s turns
    // and the 2 s draw and sheathe clips, so changing a length here shifts their expected frames.
    // Tests with several swordsmen give them separate places so that they don't stand inside each
    // other.
    AnimComponent& Swordsman(engine::Vec3 feet = {0, 0, 0}, const char* name = "Swordsman") {
        return Fighter<AnimSetEnemySwordsMan>(E_AnimFSMTypes::Swordsman,
                                              {{"idle"},
                                               {"idleSword"},
                                               {"walk"},
                                               {"run"},
                                               {"combatMoveB"},
                                               {"rotationLeft", 0.4f},
                                               {"rotationRight", 0.4f},
                                               {"showSword", 2},
                                               {"hideSword", 2}},
                                              feet, name);
    }
    // He starts at the origin, so a test that has another fighter there must move him before the
    // first frame. The roll test measures against the one-second evadeSword clip.
    AnimComponent& Hero() {
        return Fighter<AnimSetPlayer>(
            E_AnimFSMTypes::Player,
            {{"idle"}, {"idleSword"}, {"walk"}, {"run"}, {"evadeSword", 1}, {"showSwordRun", 1}},
            {0, 0, 0}, "Hero");
    }
    /// Steps until the fighter is idle again; the number of frames, or -1 after `limit`.
    int FramesUntilIdle(AnimComponent& f, int limit = 600) {
        // A frame runs before the first check, so a fighter who is already idle gives 1 and not 0.
        // That is why callers can test for a result above 0 and catch only the timeout. The step
        // moves the whole world, so other fighters advance during the wait too.
        for (int i = 1; i <= limit; ++i) {
            Frames(1, Dt);
            if (Current(f) == StateAt(f, 0)) return i;
        }
        return -1;
    }
    static engine::Vec3 Pos(AnimComponent& f) { return f.GetTransform().Position(); }
    static float Yaw(AnimComponent& f) { return m::EulerAngles(f.GetTransform().Rotation()).y; }
};

}  // namespace

// --- go to ---------------------------------------------------------------------------------

TEST_F(Movement, GoToWalksOrRunsToItsGoalAndStopsWithin30cm) {
    // The last goal is only 0.2 m away, already inside the 0.3 m stopping distance, so that
    // command has to end within two frames instead of setting off.
    struct Case {
        float Distance;
        E_MotionType Motion;
        int MaxFrames;
    } cases[] = {
        {6, E_MotionType::Walk, 600}, {6, E_MotionType::Run, 400}, {0.2f, E_MotionType::Walk, 2}};
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Distance);
        AnimComponent& f = Swordsman({x, 0, 0});
        BlackBoard& bb = f.Owner->BlackBoard;
        auto* go = Make<AgentActionGoTo>(T::E_GOTO);
        go->FinalPosition = {x, 0, c.Distance};
        go->Motion = c.Motion;
        Post(f, go);
        ASSERT_EQ(Current(f), StateAt(f, 1));
        float topSpeed = 0;
        int frames = 0;
        // The cap of 1000 frames lies above each case's MaxFrames, so a fighter who never arrives
        // fails the check below instead of hanging the test.
        while (Current(f) != StateAt(f, 0) && frames < 1000) {
            Frames(1, Dt);
            ++frames;
            topSpeed = std::max(topSpeed, bb.Speed);
        }
        EXPECT_LE(frames, c.MaxFrames);
        EXPECT_LT(m::Distance(Pos(f), go->FinalPosition), 0.3f);
        EXPECT_NEAR(Pos(f).x, x, 0.01f);
        EXPECT_TRUE(go->IsSuccess());
        EXPECT_EQ(bb.Speed, 0);
        // Arriving in time doesn't prove that he ran; a top speed more than half again the walking
        // limit does.
        if (c.Motion == E_MotionType::Run) {
            EXPECT_GT(topSpeed, bb.MaxWalkSpeed * 1.5f);
        }
        x += 5;
    }
}

// Pausing holds every movement where it is: no state ends, nothing moves or turns, and every
// command goes on once the game runs again.
TEST_F(Movement, PausedMovementsHoldStill) {
    AnimComponent& walker = Swordsman({0, 0, 0}, "walker");
    AnimComponent& turner = Swordsman({5, 0, 0}, "turner");
    AnimComponent& stepper = Swordsman({10, 0, 0}, "stepper");
    AnimComponent& roller = Hero();
    // Hero() put him at the origin, where the walker stands, so he is moved before any frame runs.
    roller.GetTransform().SetPosition({15, 0, 0});
    auto* go = Make<AgentActionGoTo>(T::E_GOTO);
    // Half a metre is beyond the 0.3 m stopping distance, so the walk is still going on when the
    // pause comes.
    go->FinalPosition = {0, 0, 0.5f};
    Post(walker, go);
    auto* turn = Make<AgentActionRotate>(T::Rotate);
    turn->Direction = {-1, 0, 0};
    Post(turner, turn);
    // The step names no target, so the distance to one is filled in by hand.
    stepper.Owner->BlackBoard.DistanceToTarget = 5;
    auto* step = Make<AgentActioCombatMove>(T::E_COMBAT_MOVE);
    step->MoveType = E_MoveType::Backward;
    step->DistanceToMove = 0.5f;
    Post(stepper, step);
    auto* roll = Make<AgentActionRoll>(T::E_ROLL);
    roll->Direction = {0, 0, -1};
    Post(roller, roll);
    // Three frames, 0.05 s, get all four commands under way and finish none of them.
    Frames(3, Dt);

    // What one fighter looked like just before the pause, with the index of the state he must
    // still be in afterwards. Indices belong to a state machine: 1, 2 and 3 are the swordsman's
    // go-to, combat step and turn, while 4 is the hero's roll.
    struct Held {
        AnimComponent* Fighter;
        AgentAction* Action;
        int State;
        engine::Vec3 At;
        float Yaw;
    };
    std::vector<Held> held;
    // The elements of a braced list must share one type, so each action is cast to its base class;
    // without the casts the tuples would differ and the loop would not compile.
    for (auto [f, action, state] : {std::tuple{&walker, static_cast<AgentAction*>(go), 1},
                                    std::tuple{&turner, static_cast<AgentAction*>(turn), 3},
                                    std::tuple{&stepper, static_cast<AgentAction*>(step), 2},
                                    std::tuple{&roller, static_cast<AgentAction*>(roll), 4}})
        held.push_back({f, action, state, Pos(*f), Yaw(*f)});

    // With the time scale at 0 the frames still run, so the states are updated 120 times and must
    // cope with no time passing.
    engine::Time::SetScale(0);
    Frames(120, Dt);
    for (const Held& h : held) {
        SCOPED_TRACE(h.Fighter->GetObject().Name());
        EXPECT_EQ(Current(*h.Fighter), StateAt(*h.Fighter, h.State));
        EXPECT_NEAR(m::Distance(Pos(*h.Fighter), h.At), 0, 1e-4f);
        EXPECT_NEAR(Yaw(*h.Fighter), h.Yaw, 1e-3f);
        EXPECT_TRUE(h.Action->IsActive());
    }

    // The scale has to be back at 1 before the waits below, or no fighter would ever become idle.
    // The first wait advances everyone, so a later fighter may have finished already; his wait
    // then gives 1, which still passes.
    engine::Time::SetScale(1);
    for (const Held& h : held) {
        SCOPED_TRACE(h.Fighter->GetObject().Name());
        EXPECT_GT(FramesUntilIdle(*h.Fighter), 0);
        EXPECT_TRUE(h.Action->IsSuccess());
    }
}

// The shared move gives up a step that would leave the ground and puts the body back.
TEST_F(Movement, MoveOffTheGroundFailsAndPutsTheBodyBack) {
    // From x = 99.4 a step of 2 m would end at 101.4, past the edge of the ground, while the 0.1 m
    // step back to 99.3 stays on it.
    AnimComponent& f = Swordsman({99.4f, 0, 0});
    const engine::Vec3 before = Pos(f);
    AnimState* idle = Current(f);
    Frames(1, Dt);
    // Move is called on the idle state directly, since the states share it and no command is
    // needed to reach it. The second call shows that a refused step doesn't block the next one.
    EXPECT_FALSE(idle->Move({2, 0, 0}, true));
    EXPECT_EQ(Pos(f), before);
    EXPECT_TRUE(idle->Move({-0.1f, 0, 0}, true));
    EXPECT_LT(Pos(f).x, before.x);
}

// --- free movement -------------------------------------------------------------------------

TEST_F(Movement, HeroTurnsOnTheSpotBeforeWalkingOff) {
    AnimComponent& f = Hero();
    BlackBoard& bb = f.Owner->BlackBoard;
    // He faces +z at first, so +x asks for a quarter turn to the right.
    bb.DesiredDirection = {1, 0, 0};
    auto* move = Make<AgentActionMove>(T::E_MOVE);
    Post(f, move);
    ASSERT_EQ(Current(f), StateAt(f, 2));
    Frames(8, Dt);  // about 27 of the 90 degrees, more than 40 still to go
    EXPECT_GT(Yaw(f), 5.f);
    EXPECT_NEAR(m::Length(Pos(f)), 0, 1e-3f);
    EXPECT_EQ(bb.Speed, 0);

    Frames(60, Dt);
    EXPECT_GT(Pos(f).x, 0.2f);
    EXPECT_NEAR(Pos(f).z, 0, 0.3f);
    EXPECT_GT(bb.Speed, 0);
    EXPECT_EQ(bb.MoveDir, bb.DesiredDirection);

    // An idle command ends the move; both commands complete.
    auto* stop = Make<AgentAction>(T::E_IDLE);
    // The stop command succeeds as soon as it is posted, but the move state is left only on the
    // next frame, hence the single frame before the remaining checks.
    Post(f, stop);
    EXPECT_TRUE(stop->IsSuccess());
    Frames(1, Dt);
    EXPECT_EQ(Current(f), StateAt(f, 0));
    EXPECT_TRUE(move->IsSuccess());
    EXPECT_EQ(bb.Speed, 0);
}

// A draw command absorbed while moving completes at once; played in the idle state it takes
// 0.8 of the draw clip (0.9 of the sheathe clip).
TEST_F(Movement, DrawCompletesAtOnceOnTheMoveAndAfterItsClipInIdle) {
    AnimComponent& hero = Hero();
    hero.Owner->BlackBoard.DesiredDirection = {0, 0, 1};
    Post(hero, Make<AgentActionMove>(T::E_MOVE));
    auto* draw = Make<AgentActionWeaponShow>(T::E_WEAPON_SHOW);
    Post(hero, draw);
    EXPECT_TRUE(draw->IsSuccess());
    EXPECT_EQ(Current(hero), StateAt(hero, 2));

    struct Case {
        bool Show;
        // 96 is 0.8 x 2 s x 60 for drawing, and 108 is 0.9 x 2 s x 60 for sheathing.
        int Frames;  // 2 s clip at 60 frames a second
    };
    float x = 5;
    for (Case c : {Case{true, 96}, Case{false, 108}}) {
        AnimComponent& f = Swordsman({x, 0, 0});
        x += 5;
        auto* w = Make<AgentActionWeaponShow>(T::E_WEAPON_SHOW);
        w->Show = c.Show;
        Post(f, w);
        // The end is bracketed by two frames on either side: a draw must still be active after 94
        // frames and done after 98.
        Frames(c.Frames - 2, Dt);
        EXPECT_TRUE(w->IsActive());
        Frames(4, Dt);
        EXPECT_TRUE(w->IsSuccess());
    }
}

// --- combat step ---------------------------------------------------------------------------

TEST_F(Movement, CombatStepBacksOffItsDistanceFacingTheTarget) {
    AnimComponent& target = Swordsman({0, 0, 10}, "target");
    AnimComponent& f = Swordsman();
    BlackBoard& bb = f.Owner->BlackBoard;
    // Matches the 10 m between the two fighters as placed. He faces the target along +z, so
    // backing off 1 m must leave him at z = -1.
    bb.DistanceToTarget = 10;
    auto* step = Make<AgentActioCombatMove>(T::E_COMBAT_MOVE);
    step->Target = target.Owner;
    step->MoveType = E_MoveType::Backward;
    step->DistanceToMove = 1;
    Post(f, step);
    EXPECT_EQ(bb.MoveType, E_MoveType::Backward);
    EXPECT_GT(FramesUntilIdle(f), 0);
    EXPECT_TRUE(step->IsSuccess());
    EXPECT_NEAR(Pos(f).z, -1, 0.1f);
    EXPECT_NEAR(Pos(f).x, 0, 0.01f);

    // Too close to the target already: the step ends at once.
    auto* close = Make<AgentActioCombatMove>(T::E_COMBAT_MOVE);
    close->Target = target.Owner;
    close->MoveType = E_MoveType::Forward;
    close->DistanceToMove = 5;
    // They stand about 11 m apart after the first step, well under this minimum of 20 m, so there
    // is no room to go forward.
    close->MinDistanceToTarget = 20;
    Post(f, close);
    EXPECT_EQ(FramesUntilIdle(f), 2);
    EXPECT_TRUE(close->IsSuccess());
}

// --- turn in place -------------------------------------------------------------------------

// The turn lasts angle / (RotationSmooth x 360) seconds; the state lasts whole runs of the
// 0.4 s turn clip.
TEST_F(Movement, TurnTakesItsTimeAndEndsAfterWholeClipRuns) {
    struct Case {
        engine::Vec3 Direction;
        float Smooth;
        const char* Clip;
        // A quarter turn at smoothness 1 takes 90 / 360 = 0.25 s, which fits in one run of the
        // clip, 0.4 s. A half turn at 0.5 takes 180 / 180 = 1 s, which needs three runs, 1.2 s.
        // The tiny negative x in the second direction settles which way the half turn goes: left.
        float TurnSeconds, StateSeconds;
    } cases[] = {
        {{1, 0, 0}, 1, "rotationRight", 0.25f, 0.4f},
        {{-0.001f, 0, -1}, 0.5f, "rotationLeft", 1.0f, 1.2f},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Clip);
        AnimComponent& f = Swordsman({x, 0, 0});
        x += 5;
        f.Owner->BlackBoard.RotationSmooth = c.Smooth;
        auto* turn = Make<AgentActionRotate>(T::Rotate);
        turn->Direction = c.Direction;
        Post(f, turn);
        // The cast is unchecked and relies on the post having entered the rotate state already.
        auto& state = static_cast<AnimStateRotate&>(*Current(f));
        EXPECT_STREQ(state.AnimName, c.Clip);
        EXPECT_NEAR(state.RotationTime, c.TurnSeconds, 1e-3f);
        // Rounded, because the float quotient can fall just below a whole number and truncation
        // would then lose a frame.
        const int turnFrames = static_cast<int>(std::lround(c.TurnSeconds / Dt));
        Frames(turnFrames / 2, Dt);
        const float halfway = m::Angle(f.GetTransform().Forward(), m::Normalized(c.Direction));
        EXPECT_GT(halfway, 30.f);
        Frames(turnFrames - turnFrames / 2 + 1, Dt);
        EXPECT_LT(m::Angle(f.GetTransform().Forward(), m::Normalized(c.Direction)), 1.f);
        const int rest = FramesUntilIdle(f);
        // The two Frames calls above ran turnFrames + 1 frames together, so adding the rest gives
        // the whole life of the state. For the right turn that is 16 frames plus about 8, near the
        // 24 of one clip run.
        EXPECT_NEAR((turnFrames + 1 + rest) * Dt, c.StateSeconds, 2.5f * Dt);
        EXPECT_TRUE(turn->IsSuccess());
    }
}

// Without a turn clip to count runs of, the state lasts as long as the turn itself.
TEST_F(Movement, TurnWithoutAClipEndsWithTheTurn) {
    // Only an idle clip is given, so the quarter turn has no clip to play and should end after
    // about 15 frames. A timeout would give -1 frame, far outside the tolerance.
    AnimComponent& f = Fighter<AnimSetEnemySwordsMan>(E_AnimFSMTypes::Swordsman, {{"idle"}});
    f.Owner->BlackBoard.RotationSmooth = 1;
    auto* turn = Make<AgentActionRotate>(T::Rotate);
    turn->Direction = {1, 0, 0};
    Post(f, turn);
    EXPECT_NEAR(FramesUntilIdle(f, 120) * Dt, 0.25f, 2.5f * Dt);
    EXPECT_TRUE(turn->IsSuccess());
}

// The target runs along +x at 4 m/s from (0, 0, 5), so half a second later it is at (2, 0, 5),
// about 22 degrees to the right of straight ahead. No frame runs before FinalRotation is read: the
// aim is settled when the state is entered.
TEST_F(Movement, TurnAimsWhereARunningTargetWillBeInHalfASecond) {
    AnimComponent& target = Swordsman({0, 0, 5}, "target");
    target.Owner->BlackBoard.MoveDir = {1, 0, 0};
    target.Owner->BlackBoard.Speed = 4;
    AnimComponent& f = Swordsman();
    auto* turn = Make<AgentActionRotate>(T::Rotate);
    turn->Target = target.Owner;
    Post(f, turn);
    target.Owner->BlackBoard.Speed = 4;  // its own idle state zeroed it; keep it running
    auto& state = static_cast<AnimStateRotate&>(*Current(f));
    const engine::Vec3 aimed = state.FinalRotation * engine::Vec3{0, 0, 1};
    EXPECT_NEAR(m::Angle(aimed, m::Normalized(engine::Vec3{2, 0, 5})), 0, 0.5f);
}

// --- roll ----------------------------------------------------------------------------------

TEST_F(Movement, RollCoversItsDistanceOrStopsWeaponRangeShortOfATarget) {
    AnimComponent& f = Hero();
    BlackBoard& bb = f.Owner->BlackBoard;
    bb.RollDistance = 4;
    auto* roll = Make<AgentActionRoll>(T::E_ROLL);
    roll->Direction = {1, 0, 0};
    Post(f, roll);
    EXPECT_EQ(bb.MotionType, E_MotionType::Roll);
    const int frames = FramesUntilIdle(f);
    EXPECT_NEAR(frames * Dt, 0.9f, 2.5f * Dt);  // 0.9 of the one-second clip
    EXPECT_NEAR(Pos(f).x, 4, 0.05f);
    EXPECT_NEAR(Pos(f).z, 0, 0.05f);
    EXPECT_LT(m::Angle(f.GetTransform().Forward(), {1, 0, 0}), 1.f);
    EXPECT_TRUE(roll->IsSuccess());

    // A target closer than the weapon range: the roll goes backward to stand at that range.
    AnimComponent& target = Swordsman({4, 0, 1}, "target");
    bb.WeaponRange = 2;
    // The first roll left him facing +x, so he is turned to face the target again. He stands at
    // (4, 0, 0), 1 m from it; keeping a range of 2 m means ending at z = -1, whatever RollDistance
    // says.
    f.GetTransform().SetRotation(m::LookRotation({0, 0, 1}));
    auto* toward = Make<AgentActionRoll>(T::E_ROLL);
    toward->ToTarget = target.Owner;
    Post(f, toward);
    EXPECT_GT(FramesUntilIdle(f), 0);
    EXPECT_NEAR(Pos(f).z, -1, 0.1f);
    EXPECT_NEAR(Pos(f).x, 4, 0.1f);
    EXPECT_TRUE(toward->IsSuccess());
}

// A set that names no clip for a situation (null) leaves the state to carry on without one: a
// draw command with no draw clip completes on the next frame.
TEST_F(Movement, NoClipForTheSituationIsNoObstacle) {
    AnimComponent& f = Fighter<AnimSetEnemyBoss01>(E_AnimFSMTypes::Boss01, {{"idle"}});
    auto* draw = Make<AgentActionWeaponShow>(T::E_WEAPON_SHOW);
    Post(f, draw);
    // Still active right after the post, so the idle state did accept the command, and its success
    // two frames later isn't just an instant rejection or absorption.
    EXPECT_TRUE(draw->IsActive());
    Frames(2, Dt);
    EXPECT_TRUE(draw->IsSuccess());
    EXPECT_TRUE(f.Animation->IsPlaying("idle"));
}
