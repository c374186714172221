/*
 * Gives the Game a run to show, from the saved preferences or else from the scene's figures, never
 * a mix of the two.
 */
#include "legacy_ui/SampleRun.h"

#include "core/EnumNames.h"
#include "engine/storage/Preferences.h"
#include "world/Game.h"

#include <string>

namespace Prefs = engine::Preferences;

void SampleRun::Describe(engine::Fields& fields) {
    fields("Difficulty", Difficulty);
    fields("Score", Score);
    fields("Criticals", Criticals);
    fields("Knockdowns", Knockdowns);
    fields("BreakBlocks", BreakBlocks);
    fields("BlockedHits", BlockedHits);
    fields("Injuries", Injuries);
    fields("Deaths", Deaths);
}

void SampleRun::OnCreate() {
    Game* game = Game::Instance;
    if (!game || !game->CurrentLevel().empty()) return;

    // A chapter run is what a Game fresh from the start of the program stands for.
    const std::string run = NameOf(game->GameType());
    // The score key alone decides whether a saved run exists; its keys start with the game type's
    // name.
    if (Prefs::HasKey(run + "Score")) {
        game->LoadStatistics();
        const int difficulty = Prefs::GetInt(run + "Difficulty", 0);
        // A number outside Easy to Hoh is not cast, and the difficulty stays as the Game has it.
        if (difficulty >= static_cast<int>(E_GameDifficulty::Easy) &&
            difficulty <= static_cast<int>(E_GameDifficulty::Hoh))
            game->GameDifficulty = static_cast<E_GameDifficulty>(difficulty);
        return;
    }
    game->GameDifficulty = Difficulty;
    // Unmultiplied, because ScoreManager::Start applies the difficulty's multiplier itself.
    game->SetScore(Score);
    game->NumberOfCriticals = Criticals;
    game->NumberOfKnockdowns = Knockdowns;
    game->NumberOfBreakBlocks = BreakBlocks;
    game->NumberOfBlockedHits = BlockedHits;
    game->NumberOfInjuries = Injuries;
    game->SetNumberOfDeath(Deaths);
}
