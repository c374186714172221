// The survival arena: rounds announced, fought, saved and rewarded until the last one ends
// the run.

#include "LevelFixture.h"

#include "engine/storage/Preferences.h"
#include "world/GameZoneDojo.h"

#include <gtest/gtest.h>

using worldtest::HeroJson;
using worldtest::LevelFixture;

namespace {

// One arena with three equal rounds of a single enemy: the fewest that give a first, a middle and
// a last round.
class DojoTest : public LevelFixture {
protected:
    DojoTest() {
        const std::string round =
            R"({"SpawnRounds": [{"Spawns": [{"EnemyType": "SwordsMan"}]}], "SpawnPoints": ["@arena/p"]})";
        WriteScene("dojo", R"({"objects": [
            {"name": "mission", "components": [{"type": "Mission", "GameZones": ["@arena"],
              "HumansCache": [{"EnemyType": "SwordsMan", "MaxCount": 3}]}]},
            {"id": "arena", "name": "arena", "components": [{"type": "GameZoneDojo",
              "PlayerSpawn": "@arena/spawn", "Rounds": [)" +
                               round + "," + round + "," + round + R"(]}],
             "children": [{"name": "spawn", "position": [0, 0, -3], "components": [{"type": "SpawnPointPlayer"}]},
                          {"name": "p", "position": [0, 0, 5], "components": [{"type": "SpawnPointEnemy"}]}]},)" +
                               HeroJson(4, 4) + "]}");
        Boot().StartSurvivalMode();
        // The scene comes up while this runs, so the arena and the hero can be looked up only
        // afterwards.
        TakeLoaded();
        // Gives null if the current zone is of another type, which the tests assert against before
        // using it.
        arena = dynamic_cast<GameZoneDojo*>(Mission::Instance->CurrentGameZone);
        hero = HeroAgentIn();
    }

    // The -1 tells a round that was never saved from a saved round 0.
    int SavedRound() { return engine::Preferences::GetInt("SurvivalSurvivalRound", -1); }
    // Only sets the health; the arena reacts when time next runs, so a call to Seconds has to
    // follow.
    void KillArena() {
        for (Agent* e : arena->Enemies()) e->BlackBoard.Health = 0;
    }

    GameZoneDojo* arena = nullptr;
    Agent* hero = nullptr;
};

}  // namespace

TEST_F(DojoTest, EachClearedRoundIsSavedRewardedAndFollowedByTheNextUntilTheLastEndsTheRun) {
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->State, GameZoneDojo::E_State::E_WAITING_FOR_ROUND_START);
    Seconds(1.5f);
    EXPECT_TRUE(hero->BlackBoard.Stop());  // held through the intro
    EXPECT_EQ(hero->GetTransform().Position(), engine::Vec3(0, 0, -3));
    // Makes 4.2 s in all, just short of the start; the next 0.3 s crosses 4.3 s.
    Seconds(2.7f);
    EXPECT_TRUE(arena->Enemies().empty());
    Seconds(0.3f);  // 4.3 s: the round begins
    EXPECT_FALSE(hero->BlackBoard.Stop());
    EXPECT_EQ(arena->State, GameZoneDojo::E_State::E_ROUND_IN_PROGRESS);
    ASSERT_EQ(arena->Enemies().size(), 1u);
    EXPECT_EQ(arena->Rounds[0].EnemiesAlive, arena->Enemies());

    KillArena();
    Seconds(0.1f);
    EXPECT_EQ(arena->State, GameZoneDojo::E_State::E_ROUND_DONE);
    // Rounds count from 0, so the saved number is the round to play next, not the one just
    // cleared.
    EXPECT_EQ(Game::Instance->CurrentSurvivalRound(), 1);
    EXPECT_EQ(SavedRound(), 1);
    EXPECT_TRUE(arena->Enemies().empty());

    // 3 s of rest, 2 s of reward, the 4.3 s intro: round 1 comes out.
    Seconds(9.1f);
    // The three waits add up to 9.3 s and only 0.1 + 9.1 = 9.2 s have passed since the kill. The
    // next 0.5 s crosses the mark.
    EXPECT_TRUE(arena->Enemies().empty());
    Seconds(0.5f);
    ASSERT_EQ(arena->Enemies().size(), 1u);
    EXPECT_EQ(arena->Rounds[1].EnemiesAlive.size(), 1u);

    KillArena();
    Seconds(10);
    ASSERT_EQ(arena->Enemies().size(), 1u);
    EXPECT_EQ(Game::Instance->CurrentSurvivalRound(), 2);
    // Empties the record, so that the check at the end sees only the scenes that close the run.
    TakeLoaded();

    // After the last round nothing more is saved and the run ends.
    KillArena();
    Seconds(0.1f);
    EXPECT_EQ(arena->State, GameZoneDojo::E_State::E_FINISHED);
    // Stays at 2, since 3 would lie past the last round.
    EXPECT_EQ(SavedRound(), 2);
    Seconds(4.5f);
    EXPECT_EQ(TakeLoaded(), (std::vector<std::string>{"empty", "ScoreScreen"}));
    EXPECT_EQ(engine::Preferences::GetInt("SurvivalSaveExist", -1), 0);
}

TEST_F(DojoTest, AResumedRunStartsAtItsSavedRoundAndADamagedSaveAtTheFirst) {
    const struct {
        int saved;
        // The rounds are 0 to 2. A saved 1 is played as it is, while 7 starts over at 0 and is not
        // pulled back to 2.
        int played;
    } cases[] = {{1, 1}, {7, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        engine::Preferences::SetInt("SurvivalSaveExist", 1);
        engine::Preferences::SetInt("SurvivalSurvivalRound", c.saved);
        Game::Instance->ResumeSurvivalMode();
        TakeLoaded();
        // Resuming loads the scene again, so the arena of the previous pass must not be used any
        // more.
        arena = dynamic_cast<GameZoneDojo*>(Mission::Instance->CurrentGameZone);
        ASSERT_NE(arena, nullptr);
        Seconds(4.4f);
        EXPECT_EQ(Game::Instance->CurrentSurvivalRound(), c.played);
        ASSERT_EQ(arena->Enemies().size(), 1u);
        EXPECT_EQ(arena->Rounds[c.played].EnemiesAlive, arena->Enemies());
    }
}
