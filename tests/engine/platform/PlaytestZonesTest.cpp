// A level's fights under the player's hands, played by the built driver on the game's own
// templates: walking into a fight shuts its gates and brings out its wave, winning it opens the
// way on and heals the hero, the next zone becomes the checkpoint, and a death there replays
// the level from that checkpoint.

#include "support/PlaytestSession.h"

#include <gtest/gtest.h>

#include <string>

using namespace playtest_session;

namespace {

/// A gate across the hall at `z`: a wall while it is shut.
json Gate(const std::string& id, double z) {
    json gate = json::parse(R"(
      {"components": [{"type": "Animation"}, {"type": "AudioSource", "PlayOnAwake": false},
                      {"type": "PadLock"}],
       "children": [{"name": "body", "components": [
         {"type": "BoxCollider", "Center": [0, 1.5, 0], "Size": [14, 3, 0.3]}]}]})");
    gate["id"] = gate["name"] = id;
    gate["position"] = {0, 0, z};
    gate["components"][2]["Collision"] = "@" + id + "/body";
    return gate;
}

/// The training hall cut in two: the near half holds a fight of two peasants between two
/// gates, the far half a swordsman's ambush.
json ZonesScene(const json& hall) {
    json scene = hall;
    json objects = json::array();
    for (json object : hall["objects"]) {
        if (object.value("id", "") == "arena") continue;
        if (object.value("id", "") == "hero") object["position"] = {0, 0, -4};
        if (object.contains("components"))
            for (json& component : object["components"])
                if (component["type"] == "Mission") {
                    component["GameZones"] = {"@first", "@second"};
                    component["HumansCache"] = json::parse(
                        R"([{"EnemyType": "PeasantLow", "MaxCount": 2}, {"EnemyType": "SwordsMan", "MaxCount": 1}])");
                    component["DeadBodies"] = component["HumansCache"];
                }
        objects.push_back(object);
    }
    objects.push_back(json::parse(R"(
      {"id": "first", "name": "First", "position": [0, 0, -2.75],
       "components": [{"type": "BoxCollider", "IsTrigger": true, "Center": [0, 1, 0], "Size": [14, 2, 5.4]},
                      {"type": "GameZone", "PlayerSpawn": "@first/spawn", "SpawnZones": ["@first/fight"]}],
       "children": [
         {"name": "spawn", "position": [0, 0, -1.25], "components": [{"type": "SpawnPointPlayer"}]},
         {"name": "fight", "position": [0, 0, 0.75],
          "components": [{"type": "BoxCollider", "IsTrigger": true, "Center": [0, 1, 0], "Size": [14, 2, 1.5]},
                         {"type": "SpawnZone", "SpawnPoints": ["@first/p0", "@first/p1"],
                          "LockIn": "@gateIn", "LockOut": "@gateOut",
                          "SpawnRounds": [{"Spawns": [{"EnemyType": "PeasantLow"}, {"EnemyType": "PeasantLow"}],
                                           "SpawnDelay": 0}]}]},
         {"name": "p0", "position": [-4, 0, 1.5], "components": [{"type": "SpawnPointEnemy"}]},
         {"name": "p1", "position": [4, 0, 1.5], "components": [{"type": "SpawnPointEnemy"}]}]})"));
    objects.push_back(json::parse(R"(
      {"id": "second", "name": "Second", "position": [0, 0, 2.9],
       "components": [{"type": "BoxCollider", "IsTrigger": true, "Center": [0, 1, 0], "Size": [14, 2, 5.2]},
                      {"type": "GameZone", "PlayerSpawn": "@second/spawn", "SpawnZones": ["@second/ambush"]}],
       "children": [
         {"name": "spawn", "position": [0, 0, -1.4], "components": [{"type": "SpawnPointPlayer"}]},
         {"name": "ambush", "position": [0, 0, 1],
          "components": [{"type": "BoxCollider", "IsTrigger": true, "Center": [0, 1, 0], "Size": [14, 2, 1.5]},
                         {"type": "SpawnZone", "SpawnPoints": ["@second/p0"],
                          "SpawnRounds": [{"Spawns": [{"EnemyType": "SwordsMan"}], "SpawnDelay": 0}]}]},
         {"name": "p0", "position": [0, 0, 2.2], "components": [{"type": "SpawnPointEnemy"}]}]})"));
    objects.push_back(Gate("gateIn", -5.0));
    objects.push_back(Gate("gateOut", 0.3));
    scene["objects"] = objects;
    return scene;
}

}  // namespace

TEST(PlaytestZones, AFightShutsItsGatesOpensWhenWonHealsMovesTheCheckpointAndDeathReplaysIt) {
    ContentCopy content("zones");
    content.WriteScene("zones", ZonesScene(content.Scene("dojo")));
    Session s("--scene zones", content.path);
    s.Step(120);
    ASSERT_EQ(s.last["scene"], "zones");
    ASSERT_EQ(s.last["zone"], 0);
    ASSERT_TRUE(s.last["hero"].is_object());
    EXPECT_TRUE(s.last["enemies"].empty()) << "nothing comes out before she walks in";

    // Walking into the fight brings out its wave and shuts the way back: she cannot walk out.
    ASSERT_TRUE(WalkTo(s, 0, -2.5));
    s.Step(60);
    EXPECT_EQ(s.last["enemies"].size(), 2u);
    EXPECT_FALSE(WalkTo(s, 0, -5.6, 0.4)) << "the gate behind her let her through";
    EXPECT_GT(s.last["hero"]["position"][2].get<double>(), -4.9);

    // Won, the fight opens the way on and heals her in a few seconds.
    for (int i = 0; i < 60 && !s.last["enemies"].empty(); ++i) s.Send("auto 1");
    ASSERT_TRUE(s.last["enemies"].empty()) << "the autoplayer won the fight";
    s.Step(360);
    EXPECT_EQ(s.last["hero"]["health"], s.last["hero"]["maxHealth"]);

    // Through the open gate the next zone becomes the checkpoint.
    ASSERT_TRUE(WalkTo(s, 0, 2.0));
    EXPECT_EQ(s.last["zone"], 1);

    // Standing still in the ambush she is killed; the level replays from the checkpoint.
    WalkTo(s, 0, 3.9);
    bool died = false;
    for (int i = 0; i < 120 && !died; ++i) died = s.Step(30)["game"]["deaths"] == 1;
    ASSERT_TRUE(died) << "the swordsman killed a hero who stood still";
    bool back = false;
    for (int i = 0; i < 40 && !back; ++i) {
        const json hero = s.Step(30)["hero"];
        back = hero.is_object() && hero["health"].get<double>() > 0;
    }
    ASSERT_TRUE(back) << "she came back";
    EXPECT_EQ(s.last["zone"], 1);
    EXPECT_LT(Flat(s.last["hero"]["position"], 0, 1.5), 0.5) << "at the checkpoint's spawn";
    EXPECT_EQ(s.last["hero"]["health"], s.last["hero"]["maxHealth"]);
    for (const std::string& p : s.problems) ADD_FAILURE() << p;
}

TEST(PlaytestZones, TheAutoplayerFollowsTheLevelsRouteFromFightToFight) {
    ContentCopy content("zones-route");
    content.WriteScene("zones", ZonesScene(content.Scene("dojo")));
    const fs::path routes = content.path / "routes";
    fs::create_directories(routes);
    std::ofstream(routes / "zones.json")
        << R"({"waypoints": [{"at": [0, -2.5]}, {"at": [0, 2.0]}, {"at": [0, 3.9]}]})";
    Session s(fmt::format("--scene zones --routes '{}'", routes.string()), content.path);
    s.Step(120);
    ASSERT_EQ(s.last["zone"], 0);
    // No key of the test's own: the autoplayer walks into each fight, wins it and walks on.
    bool ambushed = false;
    for (int i = 0; i < 90 && !(ambushed && s.last["enemies"].empty()); ++i) {
        s.Send("auto 1");
        ambushed = ambushed || (s.last["zone"] == 1 && !s.last["enemies"].empty());
    }
    EXPECT_TRUE(ambushed) << "it walked on into the second fight";
    EXPECT_TRUE(s.last["enemies"].empty()) << "and won it";
    EXPECT_EQ(s.last["zone"], 1);
    EXPECT_EQ(s.last["game"]["deaths"], 0);
    for (const std::string& p : s.problems) ADD_FAILURE() << p;
}
