/*
 * Moves the record of a run between memory, the preference store, the shop and the scenes. A start
 * or resume operation first clears the scene singletons, then sets gameType_, which Key puts in
 * front of the save and statistics keys; only after that may it clear or load a save, or it would
 * touch the keys of the previous run type. Values the mode dictates are set after Save_Load, which
 * would overwrite them, and the scene change comes last. Story purchases also raise the
 * best-bought records, from which chapter and survival runs take their upgrades.
 */
#include "world/Game.h"

#include "characters/Agent.h"
#include "characters/ComponentPlayer.h"
#include "characters/Player.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "presentation/Achievements.h"
#include "presentation/CameraBehaviour.h"
#include "presentation/CombatEffectsManager.h"
#include "presentation/SoundDataManager.h"
#include "presentation/SpriteEffectsManager.h"
#include "ui/GuiElementData.h"
#include "ui/NewUIManager.h"
#include "ui/VornixManage.h"
#include "world/Mission.h"
#include "world/ProjectileManager.h"

#include <algorithm>

namespace Prefs = engine::Preferences;

Game* Game::Instance = nullptr;

Game::~Game() {
    // The record goes with its world: a later world (another run of the game in this process)
    // makes its own rather than finding this one gone.
    if (Instance == this) Instance = nullptr;
}

const std::array<E_SwordLevelPrice, 5> Game::PriceSword{
    E_SwordLevelPrice::One, E_SwordLevelPrice::Two, E_SwordLevelPrice::Three,
    E_SwordLevelPrice::Four, E_SwordLevelPrice::Five};
const std::array<E_HealtLevelPrice, 3> Game::PriceHealth{
    E_HealtLevelPrice::One, E_HealtLevelPrice::Two, E_HealtLevelPrice::Three};
const std::array<E_ComboLevelPrice, 3> Game::PriceCombo{
    E_ComboLevelPrice::One, E_ComboLevelPrice::Two, E_ComboLevelPrice::Three};

namespace {

// Scene names.
constexpr const char* kMainMenu = "MainMenu";
// Also the prefix by which SceneOf recognises a story position, so the positions in kKnownLevels
// must begin with exactly this text.
constexpr const char* kComics = "Comics";
constexpr const char* kEmpty = "empty";
constexpr const char* kScoreScreen = "ScoreScreen";
constexpr const char* kDojo = "dojo";
constexpr const char* kTutorial = "tutorial";
constexpr const char* kFirstLevel = "level01";

/// The chapter select, in story order (no level carries the number 04).
constexpr std::array<const char*, 7> kChapters{"level01", "level01b", "level02", "level03",
                                               "level05", "level06",  "level07"};

/// What a stored level may name: a level scene, a story position, or the menu that follows the
/// story's last position.
constexpr std::array<std::string_view, 18> kKnownLevels{
    "level01",  "level01b", "level02",  "level03",  "level05",  "level06",
    "level07",  "dojo",     "tutorial", "Comics01", "Comics02", "Comics03",
    "Comics04", "Comics05", "Comics06", "Comics07", "Comics08", "MainMenu"};

// The statistics keys, in the order they are cleared and written.
constexpr std::string_view kInjuries = "NumberOfInjuries";
constexpr std::string_view kDeaths = "NumberOfDeath";
constexpr std::string_view kBlocked = "NumberOfBlockedHits";
constexpr std::string_view kScore = "Score";
constexpr std::string_view kKnockdowns = "NumberOfKnockdowns";
constexpr std::string_view kCriticals = "NumberOfCriticals";
constexpr std::string_view kBreakBlocks = "NumberOfBreakBlocks";
constexpr std::string_view kBarrels = "NumberOfBarrels";
constexpr std::array<std::string_view, 8> kStatistics{
    kInjuries, kDeaths, kBlocked, kScore, kKnockdowns, kCriticals, kBreakBlocks, kBarrels};

// This key and the three below are used without a run type in front, so they are shared by all
// kinds of run and survive Save_Clear.
constexpr std::string_view kFirstTime = "firstTime";
constexpr std::string_view kMissionsUnlocked = "MissionsUnlocked";
// The trailing space is part of the key; dropping it would lose the records already stored.
constexpr std::string_view kBestSword = "Sword ";
constexpr std::string_view kBestHealth = "Health ";

/// Money and counts read back from a save are held to this: far above anything a run earns, far
/// below where the next reward added to it would overflow. A save never holds a debt either.
constexpr int kMostStored = 100'000'000;

// A stored -5 reads as 0 and a stored 250,000,000 as 100,000,000.
int StoredAmount(int stored) {
    return std::clamp(stored, 0, kMostStored);
}

/// Achievement numbers of the combos raised to their last level start here.
constexpr int kComboAchievementBase = 3;

// Clamps as an int before the cast, so a stored number outside the range never becomes an enum
// value. It relies on the values between lowest and highest having no gaps.
template <class E>
E ClampLevel(int stored, E lowest, E highest) {
    return static_cast<E>(std::clamp(stored, static_cast<int>(lowest), static_cast<int>(highest)));
}

E_SwordLevel ValidSword(int stored) {
    return ClampLevel(stored, E_SwordLevel::One, E_SwordLevel::Max);
}
E_HealthLevel ValidHealth(int stored) {
    return ClampLevel(stored, E_HealthLevel::One, E_HealthLevel::Max);
}
E_ComboLevel ValidCombo(int stored) {
    return ClampLevel(stored, E_ComboLevel::One, E_ComboLevel::Max);
}
E_GameDifficulty ValidDifficulty(int stored) {
    return ClampLevel(stored, E_GameDifficulty::Easy, E_GameDifficulty::Hoh);
}

// Guards both the ComboLevel array and the stored combo keys against an index outside 0 to 5.
bool IsValidCombo(int index) {
    return index >= 0 && index < Game::ComboCount;
}

// Index 2 gives "Combo 2", with a space, whereas a run's own save uses "Combo2" behind its run
// type.
std::string BestComboKey(int index) {
    return "Combo " + std::to_string(index);
}

engine::Vec2 LowerLeft(int left, int bottom) {
    return {static_cast<float>(left), static_cast<float>(bottom)};
}

}  // namespace

// ---------------------------------------------------------------------------------- creation

void Game::Describe(engine::Fields& fields) {
    // The difficulty arrives as a plain int from the handler's argument, so it is clamped like a
    // stored one.
    fields.Handler("StartNewGame",
                   [this](const engine::HandlerArg& a) { StartNewGame(ValidDifficulty(a.i)); });
    fields.Handler("ResumeSinglePlayer",
                   [this](const engine::HandlerArg&) { ResumeSinglePlayer(); });
    fields.Handler("StartSurvivalMode", [this](const engine::HandlerArg&) { StartSurvivalMode(); });
    fields.Handler("ResumeSurvivalMode",
                   [this](const engine::HandlerArg&) { ResumeSurvivalMode(); });
    fields.Handler("StartTutorial", [this](const engine::HandlerArg&) { StartTutorial(); });
    fields.Handler("LoadScoreScreen", [this](const engine::HandlerArg&) { LoadScoreScreen(); });
    fields.Handler("LoadMainMenu", [this](const engine::HandlerArg&) { LoadMainMenu(); });
}

// The first copy claims Instance, survives scene loads and reads the control layout. A later copy
// returns before it can touch any of that, so the running record is not disturbed.
void Game::OnCreate() {
    // The language table is wanted by every screen, also when this copy stands down.
    VornixManage::GetInstance();
    if (Instance) {
        // The first Game stays in charge; this one does nothing from now on.
        stoodDown_ = true;
        SetEnabled(false);
        return;
    }
    Instance = this;
    GetObject().KeepAcrossLoads();
    LoadControls();

    // The default places are read once, before any offset is added. The position getters add the
    // player's offset to them on each call, so setting an offset back to zero restores the default
    // exactly.
    buttonXDefault_ =
        LowerLeft(GuiButtonX::Instance().ScreenLeft(), GuiButtonX::Instance().ScreenBottom());
    buttonODefault_ =
        LowerLeft(GuiButtonY::Instance().ScreenLeft(), GuiButtonY::Instance().ScreenBottom());
    buttonRDefault_ =
        LowerLeft(GuiButtonRoll::Instance().ScreenLeft(), GuiButtonRoll::Instance().ScreenBottom());
    joystickDefault_ =
        LowerLeft(GuiJoystick::Instance().ScreenLeft(), GuiJoystick::Instance().ScreenBottom());
    joystickHatDefault_ = LowerLeft(GuiJoystickHat::ScreenLeft(), GuiJoystickHat::ScreenBottom());
}

void Game::Start() {
    // The first scene only holds the Game: go on to the scene asked for on the command line,
    // or to the main menu.
    if (stoodDown_ || GetWorld().SceneName() != "Boot") return;
    const std::string& requested = engine::Platform::RequestedScene();
    // A request for "Boot" counts as no request, since that scene has nothing to show.
    LoadScene(requested.empty() || requested == "Boot" ? kMainMenu : requested);
}

void Game::FixedStep() {
    // A hit at level time 12 sets the end to 15, and another at 14 moves it to 17; the first step
    // past that zeroes the count. The test for at least one hit keeps SetHits(0), which itself
    // sets a new end time, from being repeated for ever.
    if (TimeToClearHits < engine::Time::SinceLevelLoad() && hits_ >= 1) SetHits(0);
}

// ---------------------------------------------------------------------------------- the record

void Game::SetMoney(int money) {
    int old = money_;
    money_ = money;
    if (NewUIManager::Instance) NewUIManager::Instance->SetMoney(old, money_);
}

void Game::SetHits(int hits) {
    hits_ = hits;
    TimeToClearHits = engine::Time::SinceLevelLoad() + HitSeriesSeconds;
    if (gameState_ == E_GameState::Game && NewUIManager::Instance)
        NewUIManager::Instance->SetHitsCount(hits_);
}

void Game::SetNumberOfDeath(int deaths) {
    numberOfDeath_ = deaths;
    // This key has no run type in front, so it is a separate entry from the one SaveStatistics
    // writes and LoadStatistics reads.
    if (gameState_ == E_GameState::Game) Prefs::SetInt(kDeaths, deaths);
}

// ---------------------------------------------------------------------------------- economy

bool Game::HealthLevelMaxed() const {
    return HealthLevel >= E_HealthLevel::Max;
}
bool Game::SwordLevelMaxed() const {
    return SwordLevel >= E_SwordLevel::Max;
}
bool Game::ComboLevelMaxed(int index) const {
    // The index is checked first, because the array must not be read with a bad one.
    return !IsValidCombo(index) || ComboLevel[index] >= E_ComboLevel::Max;
}

// Each price table is indexed by the current level; a level below One (never the case once a
// save is loaded) finds no price either.
bool Game::CouldBuyHealthLevel() const {
    int at = static_cast<int>(HealthLevel);
    // The maxed test stands before the table lookup so that the top level is never used as an
    // index. Money equal to the price is enough.
    return !HealthLevelMaxed() && at >= 0 && money_ >= static_cast<int>(PriceHealth[at]);
}
bool Game::CouldBuySwordLevel() const {
    int at = static_cast<int>(SwordLevel);
    return !SwordLevelMaxed() && at >= 0 && money_ >= static_cast<int>(PriceSword[at]);
}
bool Game::CouldBuyComboLevel(int index) const {
    // Covers a bad index as well as a finished combo, so the array and price table below are read
    // only for a combo that can still rise.
    if (ComboLevelMaxed(index)) return false;
    int at = static_cast<int>(ComboLevel[index]);
    return at >= 0 && money_ >= static_cast<int>(PriceCombo[at]);
}

// 0 is health, 1 is sword and any other number is combo. Without sound data or a main camera it
// stays silent, and the purchase stands regardless.
void Game::PlayShopSound(int which) const {
    SoundDataManager* sounds = SoundDataManager::Instance;
    engine::Camera* camera = engine::Camera::Main();
    if (!sounds || !camera) return;
    engine::SoundClip* clip = which == 0   ? sounds->ShopBuyHealth
                              : which == 1 ? sounds->ShopBuySword
                                           : sounds->ShopBuyCombo;
    engine::Audio::PlayClipAtPoint(clip, camera->GetTransform().Position());
}

void Game::BuyHealthLevel() {
    if (!CouldBuyHealthLevel()) return;
    // The price must be taken before the level rises; afterwards the same lookup would give the
    // price of the following step, or run past the table at the last one.
    SetMoney(money_ - static_cast<int>(PriceHealth[static_cast<int>(HealthLevel)]));
    HealthLevel = ValidHealth(static_cast<int>(HealthLevel) + 1);
    // Only story purchases count towards the best records. Chapter and survival runs start from
    // those records, so what is bought there must not feed back into them.
    if (gameType_ == E_GameType::SinglePlayer) UnlockHealth(HealthLevel);
    Agent* hero = Player::Instance ? Player::Instance->GetAgent() : nullptr;
    // Comes after the level change, so the HUD receives the hero's maximum as it stands once the
    // upgrade is in place.
    if (NewUIManager::Instance && hero)
        NewUIManager::Instance->SetHealthPercent(hero->BlackBoard.Health,
                                                 hero->BlackBoard.RealMaxHealth());
    PlayShopSound(0);
}

void Game::BuySwordLevel() {
    if (!CouldBuySwordLevel()) return;
    SetMoney(money_ - static_cast<int>(PriceSword[static_cast<int>(SwordLevel)]));
    PlayShopSound(1);
    SwordLevel = ValidSword(static_cast<int>(SwordLevel) + 1);
    // Runs after the raise, so the level just reached is recorded rather than the one left behind.
    if (gameType_ == E_GameType::SinglePlayer) UnlockSword(SwordLevel);
}

void Game::BuyComboLevel(int index) {
    if (!CouldBuyComboLevel(index)) return;
    SetMoney(money_ - static_cast<int>(PriceCombo[static_cast<int>(ComboLevel[index])]));
    ComboLevel[index] = ValidCombo(static_cast<int>(ComboLevel[index]) + 1);
    if (gameType_ == E_GameType::SinglePlayer) UnlockCombo(index, ComboLevel[index]);
    PlayShopSound(2);
}

void Game::UnlockMission(int count) {
    // With 3 stored, a count of 2 changes nothing and a count of 5 stores 5, so replaying an early
    // chapter cannot lock later ones.
    if (Prefs::GetInt(kMissionsUnlocked, 0) < count) Prefs::SetInt(kMissionsUnlocked, count);
}

int Game::GetUnlockedMission() const {
    // A count of chapters offered: none up to every chapter of the table.
    return std::clamp(Prefs::GetInt(kMissionsUnlocked, 0), 0, static_cast<int>(kChapters.size()));
}

void Game::UnlockCombo(int comboIndex, E_ComboLevel comboLevel) {
    if (!IsValidCombo(comboIndex)) return;
    std::string key = BestComboKey(comboIndex);
    // A missing record counts as 1, the starting level, so only a real upgrade is written.
    if (Prefs::GetInt(key, 1) < static_cast<int>(comboLevel))
        Prefs::SetInt(key, static_cast<int>(comboLevel));
    // Stands outside the comparison above, so reaching level Three is reported even when the
    // record already holds it. Combo 0 reports achievement 3 and combo 5 reports 8.
    if (comboLevel == E_ComboLevel::Three)
        Achievements::UnlockAchievement(comboIndex + kComboAchievementBase);
}

E_ComboLevel Game::GetUnlockedCombo(int comboIndex) const {
    // A bad index reads as the starting level, so callers need no check of their own.
    if (!IsValidCombo(comboIndex)) return E_ComboLevel::One;
    return ValidCombo(Prefs::GetInt(BestComboKey(comboIndex), 1));
}

void Game::UnlockHealth(E_HealthLevel heatlh) {
    if (Prefs::GetInt(kBestHealth, 1) < static_cast<int>(heatlh))
        Prefs::SetInt(kBestHealth, static_cast<int>(heatlh));
}

E_HealthLevel Game::GetUnlockedHealth() const {
    // Clamped on reading, so a damaged record still gives a level the game has.
    return ValidHealth(Prefs::GetInt(kBestHealth, 1));
}

void Game::UnlockSword(E_SwordLevel sword) {
    if (Prefs::GetInt(kBestSword, 1) < static_cast<int>(sword))
        Prefs::SetInt(kBestSword, static_cast<int>(sword));
}

E_SwordLevel Game::GetUnlockedSword() const {
    return ValidSword(Prefs::GetInt(kBestSword, 1));
}

// ---------------------------------------------------------------------------------- saves

std::string Game::Key(std::string_view suffix) const {
    // Depends on gameType_ at the moment of the call: each run type has its own save and
    // statistics, and changing the type between a save and a load switches to another set of keys.
    return NameOf(gameType_) + std::string(suffix);
}

// Writes the level, zone, round, difficulty, money and upgrades, but not the score or other
// statistics, which go through SaveStatistics.
void Game::Save_Save() {
    Prefs::SetInt(Key("SaveExist"), 1);
    Prefs::SetString(Key("Level"), currentLevel_);
    // The zone comes from the live Mission, not from currentGameZone_. After ClearInstances there
    // is no Mission and zone 0 would be stored, so save before leaving the scene.
    Prefs::SetInt(Key("GameZone"), Mission::Instance ? Mission::Instance->GameZoneIndex() : 0);
    Prefs::SetInt(Key("SurvivalRound"), currentSurvivalRound_);
    Prefs::SetInt(Key("Difficulty"), static_cast<int>(GameDifficulty));
    Prefs::SetInt(Key("Money"), money_);
    Prefs::SetInt(Key("Sword"), static_cast<int>(SwordLevel));
    Prefs::SetInt(Key("Health"), static_cast<int>(HealthLevel));
    for (int i = 0; i < ComboCount; ++i)
        Prefs::SetInt(Key("Combo" + std::to_string(i)), static_cast<int>(ComboLevel[i]));
    if (NewUIManager::Instance) NewUIManager::Instance->ShowSaveProgress();
}

void Game::Save_Clear() {
    // Makes IsResumePossible false for this run type until the next Save_Save, so a run left
    // before its first checkpoint cannot be resumed.
    Prefs::SetInt(Key("SaveExist"), 0);
    Prefs::SetString(Key("Level"), kFirstLevel);
    Prefs::SetInt(Key("GameZone"), 0);
    Prefs::SetInt(Key("SurvivalRound"), 0);
    Prefs::SetInt(Key("Difficulty"), 0);
    Prefs::SetInt(Key("Money"), 0);
    // Upgrades are reset to 1, not 0, since 1 is the level a run starts with.
    Prefs::SetInt(Key("Sword"), 1);
    Prefs::SetInt(Key("Health"), 1);
    for (int i = 0; i < ComboCount; ++i) Prefs::SetInt(Key("Combo" + std::to_string(i)), 1);
}

// Does not look at SaveExist: missing keys simply give their defaults. Callers that offer a resume
// ask IsResumePossible beforehand.
void Game::Save_Load() {
    currentLevel_ = KnownLevelOr01(Prefs::GetString(Key("Level"), kFirstLevel));
    // Only negative values are corrected here; no upper limit is applied to the zone or the round.
    currentGameZone_ = std::max(0, Prefs::GetInt(Key("GameZone"), 0));
    currentSurvivalRound_ = std::max(0, Prefs::GetInt(Key("SurvivalRound"), 0));
    GameDifficulty = ValidDifficulty(Prefs::GetInt(Key("Difficulty"), 0));
    SetMoney(StoredAmount(Prefs::GetInt(Key("Money"), 0)));
    // A run type never saved reads level 0, below every price table and combo: take level One.
    SwordLevel = ValidSword(Prefs::GetInt(Key("Sword"), 0));
    HealthLevel = ValidHealth(Prefs::GetInt(Key("Health"), 0));
    for (int i = 0; i < ComboCount; ++i)
        ComboLevel[i] = ValidCombo(Prefs::GetInt(Key("Combo" + std::to_string(i)), 0));
}

bool Game::IsResumePossible(E_GameType gameType) const {
    // Builds the key from its argument instead of calling Key, so a menu can ask about a run type
    // that is not the current one.
    return Prefs::GetInt(NameOf(gameType) + "SaveExist", 0) == 1;
}

// Zeroes the stored entries and then loads them, so memory and store agree and the fields need no
// second list of resets. A new statistic must be added to kStatistics as well as to the load and
// save functions.
void Game::ClearStatistics() {
    for (std::string_view key : kStatistics) Prefs::SetInt(Key(key), 0);
    LoadStatistics();
}

void Game::LoadStatistics() {
    NumberOfInjuries = StoredAmount(Prefs::GetInt(Key(kInjuries), 0));
    // Goes through the setter, so while the game is being played the entry without a run type is
    // brought up to date too.
    SetNumberOfDeath(StoredAmount(Prefs::GetInt(Key(kDeaths), 0)));
    score_ = StoredAmount(Prefs::GetInt(Key(kScore), 0));
    NumberOfBlockedHits = StoredAmount(Prefs::GetInt(Key(kBlocked), 0));
    NumberOfKnockdowns = StoredAmount(Prefs::GetInt(Key(kKnockdowns), 0));
    NumberOfCriticals = StoredAmount(Prefs::GetInt(Key(kCriticals), 0));
    NumberOfBreakBlocks = StoredAmount(Prefs::GetInt(Key(kBreakBlocks), 0));
    NumberOfBarrels = StoredAmount(Prefs::GetInt(Key(kBarrels), 0));
}

// Writes the counts unclamped; the limits are applied when they are read back.
void Game::SaveStatistics() {
    Prefs::SetInt(Key(kInjuries), NumberOfInjuries);
    Prefs::SetInt(Key(kDeaths), numberOfDeath_);
    Prefs::SetInt(Key(kBlocked), NumberOfBlockedHits);
    Prefs::SetInt(Key(kScore), score_);
    Prefs::SetInt(Key(kKnockdowns), NumberOfKnockdowns);
    Prefs::SetInt(Key(kCriticals), NumberOfCriticals);
    Prefs::SetInt(Key(kBreakBlocks), NumberOfBreakBlocks);
    Prefs::SetInt(Key(kBarrels), NumberOfBarrels);
}

// The layout keys carry no run type: one layout serves every kind of run, and a player who never
// moved the controls gets zero offsets.
void Game::LoadControls() {
    ControlsButtonOffset = {Prefs::GetFloat("ControlsButtonOffsetX", 0),
                            Prefs::GetFloat("ControlsButtonOffsetY", 0)};
    ControlsJoystickOffset = {Prefs::GetFloat("ControlsJoystickOffsetX", 0),
                              Prefs::GetFloat("ControlsJoystickOffsetY", 0)};
}

void Game::SaveControls() {
    Prefs::SetFloat("ControlsButtonOffsetX", ControlsButtonOffset.x);
    Prefs::SetFloat("ControlsButtonOffsetY", ControlsButtonOffset.y);
    Prefs::SetFloat("ControlsJoystickOffsetX", ControlsJoystickOffset.x);
    Prefs::SetFloat("ControlsJoystickOffsetY", ControlsJoystickOffset.y);
}

// Resets memory only. The stored offsets return with the next LoadControls unless SaveControls is
// called first.
void Game::CleatControls() {
    ControlsButtonOffset = {0, 0};
    ControlsJoystickOffset = {0, 0};
}

bool Game::FirstTimePlayer() const {
    // Stays true until StartNewGame or StartTutorial writes 1; resuming a run or starting a
    // chapter does not change it.
    return Prefs::GetInt(kFirstTime, 0) == 0;
}

// Needs an exact match, including case: "Comics03" comes back unchanged, while "level04" and
// "Level02" both become "level01".
std::string Game::KnownLevelOr01(std::string_view level) {
    for (std::string_view known : kKnownLevels)
        if (known == level) return std::string(level);
    return kFirstLevel;
}

// ---------------------------------------------------------------------------------- scene flow

void Game::ClearInstances() {
    Player::Instance = nullptr;
    NewUIManager::Instance = nullptr;
    SpriteEffectsManager::Instance = nullptr;
    CameraBehaviour::Instance = nullptr;
    CombatEffectsManager::Instance = nullptr;
    SoundDataManager::Instance = nullptr;
    ProjectileManager::Instance = nullptr;
    Mission::Instance = nullptr;
}

void Game::LoadScene(const std::string& name) {
    engine::Time::SetScale(1);
    GetWorld().LoadScene(name);
}

std::string Game::SceneOf(const std::string& level) {
    // "Comics03" gives "Comics" and "level05" gives itself. currentLevel_ keeps the full name, so
    // the story position is not lost when the shared scene loads.
    return level.starts_with(kComics) ? std::string(kComics) : level;
}

void Game::StartNewGame(E_GameDifficulty difficulty) {
    ClearInstances();
    gameType_ = E_GameType::SinglePlayer;
    Save_Clear();
    Save_Load();
    ClearStatistics();
    // Must follow Save_Load, which has just read the cleared difficulty into this field.
    GameDifficulty = difficulty;
    SetMoney(0);
    Prefs::SetInt(kFirstTime, 1);
    // Replaces the "level01" that the cleared save supplied, so a new story opens with its first
    // comic.
    currentLevel_ = "Comics01";
    LoadScene(kEmpty);
    LoadScene(kComics);
}

void Game::ResumeSinglePlayer() {
    ClearInstances();
    gameType_ = E_GameType::SinglePlayer;
    Save_Load();
    // A resume keeps the statistics gathered so far, whereas the start operations clear them.
    LoadStatistics();
    LoadScene(SceneOf(currentLevel_));
}

void Game::StartChapterMode(int index, E_GameDifficulty difficulty) {
    ClearInstances();
    gameType_ = E_GameType::ChapterOnly;
    Save_Clear();
    Save_Load();
    ClearStatistics();
    GameDifficulty = difficulty;
    // Index -1 gives "level01" and index 9 gives "level07". Set after Save_Load, which put the
    // cleared save's level here.
    currentLevel_ = kChapters[std::clamp(index, 0, static_cast<int>(kChapters.size()) - 1)];
    // The best story upgrades replace the starting levels that Save_Load has just read; run
    // earlier, they would be overwritten. Money stays at the cleared 0.
    for (int i = 0; i < ComboCount; ++i) ComboLevel[i] = GetUnlockedCombo(i);
    SwordLevel = GetUnlockedSword();
    HealthLevel = GetUnlockedHealth();
    LoadScene(currentLevel_);
}

void Game::StartSurvivalMode() {
    ClearInstances();
    gameType_ = E_GameType::Survival;
    ClearStatistics();
    Save_Clear();
    Save_Load();
    // Survival has a single difficulty, so the cleared value read by Save_Load is replaced.
    GameDifficulty = E_GameDifficulty::Hard;
    for (int i = 0; i < ComboCount; ++i) ComboLevel[i] = GetUnlockedCombo(i);
    SwordLevel = GetUnlockedSword();
    HealthLevel = GetUnlockedHealth();
    currentLevel_ = kDojo;
    LoadScene(kDojo);
}

void Game::ResumeSurvivalMode() {
    ClearInstances();
    gameType_ = E_GameType::Survival;
    // Upgrades come from the survival save itself and not from the best story records, so what was
    // bought during that run is kept.
    Save_Load();
    LoadStatistics();
    GameDifficulty = E_GameDifficulty::Hard;
    // The arena is fixed, so whatever level the save names is overridden.
    currentLevel_ = kDojo;
    LoadScene(kDojo);
}

void Game::StartTutorial() {
    ClearInstances();
    Prefs::SetInt(kFirstTime, 1);
    // Outside the Game state, SetHits does not show its count on the HUD and SetNumberOfDeath
    // stores nothing.
    gameState_ = E_GameState::Tutorial;
    gameType_ = E_GameType::Tutorial;
    currentLevel_ = kTutorial;
    // The tutorial has its own zones: never start in one left over from an earlier run.
    currentGameZone_ = 0;
    LoadScene(kTutorial);
}

// Money, upgrades and run type carry over to the next level, while a negative zone becomes 0.
void Game::LoadNextLevel(const std::string& nextLevel, int currentZone) {
    engine::Log::Info("Loading next level {}", nextLevel);
    currentLevel_ = nextLevel;
    currentGameZone_ = std::max(0, currentZone);
    ClearInstances();
    // Statistics belong to one level, so anything that shows the finished level's numbers must
    // have read them before this call.
    ClearStatistics();
    // Everything loaded stays for the run, so there is nothing to release after "empty".
    LoadScene(kEmpty);
    LoadScene(SceneOf(nextLevel));
}

// Leaves the statistics, currentLevel_ and NextLevelToLoad as they are, so the score screen can
// still read them.
void Game::LoadScoreScreen() {
    ClearInstances();
    LoadScene(kEmpty);
    LoadScene(kScoreScreen);
}

void Game::LoadMainMenu() {
    ClearInstances();
    if (gameState_ == E_GameState::MainMenu) return;
    engine::Time::SetScale(1);
    // Clears the amount in memory only. The stored save keeps its money, and a resume reads it
    // back through Save_Load.
    SetMoney(0);
    LoadScene(kMainMenu);
}

// ---------------------------------------------------------------------------------- player service

void Game::GameCenterPlayerLog() {
    GameCenterSupported = true;
    GameCenterPlayerIsLogged = true;
}
void Game::GameCenterNotSupported() {
    GameCenterSupported = false;
    GameCenterPlayerIsLogged = false;
}
// A failed login still means that the service exists, so only the logged-in flag drops; the error
// text is ignored.
void Game::GameCenterPlayerFailedToLog(const std::string& /*error*/) {
    GameCenterSupported = true;
    GameCenterPlayerIsLogged = false;
}
void Game::GameCenterPlayerLogOut() {
    GameCenterSupported = true;
    GameCenterPlayerIsLogged = false;
}
