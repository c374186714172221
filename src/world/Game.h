#pragma once
// The record of the whole run: which level and checkpoint, the survival round, the kind of run
// and its difficulty, money and score, the upgrade levels, the statistics of the current level
// and the control layout. It sells upgrades, saves and loads all of that in the preference
// store, remembers the best upgrades ever bought in the story, and owns every scene change.
//
// One Game lives for the whole run: the first one made becomes Game::Instance and is kept across
// scene loads; a copy in a later scene stands down at once. Everything else reaches it through
// Game::Instance.
//
// Stored values are outside input: whatever a save holds, the levels, difficulty, zone and
// round read back inside their ranges, and a level name the game does not know reads as
// "level01".

#include "core/Enums.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class Game : public engine::Component {
public:
    static constexpr std::string_view TypeName = "Game";

    /// The hero's six combos.
    static constexpr int ComboCount = 6;

    /// Prices indexed by the current level: the entry is the price of the next step.
    static const std::array<E_SwordLevelPrice, 5> PriceSword;
    static const std::array<E_HealtLevelPrice, 3> PriceHealth;
    static const std::array<E_ComboLevelPrice, 3> PriceCombo;

    /// The one Game of the run; null before the first scene made it.
    static Game* Instance;

    /// A hit series ends this long after its last hit.
    static constexpr float HitSeriesSeconds = 3.0f;

    ~Game() override;
    void Describe(engine::Fields& fields) override;
    void OnCreate() override;
    void Start() override;
    void FixedStep() override;

    // --- the record ---
    const std::string& CurrentLevel() const { return currentLevel_; }
    void SetCurrentLevel(std::string level) { currentLevel_ = std::move(level); }
    /// The checkpoint: index of the zone to start in.
    int CurrentGameZone() const { return currentGameZone_; }
    void SetCurrentGameZone(int zone) { currentGameZone_ = zone; }
    int CurrentSurvivalRound() const { return currentSurvivalRound_; }
    void SetCurrentSurvivalRound(int round) { currentSurvivalRound_ = round; }
    int Score() const { return score_; }
    void SetScore(int score) { score_ = score; }
    int Money() const { return money_; }
    /// Also tells the live HUD, when there is one, the old and the new amount.
    void SetMoney(int money);
    int Hits() const { return hits_; }
    /// Restarts the series timeout and, while the game is being played, shows the count.
    void SetHits(int hits);
    /// Level time at which the hit series ends.
    float TimeToClearHits = 0;

    std::array<E_ComboLevel, ComboCount> ComboLevel{E_ComboLevel::One, E_ComboLevel::One,
                                                    E_ComboLevel::One, E_ComboLevel::One,
                                                    E_ComboLevel::One, E_ComboLevel::One};
    E_SwordLevel SwordLevel = E_SwordLevel::One;
    E_HealthLevel HealthLevel = E_HealthLevel::One;

    E_GameState GameState() const { return gameState_; }
    void SetGameState(E_GameState state) { gameState_ = state; }
    /// Changed only by the start and resume operations below.
    E_GameType GameType() const { return gameType_; }

    int NumberOfDeath() const { return numberOfDeath_; }
    /// While the game is being played, also stored under "NumberOfDeath".
    void SetNumberOfDeath(int deaths);
    int NumberOfInjuries = 0;
    int NumberOfBlockedHits = 0;
    int NumberOfKnockdowns = 0;
    int NumberOfCriticals = 0;
    int NumberOfBreakBlocks = 0;
    int NumberOfBarrels = 0;

    E_GameDifficulty GameDifficulty = E_GameDifficulty::Normal;

    /// The player's shift of the attack and roll buttons and of the joystick, in pixels.
    engine::Vec2 ControlsButtonOffset{0, 0};
    engine::Vec2 ControlsJoystickOffset{0, 0};
    /// Default places of the on-screen controls plus the player's offsets, in pixels.
    engine::Vec2 ButtonXPositon() const { return buttonXDefault_ + ControlsButtonOffset; }
    engine::Vec2 ButtonOPositon() const { return buttonODefault_ + ControlsButtonOffset; }
    engine::Vec2 ButtonRPositon() const { return buttonRDefault_ + ControlsButtonOffset; }
    engine::Vec2 JoystickPositon() const { return joystickDefault_ + ControlsJoystickOffset; }
    engine::Vec2 JoystickHatPositon() const { return joystickHatDefault_ + ControlsJoystickOffset; }

    /// Where the score screen goes on to (set by the level exit).
    std::string NextLevelToLoad;

    /// A platform player service; nothing in the game reads these.
    bool GameCenterSupported = true;
    bool GameCenterPlayerIsLogged = false;

    // --- economy ---
    bool HealthLevelMaxed() const;
    bool SwordLevelMaxed() const;
    /// True also for an index that names no combo: there is nothing to buy there.
    bool ComboLevelMaxed(int index) const;
    bool CouldBuyHealthLevel() const;
    bool CouldBuySwordLevel() const;
    bool CouldBuyComboLevel(int index) const;
    /// Each does nothing unless its CouldBuy test holds.
    void BuyHealthLevel();
    void BuySwordLevel();
    void BuyComboLevel(int index);

    /// Best-bought records of the story; stored values only ever go up.
    void UnlockMission(int count);
    int GetUnlockedMission() const;
    void UnlockCombo(int comboIndex, E_ComboLevel comboLevel);
    E_ComboLevel GetUnlockedCombo(int comboIndex) const;
    void UnlockHealth(E_HealthLevel heatlh);
    E_HealthLevel GetUnlockedHealth() const;
    void UnlockSword(E_SwordLevel sword);
    E_SwordLevel GetUnlockedSword() const;

    // --- saves ---
    /// The checkpoint of the current run.
    void Save_Save();
    /// Resets the run's stored keys; the record in memory stays as it is.
    void Save_Clear();
    /// Reads the run's keys into the record.
    void Save_Load();
    bool IsResumePossible(E_GameType gameType) const;
    void ClearStatistics();
    void LoadStatistics();
    void SaveStatistics();
    void LoadControls();
    void SaveControls();
    void CleatControls();

    bool FirstTimePlayer() const;
    static bool IsLowEndHardware() { return false; }

    // --- scene flow ---
    void StartNewGame(E_GameDifficulty difficulty);
    void ResumeSinglePlayer();
    /// `index` 0 to 6 along the chapter table; outside it, the nearest chapter.
    void StartChapterMode(int index, E_GameDifficulty difficulty);
    void StartSurvivalMode();
    void ResumeSurvivalMode();
    void StartTutorial();
    void LoadNextLevel(const std::string& nextLevel, int currentZone);
    void LoadScoreScreen();
    void LoadMainMenu();

    // --- the platform player service; nothing in the game calls these ---
    void WriteScore() {}
    void GameCenterPlayerLog();
    void GameCenterNotSupported();
    void GameCenterPlayerFailedToLog(const std::string& error);
    void GameCenterPlayerLogOut();
    bool IsGameCenterPlayerLogged() const { return GameCenterPlayerIsLogged; }

    /// True for a copy that found another Game in charge and stood down.
    bool StoodDown() const { return stoodDown_; }

    /// The scene, story position or level that a stored level name stands for: itself when the
    /// game knows it, else "level01".
    static std::string KnownLevelOr01(std::string_view level);

private:
    /// Nulls every singleton of the scene being left.
    void ClearInstances();
    /// Asks for a scene at time scale 1, so that a pause or slow motion at the moment of the
    /// change cannot freeze the next screen.
    void LoadScene(const std::string& name);
    /// "Comics" for a story position, else the scene itself.
    static std::string SceneOf(const std::string& level);
    /// The key of this run: the game type's name followed by `suffix`.
    std::string Key(std::string_view suffix) const;
    /// Plays a shop sound at the main camera.
    void PlayShopSound(int which) const;

    std::string currentLevel_;
    int currentGameZone_ = 0;
    int currentSurvivalRound_ = 0;
    int score_ = 0;
    int money_ = 90000;
    int hits_ = 90000;
    E_GameState gameState_ = E_GameState::Game;
    E_GameType gameType_ = E_GameType::ChapterOnly;
    int numberOfDeath_ = 0;

    engine::Vec2 buttonXDefault_{0, 0};
    engine::Vec2 buttonODefault_{0, 0};
    engine::Vec2 buttonRDefault_{0, 0};
    engine::Vec2 joystickDefault_{0, 0};
    engine::Vec2 joystickHatDefault_{0, 0};

    bool stoodDown_ = false;
};

/// Beside the Game: on low-end hardware it would remove its object; no hardware counts as such.
class DestroyOn3G : public engine::Component {
public:
    static constexpr std::string_view TypeName = "DestroyOn3G";
    void OnCreate() override { (void)Game::IsLowEndHardware(); }
};
