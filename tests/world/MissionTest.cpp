// The level controller: the start at the checkpoint zone, the music, the retry after the
// hero's death and the end of a survival run.

#include "LevelFixture.h"

#include "engine/storage/Preferences.h"
#include "world/GameZone.h"
#include "world/LoadNextLevel.h"
#include "world/TriggerMusic.h"

#include <gtest/gtest.h>

using worldtest::HeroJson;
using worldtest::LevelFixture;
using worldtest::ZoneJson;

namespace {

// Runs the level controller through whole sequences by advancing time in 0.02 s frames and
// checking just before and just after each moment something is due. Most tests build their level
// from JSON, change state through Game, Mission or a trigger's OnTriggerEnter, and then look at
// the zones, the hero, the music source, the saved preferences or the scenes asked for. The waits
// within a test add up, so changing one shifts every later check. TakeLoaded hands over the scene
// names gathered so far and starts afresh, which is why some tests call it just to discard the
// result.
class MissionTest : public LevelFixture {
protected:
    /// A level of four zones 10 m apart, a swordsman pool and the hero.
    void FourZones(const std::string& name = "level01") {
        // The hero starts at 5, 5, away from every spawn at x = 0, 10, 20 and 30, so a test can
        // tell whether the controller has moved him.
        LoadLevel(R"([{"name": "mission", "components": [{"type": "Mission",
                        "GameZones": ["@z0", "@z1", "@z2", "@z3"], "ManagedObjects": ["@rocks"],
                        "HumansCache": [{"EnemyType": "SwordsMan", "MaxCount": 2}]},
                       {"type": "AudioSource", "PlayOnAwake": false}]},
                      {"id": "rocks", "name": "rocks"},)" +
                      ZoneJson("z0", 0) + "," + ZoneJson("z1", 10) + "," + ZoneJson("z2", 20) +
                      "," + ZoneJson("z3", 30) + "," + HeroJson(5, 5) + "]",
                  name);
        mission = Mission::Instance;
        hero = HeroAgentIn();
    }
    // The mission lists its zones by their base type, hence the cast; an index past the end
    // throws.
    GameZone* Zone(int i) { return dynamic_cast<GameZone*>(mission->GameZones.at(i)); }
    engine::Vec3 HeroAt() { return hero->GetTransform().Position(); }

    Mission* mission = nullptr;
    Agent* hero = nullptr;
};

}  // namespace

TEST_F(MissionTest, TheLevelStartsAtTheCheckpointZoneAndPlacesTheHeroThereAfterATenthOfASecond) {
    Game& game = Boot();
    // Set before the level loads, because the controller takes its starting zone from Game.
    game.SetCurrentGameZone(2);
    game.SetGameState(E_GameState::MainMenu);
    FourZones();
    // Rounds to a single frame: the zones are already chosen but the hero still stands where the
    // scene put him.
    Seconds(0.02f);
    EXPECT_EQ(game.GameState(), E_GameState::Game);
    EXPECT_EQ(game.CurrentLevel(), "level01");
    EXPECT_EQ(mission->CurrentGameZone, Zone(2));
    EXPECT_EQ(mission->GameZoneIndex(), 2);
    for (int i : {0, 1, 3}) EXPECT_FALSE(Zone(i)->GetObject().ActiveSelf()) << i;
    EXPECT_TRUE(Zone(2)->GetObject().ActiveSelf());
    EXPECT_EQ(HeroAt(), engine::Vec3(5, 0, 5));
    // Six more frames bring the total to 0.14 s, past the tenth of a second.
    Seconds(0.12f);
    EXPECT_EQ(HeroAt(), engine::Vec3(20, 0, 0));

    // The zones around the current one open and close as the hero moves on.
    mission->UnlockNextGameZone();
    EXPECT_TRUE(Zone(3)->GetObject().ActiveSelf());
    // Moves the current zone by hand; unlocking and locking work from its neighbours in the list.
    mission->CurrentGameZone = Zone(3);
    mission->UnlockNextGameZone();  // there is no fifth zone
    mission->LockPrevGameZone();
    EXPECT_FALSE(Zone(2)->GetObject().ActiveSelf());
    mission->CurrentGameZone = nullptr;
    // A null current zone yields index 0 and one log line rather than a failure.
    EXPECT_EQ(mission->GameZoneIndex(), 0);
    EXPECT_EQ(CountLogs("Unknow game zone"), 1);
}

TEST_F(MissionTest, AfterTheHerosDeathTheLevelReplaysFromTheCheckpoint) {
    Game& game = Boot();
    FourZones();
    Seconds(0.2f);
    game.SetMoney(100);
    game.Save_Save();  // checkpoint in zone 0
    // From here to the hero's move, everything differs from the checkpoint: money, zone, a living
    // enemy, a hidden group and his position. The replay has to undo each of them.
    game.SetMoney(500);
    mission->CurrentGameZone = Zone(1);
    Zone(1)->Enable();
    engine::Object* enemy = mission->GetHuman(E_EnemyType::SwordsMan, nullptr);
    ASSERT_NE(enemy, nullptr);
    Zone(1)->AddEnemy(enemy->Get<Agent>());
    W().Find("rocks")->SetActive(false);
    hero->GetTransform().SetPosition({12, 0, 3});

    mission->EndOfMission(false);
    // Up to here nothing may be undone yet: the hero still lies where he died and the money is
    // unchanged.
    Seconds(4);  // the death message, then the fade to black
    EXPECT_EQ(HeroAt(), engine::Vec3(12, 0, 3));
    EXPECT_EQ(game.Money(), 500);
    Seconds(0.06f);
    // For a few frames between the fade and the restart the hero is parked far below the level.
    EXPECT_EQ(HeroAt(), engine::Vec3(0, -1000, 0));
    Seconds(0.1f);
    EXPECT_EQ(game.Money(), 100);
    // The level is reset in place rather than loaded again, so the zone, enemy and hero pointers
    // taken before the death still hold.
    EXPECT_EQ(mission->CurrentGameZone, Zone(0));
    EXPECT_TRUE(Zone(0)->GetObject().ActiveSelf());
    EXPECT_FALSE(Zone(1)->GetObject().ActiveSelf());
    EXPECT_TRUE(Zone(1)->Enemies().empty());
    // The enemy has left the zone's list and is switched off as well.
    EXPECT_FALSE(enemy->ActiveSelf());
    EXPECT_TRUE(W().Find("rocks")->ActiveSelf());
    EXPECT_EQ(HeroAt(), engine::Vec3(0, 0, 0));
}

TEST_F(MissionTest, TheHerosDeathInTheDojoEndsTheRunWithTheScoreScreen) {
    Game& game = Boot();
    game.StartSurvivalMode();
    // The scene file has to exist before TakeLoaded, after which the dojo's controller is expected
    // to be there.
    WriteScene("dojo", R"({"objects": [{"name": "mission", "components": [{"type": "Mission",
                            "GameZones": []}]},)" +
                           HeroJson() + "]}");
    TakeLoaded();
    ASSERT_NE(Mission::Instance, nullptr);
    game.SetCurrentSurvivalRound(2);
    game.Save_Save();
    // Proves that there is a save to lose, or the later check for 0 would mean nothing.
    ASSERT_EQ(engine::Preferences::GetInt("SurvivalSaveExist"), 1);

    Mission::Instance->EndOfMission(false);
    EXPECT_TRUE(HeroAgentIn()->BlackBoard.Stop());
    Seconds(3.5f);
    // The save is gone by 3.5 s, before the score screen is asked for, which happens by 4.2 s.
    EXPECT_EQ(engine::Preferences::GetInt("SurvivalSaveExist"), 0);
    EXPECT_TRUE(TakeLoaded().empty());
    Seconds(0.7f);
    // A change of scene passes through "empty" first, so two names are recorded for one request.
    EXPECT_EQ(TakeLoaded(), (std::vector<std::string>{"empty", "ScoreScreen"}));
    EXPECT_EQ(CountLogs("mission - end of survival  Survival"), 1);
}

TEST_F(MissionTest, AMusicChangeFadesTheOldTrackOutAndTheNewOneIn) {
    FourZones();
    Seconds(0.2f);
    engine::AudioSource& music = *W().Find("mission")->Get<engine::AudioSource>();
    mission->Music = &music;
    // Thirty seconds outlast the test, so a track that stops was stopped by the controller and
    // didn't run out.
    engine::SoundClip* calm = Clip(30);
    engine::SoundClip* fight = Clip(30);
    music.SetClip(calm);
    music.Play();
    music.SetVolume(0.8f);

    // Target volume 0.5, 0.4 s to fade out and 0.2 s to fade in.
    mission->SetNewMusic(fight, 0.5f, 0.4f, 0.2f);
    Seconds(0.2f);
    // Halfway through the fade out, 0.8 has dropped to 0.4 and the old clip is still in place.
    EXPECT_NEAR(music.Volume, 0.4f, 0.05f);
    EXPECT_EQ(music.Clip, calm);
    Seconds(0.24f);
    // At 0.44 s the clips have been swapped and the new one is still rising.
    EXPECT_EQ(music.Clip, fight);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_LT(music.Volume, 0.5f);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(music.Volume, 0.5f);

    // The end of a level cuts the music at once, whatever the time asked for.
    mission->StartRoutine(mission->FadeOutMusic(1), "FadeOutMusic");
    EXPECT_FALSE(music.IsPlaying());

    // From silence the new track starts a frame later; no clip leaves it silent.
    mission->SetNewMusic(calm, 1, 0.4f, 0);
    Seconds(0.02f);
    EXPECT_EQ(music.Clip, calm);
    EXPECT_FLOAT_EQ(music.Volume, 1);
    mission->SetNewMusic(nullptr, 1, 0, 0);
    Seconds(0.1f);
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(MissionTest, WalkingIntoAShowAssetsVolumeLeavesOnlyItsGroupsOn) {
    LoadLevel(R"([{"name": "mission", "components": [{"type": "Mission", "GameZones": [],
                    "ManagedObjects": ["@a", "@b", "@c"]}]},
                  {"id": "a", "name": "a"}, {"id": "b", "name": "b", "children": [{"name": "tree"}]},
                  {"id": "c", "name": "c", "active": false},
                  {"name": "show", "components": [{"type": "TriggerShowAssets", "ObjectsList": ["@c"]}]},)" +
              HeroJson() + "]");
    Seconds(0.02f);
    std::vector<engine::Object*> groups = Mission::Instance->ManagedObjects;
    // The child is checked as well as its group: its own flag must go off, not just that of the
    // parent.
    engine::Object* tree = &groups[1]->GetTransform().Child(0)->GetObject();
    auto& show = *Find<TriggerShowAssets>("show");

    engine::Object& stranger = W().CreateObject("stranger");
    show.OnTriggerEnter(stranger.AddComponent<engine::BoxCollider>());
    EXPECT_TRUE(groups[0]->ActiveSelf());  // only the hero counts

    // The callback is called directly, so no volume or walking hero is needed; his character
    // controller stands in as the collider.
    show.OnTriggerEnter(HeroController());
    EXPECT_FALSE(groups[0]->ActiveSelf());
    EXPECT_FALSE(groups[1]->ActiveSelf());
    EXPECT_FALSE(tree->ActiveSelf());
    EXPECT_TRUE(groups[2]->ActiveSelf());
}

TEST_F(MissionTest, TheLastStoryExitClearsTheSaveHalfwayAndAsksForTheScoreScreenAfterItsDelay) {
    Game& game = Boot();
    game.StartNewGame(E_GameDifficulty::Normal);
    TakeLoaded();
    LoadLevel(
        R"([{"name": "mission", "components": [{"type": "Mission", "GameZones": ["@z0"]}]},)" +
        ZoneJson("z0", 0) + R"(, {"name": "exit", "components": [{"type": "LoadNextLevel",
                  "NextLevel": "Comics08", "LastMission": true, "Delay": 2}]},)" +
        HeroJson() + "]");
    Seconds(0.2f);
    game.Save_Save();
    auto& exit = *Find<LoadNextLevel>("exit");
    Agent* hero = HeroAgentIn();

    engine::Object& stranger = W().CreateObject("stranger");
    exit.OnTriggerEnter(stranger.AddComponent<engine::BoxCollider>());
    // Longer than the 3 s a real exit takes, so a sequence wrongly started by the stranger would
    // show.
    Seconds(3.2f);
    EXPECT_FALSE(hero->BlackBoard.Stop());  // only the hero counts
    EXPECT_TRUE(TakeLoaded().empty());

    exit.OnTriggerEnter(HeroController());
    EXPECT_TRUE(hero->BlackBoard.Stop());
    Seconds(0.9f);
    // With a Delay of 2 the save survives 0.9 s and is gone by 1.1 s.
    EXPECT_EQ(engine::Preferences::GetInt("SinglePlayerSaveExist"), 1);
    Seconds(0.2f);
    EXPECT_EQ(engine::Preferences::GetInt("SinglePlayerSaveExist"), 0);
    Seconds(1.8f);
    // At 2.9 s nothing is asked for yet: the request comes a second later than Delay alone would
    // give.
    EXPECT_TRUE(TakeLoaded().empty());
    Seconds(0.2f);  // 3 s after the hero walked in
    EXPECT_EQ(TakeLoaded(), (std::vector<std::string>{"empty", "ScoreScreen"}));
    // The score screen loads first, while the exit's own target stays in Game.
    EXPECT_EQ(game.NextLevelToLoad, "Comics08");
}
