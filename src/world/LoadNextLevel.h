#pragma once
// The level's exit: a trigger volume that, when the hero walks in, halts the hero, ends the
// mission and goes on to the score screen. Each level names the story position that follows.

#include "engine/scene/Component.h"

#include <string>

class LoadNextLevel : public engine::Component {
public:
    static constexpr std::string_view TypeName = "LoadNextLevel";

    /// The scene or story position to continue with after the score screen.
    std::string NextLevel;
    /// This exit ends the story: the story save is cleared on the way out.
    bool LastMission = false;
    /// Seconds from the hero's arrival to the end of the mission.
    float Delay = 1;

    void Describe(engine::Fields& fields) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine Load();
};

/// Only logs, before its first frame; kept for the scenes that hold it.
class ClearAndLoadNextLevel : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ClearAndLoadNextLevel";
    void Start() override;
};
