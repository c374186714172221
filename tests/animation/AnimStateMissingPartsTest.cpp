/*
 * Runs one scenario over a table of commands whose references are left null, then a separate
 * attack with no zone to strike in. For each row a fighter of the given machine is spawned, the
 * command is posted, and the selected state is checked at once and again after eight seconds. By
 * then the fighter must be back in state 0 with its command finished, unless the row says that the
 * state lasts.
 */
#include "AnimStateCombatFixture.h"

#include <functional>

namespace animtest {
namespace {

using E_Type = AgentActionFactory::E_Type;

// Commands that name no attacker, target or record still run their course on every state
// that takes them, without touching what is not there.
struct MissingCase {
    const char* name;
    E_AnimFSMTypes machine;
    int state;   // the roster entry the command selects
    bool lasts;  // the state never ends by itself
    // Returns the base type, so one table can hold commands of different classes.
    std::function<AgentAction*(Fighter&)> post;
};
// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const MissingCase& c, std::ostream* os) {
    *os << c.name;
}

// Posts an action just as Blank leaves it, with the fill step doing nothing. It suits types whose
// Blank overload sets all that the state needs.
template <class T>
std::function<AgentAction*(Fighter&)> Bare(E_Type type) {
    return [type](Fighter& f) { return f.Post<T>(type, [](T&) {}); };
}

class MissingParts : public CombatStateFixture,
                     public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingParts, RunToTheirEndWithoutTheMissingPart) {
    const MissingCase& c = GetParam();
    Fighter& fighter = Spawn("Fighter", c.machine, {0, 0, 0});
    Run(Frame);
    AgentAction* action = c.post(fighter);
    EXPECT_EQ(fighter.Current(), fighter.StateAt<AnimState>(c.state));
    // The charge is the longest case: 0.475 s of wind-up and 100 m at 15 m/s bring it to the edge
    // after about 7.1 s, which leaves time for the 0.6 s end clip.
    Run(8);  // a charge on open ground rolls on to the edge, 100 m away
    if (c.lasts) {
        EXPECT_EQ(fighter.Current(), fighter.StateAt<AnimState>(c.state));
    } else {
        EXPECT_EQ(fighter.Current(), fighter.StateAt<AnimState>(0));
        // Whether the command succeeded or failed is left open; it just must not stay active.
        EXPECT_FALSE(action->IsActive());
    }
}

// The number in each row is a position in that machine's own list, so reordering a machine's
// states means changing it here. The melee row has no record from the clip book either, since
// FirstAttack is left null.
INSTANTIATE_TEST_SUITE_P(
    States, MissingParts,
    ::testing::Values(MissingCase{"MeleeWithoutTargetOrRecord", E_AnimFSMTypes::Swordsman, 4, false,
                                  Bare<AgentActionAttack>(E_Type::E_ATTACK)},
                      MissingCase{"RollWithoutTargetOrRecord", E_AnimFSMTypes::MiniBoss01, 5, false,
                                  Bare<AgentActionAttackRoll>(E_Type::E_ATTACK_ROLL)},
                      MissingCase{"BlockWithoutAttacker", E_AnimFSMTypes::Swordsman, 9, false,
                                  [](Fighter& f) {
                                      return f.Post<AgentActionBlock>(E_Type::E_BLOCK,
                                                                      [](AgentActionBlock& a) {
                                                                          a.Attacker = nullptr;
                                                                          // Set by hand because Blank does not reset a block's
                                                                          // time. One second ends well within the eight that
                                                                          // the test runs.
                                                                          a.Time = 1;
                                                                      });
                                  }},
                      MissingCase{"InjuryWithoutAttacker", E_AnimFSMTypes::Swordsman, 6, false,
                                  Bare<AgentActionInjury>(E_Type::E_INJURY)},
                      MissingCase{"KnockdownWithoutAttacker", E_AnimFSMTypes::Swordsman, 7, false,
                                  Bare<AgentActionKnockdown>(E_Type::E_KNOCKDOWN)},
                      MissingCase{"DeathWithoutAttacker", E_AnimFSMTypes::Swordsman, 8, true,
                                  Bare<AgentActionDeath>(E_Type::E_DEATH)},
                      MissingCase{"PhasedInjuryWithoutAttacker", E_AnimFSMTypes::BossOrochi, 6,
                                  false, Bare<AgentActionInjury>(E_Type::E_INJURY)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CombatStateFixture, ABlowWithoutAZoneOrACameraIsStillPlayedOut) {
    // Takes away the zone that the fixture has just installed, so the blow has nowhere to be
    // reported.
    Mission::Instance->CurrentGameZone = nullptr;
    auto record = Record(0.3f);
    Fighter& hero = Spawn("Hero", E_AnimFSMTypes::Player, {0, 0, 0});
    // The command itself carries no record, so the attack has to get this one from the clip book.
    hero.Set->FirstAttack = record.get();
    Run(Frame);
    auto* attack = hero.Post<AgentActionAttack>(E_Type::E_ATTACK, [](AgentActionAttack& a) {
        a.Target = nullptr;
        a.Data = nullptr;
    });
    // Covers the hit at 0.3 s and the end of the attack phase at 0.68 s.
    Run(1);
    EXPECT_TRUE(attack->Hit);
    EXPECT_TRUE(attack->IsSuccess());
}

}  // namespace
}  // namespace animtest
