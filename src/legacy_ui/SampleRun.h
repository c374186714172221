#pragma once
// The run that a results screen shows when it is started on its own, before anything has been
// played: the chapter run kept in the preference store when there is one (its score, counts and
// difficulty as last saved), else the figures set here in scene data. It fills the Game when
// it is created, so the screen finds the run there when it starts. A Game that has played a
// level keeps its own figures.

#include "core/Enums.h"
#include "engine/scene/Component.h"

#include <string_view>

class SampleRun : public engine::Component {
public:
    static constexpr std::string_view TypeName = "SampleRun";

    E_GameDifficulty Difficulty = E_GameDifficulty::Normal;
    int Score = 0;  ///< before the difficulty's multiplier
    int Criticals = 0;
    int Knockdowns = 0;
    int BreakBlocks = 0;
    int BlockedHits = 0;
    int Injuries = 0;
    int Deaths = 0;

    void Describe(engine::Fields& fields) override;
    void OnCreate() override;
};
