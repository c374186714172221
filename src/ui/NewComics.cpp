/*
 * Shows the comic pages of the current story position, then a title card, then leaves for the next
 * scene. Start finds the position from the game, records progress and puts up the first page.
 * After that Step runs the fade and passes key presses to Next, which turns a page, brings up the
 * card or leaves, depending on nowIndex and cardShown_. Each change of picture restarts the fade
 * through StartTurn.
 */
#include "ui/NewComics.h"

#include "core/Mathfx.h"
#include "core/Tools.h"
#include "engine/audio/SoundClip.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Text.h"
#include "presentation/Achievements.h"
#include "ui/VornixManage.h"
#include "world/Game.h"

#include <algorithm>

namespace Prefs = engine::Preferences;

namespace {

/// What finishing the story at a difficulty stores and reports (-1: no achievement).
struct FinishRecord {
    E_GameDifficulty difficulty;
    std::string_view flag;
    int achievement;
};
constexpr std::array<FinishRecord, 4> kFinishRecords{{
    {E_GameDifficulty::Easy, "Easy", 9},
    {E_GameDifficulty::Normal, "Normal", -1},
    {E_GameDifficulty::Hard, "Hard", 10},
    {E_GameDifficulty::Hoh, "Hoh", 30},
}};
/// The story finished at every difficulty.
constexpr int kAllDifficultiesAchievement = 23;

/// Reaching a story position on Normal: "Comics02" reports 15, up to "Comics08" 21.
constexpr int kFirstPositionAchievement = 15;
// Index 0, the opening position, reports nothing.
constexpr int kFirstPositionWithAchievement = 1;

/// The index of a story position, or -1 outside the story.
int StoryIndex(std::string_view position) {
    for (size_t i = 0; i < NewComics::Story.size(); ++i)
        if (NewComics::Story[i].position == position) return static_cast<int>(i);
    // Callers use -1 both to skip story-only work and to avoid asking for pictures that belong to
    // no position.
    return -1;
}

}  // namespace

NewComics::NewComics() = default;
// Destroying the owned page sprite needs the full type of engine::Sprite, which is included above.
NewComics::~NewComics() = default;

void NewComics::Describe(engine::Fields& fields) {
    fields("title", title);
    fields("info", info);
    fields("comics", comics);
    fields("show", show);
    fields("clickSound", clickSound);
    fields("image", image);
    fields("zi", zi);
    fields("nextLevel", nextLevel);
    fields("nowIndex", nowIndex);
    fields("maxIndex", maxIndex);
    fields("nowCurrentLevel", nowCurrentLevel);
    // Lets the screen's buttons reach Next by name; the handler's argument is ignored.
    fields.Handler("Next", [this](const engine::HandlerArg&) { Next(); });
}

std::string NewComics::PagePath(std::string_view position, int page) {
    // Page 1 of "Comics02" is "image/Comics02_1".
    return "image/" + std::string(position) + "_" + std::to_string(page);
}

std::string NewComics::CardPath(std::string_view position) {
    if (StoryIndex(position) < 0) return {};
    // Only the part after "Comics" is kept, so "Comics02" gives "images/comics/card02". The story
    // check above also keeps an empty or short position away from substr, which throws when the
    // start lies past the end.
    return "images/comics/card" + std::string(position.substr(std::string_view("Comics").size()));
}

void NewComics::Start() {
    // Counts from the opening of the screen and is not reset by page turns, so the input delay in
    // Next applies once.
    canTime = 0;
    Game* game = Game::Instance;
    const std::string position = game ? game->CurrentLevel() : std::string();
    if (game && game->GameType() == E_GameType::SinglePlayer) game->Save_Save();

    // The finish is recorded on arrival at the last position, before any page has been turned.
    if (position == LastPosition) RecordStoryEnd();

    const int index = StoryIndex(position);
    if (game && game->GameDifficulty == E_GameDifficulty::Normal &&
        game->GameType() == E_GameType::SinglePlayer && index >= kFirstPositionWithAchievement)
        Achievements::UnlockAchievement(kFirstPositionAchievement + index -
                                        kFirstPositionWithAchievement);

    if (index >= 0) {
        // SetImage picks its caption by this index, so it has to be set before the call at the
        // end. Outside the story both fields keep the values they already had.
        nowCurrentLevel = index;
        nextLevel = std::string(Story[static_cast<size_t>(index)].nextScene);
    } else {
        engine::Log::Warning("comics: \"{}\" is no story position", position);
    }

    // The chapters before this position are open from now on.
    if (game) game->UnlockMission(nowCurrentLevel);

    if (comics) comics->SetActive(true);
    if (show) show->SetActive(false);
    SetImage();
}

void NewComics::RecordStoryEnd() {
    const Game* game = Game::Instance;
    if (!game) return;
    for (const FinishRecord& r : kFinishRecords) {
        if (r.difficulty != game->GameDifficulty) continue;
        // Stored before the count below, so that the present finish is included in it.
        Prefs::SetInt(r.flag, 1);
        if (r.achievement >= 0) Achievements::UnlockAchievement(r.achievement);
    }
    int finished = 0;
    // Each comparison adds 0 or 1, so a flag counts once whatever non-zero value it holds. With
    // three flags stored earlier, finishing the fourth difficulty brings the sum to 4.
    for (const FinishRecord& r : kFinishRecords) finished += Prefs::GetInt(r.flag, 0) != 0;
    if (finished == static_cast<int>(kFinishRecords.size()))
        Achievements::UnlockAchievement(kAllDifficultiesAchievement);
}

void NewComics::Step() {
    canTime += engine::Time::Delta();
    // The fade stops being updated once its time is up. The last step may overshoot TurnSeconds,
    // and the clamp makes it end at exactly 1.
    if (turnTime_ < TurnSeconds) {
        turnTime_ += engine::Time::Delta();
        ShowTurn(std::clamp(turnTime_ / TurnSeconds, 0.0f, 1.0f));
    }
    // Mouse buttons are left to the screen's buttons, which call Next themselves.
    if (Tools::AnyKeyDown()) Next();
}

void NewComics::SetImage() {
    const std::string position = Game::Instance ? Game::Instance->CurrentLevel() : std::string();
    // The new sprite goes up before the old one is let go. Outside the story (the screen
    // opened on its own) there is no page to ask for.
    std::unique_ptr<engine::Sprite> page =
        StoryIndex(position) >= 0 ? Tools::CreatSprite(PagePath(position, nowIndex)) : nullptr;
    // The image only borrows the pointer, while page_ owns the sprite. With no page the image is
    // given null.
    if (image) image->Sprite = page.get();
    page_ = std::move(page);

    for (engine::Object* caption : zi)
        if (caption) caption->SetActive(false);
    // Every position has two captions in a row, with pages counted from 1: position 2 shows entry
    // 4 on page 1 and entry 5 on page 2. An index outside the list, or an empty entry, leaves all
    // captions hidden.
    const int shown = nowCurrentLevel * 2 + nowIndex - 1;
    if (shown >= 0 && shown < static_cast<int>(zi.size()) && zi[static_cast<size_t>(shown)])
        zi[static_cast<size_t>(shown)]->SetActive(true);
    StartTurn();
}

// With maxIndex 2 and page 1 showing, the first call shows page 2, the second the card, and the
// third leaves the screen.
void NewComics::Next() {
    if (canTime < IgnoreInputSeconds) return;
    nowIndex += 1;
    if (nowIndex <= maxIndex) {
        SetImage();
        return;
    }
    Game* game = Game::Instance;
    if (!cardShown_) {
        const std::string position = game ? game->CurrentLevel() : std::string();
        VornixManage& language = VornixManage::GetInstance();
        if (title) title->SetText(language.GetLanguageText(position + "_title"));
        if (info) info->SetText(language.GetLanguageText(position + "_info"));
        const std::string card = CardPath(position);
        engine::Transform* cardObject = show ? show->GetTransform().Find("Card") : nullptr;
        engine::Image* cardImage =
            cardObject ? cardObject->GetObject().Get<engine::Image>() : nullptr;
        // If the card's object, path or sprite is missing, the card still opens with the picture
        // it already has.
        if (cardImage && !card.empty()) {
            card_ = Tools::CreatSprite(card);
            if (card_) cardImage->Sprite = card_.get();
        }
        if (show) show->SetActive(true);
        if (comics) comics->SetActive(false);
        // Must be set before StartTurn, because ShowTurn chooses between card and page graphics by
        // this flag.
        cardShown_ = true;
        StartTurn();
        return;
    }
    // Without a game there is nowhere to go, and the card stays up.
    if (!game) return;
    switch (game->GameType()) {
        case E_GameType::Tutorial:
            game->LoadMainMenu();
            break;
        case E_GameType::FirstTimeTutorial:
            // The new game keeps the difficulty already set on the game.
            game->StartNewGame(game->GameDifficulty);
            break;
        default:
            // Outside the story there is no chapter to go on to: back to the menu.
            if (nextLevel.empty())
                game->LoadMainMenu();
            else
                game->LoadNextLevel(nextLevel, 0);
            break;
    }
}

void NewComics::StartTurn() {
    turnTime_ = 0;
    // Applied at once, so the new picture does not wait for the next Step to become transparent.
    ShowTurn(0);
}

void NewComics::ShowTurn(float opacity) {
    // A page turn fades in the picture and its caption; the card comes up whole.
    std::vector<engine::Graphic*> graphics;
    // The graphics are gathered anew on each call, since the set changes when the card replaces
    // the pages.
    if (cardShown_) {
        if (show) show->GetAllInChildren(graphics);
    } else {
        if (image) graphics.push_back(image);
        for (engine::Object* caption : zi)
            if (caption) caption->GetAllInChildren(graphics);
    }
    const float eased = Mathfx::Hermite(0, 1, opacity);
    for (engine::Graphic* g : graphics) g->SetAnimatedAlpha(eased);
}
