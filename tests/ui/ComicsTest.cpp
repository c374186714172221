// The story comics screen as shipped: which pages a story position shows, what it stores, and
// where its last press leads.

#include "ComicsFixture.h"

#include "engine/render/Texture.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Text.h"
#include "ui/NewComics.h"

#include <algorithm>
#include <tuple>

namespace Prefs = engine::Preferences;

namespace {

// A scene load replaces the screen's objects, so the helpers look the component up again on every
// call. A reference a test keeps from Screen() holds only until the next load.
class ComicsScreen : public uitest::BetweenLevels {
protected:
    NewComics& Screen() {
        engine::Object* o = world.Find("Comics");
        NewComics* comics = o ? o->Get<NewComics>() : nullptr;
        // The function returns a reference and so has nothing to hand back here. It ends the whole
        // test program once the last load error is reported.
        if (!comics) {
            ADD_FAILURE() << "the Comics scene has no NewComics: " << lastLoadError;
            std::abort();
        }
        return *comics;
    }
    /// The path of the picture on the page, or "" for none.
    std::string PagePicture() {
        // Each link may be empty: outside the story the page has no picture, and "" is then the
        // expected answer.
        const engine::Image* image = Screen().image;
        if (!image || !image->Sprite || !image->Sprite->texture) return "";
        return image->Sprite->texture->Path();
    }
    /// Indices of the captions shown.
    std::vector<int> CaptionsShown() {
        std::vector<int> shown;
        const auto& zi = Screen().zi;
        for (size_t i = 0; i < zi.size(); ++i)
            if (zi[i]->ActiveInHierarchy()) shown.push_back(static_cast<int>(i));
        return shown;
    }
    // Gives the first active caption only; a second one shown by mistake would be seen by
    // CaptionsShown alone.
    std::string Caption() {
        for (engine::Object* caption : Screen().zi)
            if (caption->ActiveInHierarchy()) return caption->Get<engine::Text>()->GetText();
        return "";
    }
};

}  // namespace

TEST_F(ComicsScreen, AStoryPositionSavesOpensChaptersShowsItsPagesAndCardAndStartsTheChapter) {
    StoryAt("Comics03", E_GameDifficulty::Hard);
    ASSERT_EQ(world.SceneName(), "Comics");
    NewComics& comics = Screen();
    EXPECT_EQ(Prefs::GetInt("SinglePlayerSaveExist"), 1);
    EXPECT_EQ(Prefs::GetString("SinglePlayerLevel"), "Comics03");
    // The stored number is one less than the position's: Comics03 gives 2, Comics07 gives 6.
    EXPECT_EQ(Prefs::GetInt("MissionsUnlocked"), 2);
    EXPECT_EQ(comics.nowCurrentLevel, 2);
    EXPECT_EQ(comics.nextLevel, "level02");
    ASSERT_EQ(comics.zi.size(), 16u);

    EXPECT_EQ(PagePicture(), "image/comics03_1");
    // Sixteen captions make two for each of eight positions, so page one of Comics03 is at (3 - 1)
    // * 2 = 4 and page two at 5.
    EXPECT_EQ(CaptionsShown(), std::vector<int>{4});
    EXPECT_EQ(Caption(), VornixManage::GetInstance().GetLanguageText("Comics03_1"));
    EXPECT_NE(Caption(), "Comics03_1") << "the caption has a text in the table";

    // A key still held from the level cannot skip a page unseen.
    Seconds(0.5f);
    // This press comes too early and must leave nowIndex at 1. The further 0.6 s brings the page
    // to about 1.1 s, when a press counts. Turning a page does not start the wait again, so the
    // click below works at once.
    Tap(engine::KeyCode::Space);
    EXPECT_EQ(comics.nowIndex, 1);
    Seconds(0.6f);

    Tap(engine::KeyCode::Space);
    EXPECT_EQ(PagePicture(), "image/comics03_2");
    EXPECT_EQ(CaptionsShown(), std::vector<int>{5});
    EXPECT_FALSE(comics.CardShown());

    // The button turns a page too, and its click is no second press.
    ASSERT_TRUE(Click("NewComics.Next", "Next"));
    // A click counted twice would pass the card and load level02, destroying the screen that
    // `comics` refers to; the ASSERT stops the test before that reference is used.
    ASSERT_TRUE(comics.CardShown());
    EXPECT_TRUE(comics.show->ActiveInHierarchy());
    EXPECT_FALSE(comics.comics->ActiveInHierarchy());
    EXPECT_EQ(comics.title->GetText(), "Chapter Three\nThe Mill Terraces");
    EXPECT_EQ(comics.info->GetText(), VornixManage::GetInstance().GetLanguageText("Comics03_info"));

    Tap(engine::KeyCode::Return);
    EXPECT_EQ(game->CurrentLevel(), "level02");
    EXPECT_EQ(world.SceneName(), "level02");
}

TEST_F(ComicsScreen, OpenedChaptersNeverCloseAgain) {
    Prefs::SetInt("MissionsUnlocked", 5);
    // Comics03 by itself would store 2, so the 5 has to survive; Comics07 stands for 6 and may
    // raise it.
    StoryAt("Comics03", E_GameDifficulty::Normal);
    EXPECT_EQ(Prefs::GetInt("MissionsUnlocked"), 5);
    StoryAt("Comics07", E_GameDifficulty::Normal);
    EXPECT_EQ(Prefs::GetInt("MissionsUnlocked"), 6);
}

TEST_F(ComicsScreen, EveryStoryPositionHasBothPagesAndACard) {
    // Captures from before the first load, so the checks after the loop cover the messages of all
    // positions.
    LogCapture log;
    for (const NewComics::StoryStep& step : NewComics::Story) {
        StoryAt(std::string(step.position), E_GameDifficulty::Easy);
        ASSERT_EQ(world.SceneName(), "Comics") << step.position;
        for (int page = 1; page <= 2; ++page) {
            EXPECT_EQ(engine::ToLower(PagePicture()),
                      engine::ToLower(NewComics::PagePath(step.position, page)));
            const std::string key = std::string(step.position) + "_" + std::to_string(page);
            EXPECT_EQ(Caption(), VornixManage::GetInstance().GetLanguageText(key));
            // Longer than the wait that holds off the opening press. The second page does not need
            // it, but it does no harm there.
            Seconds(1.1f);
            Tap(engine::KeyCode::Space);
        }
        ASSERT_TRUE(Screen().CardShown()) << step.position;
        const engine::Image* card =
            Screen().show->GetTransform().Find("Card")->GetObject().Get<engine::Image>();
        ASSERT_TRUE(card && card->Sprite && card->Sprite->texture);
        // `step` is a reference into Story, so the pointer difference is its index: the first step
        // gives 0 + 1 and card01. Looping over copies would break this.
        EXPECT_EQ(engine::ToLower(card->Sprite->texture->Path()),
                  "images/comics/card0" + std::to_string(&step - NewComics::Story.data() + 1));
        // A key without a text shows as the key itself, so a title equal to its key means the
        // table lacks it.
        EXPECT_NE(Screen().title->GetText(), std::string(step.position) + "_title");
        EXPECT_NE(Screen().info->GetText(), std::string(step.position) + "_info");
        Tap(engine::KeyCode::Space);
        // Only the level asked for is compared, not the scene loaded, because that level's scene
        // may not be baked yet.
        EXPECT_EQ(game->CurrentLevel(), step.nextScene) << step.position;
    }
    // Levels still being built may fail to load; the pages and texts must not.
    for (const std::string& e : log.Of(engine::LogLevel::Error))
        EXPECT_EQ(e.find("image/"), std::string::npos) << e;
    for (const std::string& w : log.Of(engine::LogLevel::Warning))
        EXPECT_EQ(w.find("no language key"), std::string::npos) << w;
}

TEST_F(ComicsScreen, TheStorysEndRecordsTheFinishAtItsDifficulty) {
    // One finish of the story: the flags already stored, the flag it must add and the achievements
    // it must report, in order.
    struct Case {
        E_GameDifficulty difficulty;
        std::vector<const char*> finishedBefore;
        const char* flag;
        std::vector<int> achievements;
    };
    // 23 comes only when the other three flags are already set, so this finish completes all four.
    // On Normal it precedes 21, the achievement for reaching Comics08, so the order of the two
    // reports is checked too.
    const std::vector<Case> cases{
        {E_GameDifficulty::Hoh, {"Easy", "Normal", "Hard"}, "Hoh", {30, 23}},
        {E_GameDifficulty::Easy, {}, "Easy", {9}},
        {E_GameDifficulty::Hard, {"Hoh"}, "Hard", {10}},
        // Normal has no finish achievement of its own, but reaching each position on it does.
        {E_GameDifficulty::Normal, {"Easy", "Hard", "Hoh"}, "Normal", {23, 21}},
    };
    for (const Case& c : cases) {
        // Flags left by the previous case would otherwise count as finished difficulties and bring
        // 23 too early.
        Prefs::DeleteAll();
        for (const char* flag : c.finishedBefore) Prefs::SetInt(flag, 1);
        LogCapture log;
        StoryAt("Comics08", c.difficulty);
        EXPECT_EQ(Prefs::GetInt(c.flag), 1) << c.flag;
        EXPECT_EQ(Achievements(log), c.achievements) << c.flag;
        EXPECT_EQ(Screen().nextLevel, "MainMenu");
    }
}

TEST_F(ComicsScreen, OnlyNormalReportsReachingAStoryPosition) {
    // The number is the position plus 13: Comics02 gives 15 and Comics06 gives 19. Comics01, where
    // the story starts, reports nothing.
    for (auto [difficulty, position, expected] :
         {std::tuple{E_GameDifficulty::Normal, "Comics01", std::vector<int>{}},
          std::tuple{E_GameDifficulty::Normal, "Comics02", std::vector<int>{15}},
          std::tuple{E_GameDifficulty::Normal, "Comics06", std::vector<int>{19}},
          std::tuple{E_GameDifficulty::Hard, "Comics06", std::vector<int>{}}}) {
        LogCapture log;
        StoryAt(position, difficulty);
        EXPECT_EQ(Achievements(log), expected) << position;
    }
}

TEST_F(ComicsScreen, OutsideTheStoryTheCardLeadsBackToTheMenu) {
    // The tutorial's run reaches the screen with no story position: no save, no pages.
    game->StartTutorial();
    Frames(1);
    // Starts after the tutorial's own load, so errors from that level do not count against the
    // comics screen.
    LogCapture log;
    world.LoadSceneNow("Comics");
    Frames(1);
    NewComics& comics = Screen();
    EXPECT_EQ(Prefs::GetInt("TutorialSaveExist"), 0);
    EXPECT_EQ(PagePicture(), "");
    EXPECT_TRUE(log.Of(engine::LogLevel::Error).empty())
        << "no page is asked for outside the story";

    Seconds(1.1f);
    // Even without pictures there are two pages to turn, so the first two presses reach the card
    // and the third leaves it.
    Tap(engine::KeyCode::Space);
    Tap(engine::KeyCode::Space);
    EXPECT_TRUE(comics.CardShown());
    Tap(engine::KeyCode::Space);
    EXPECT_EQ(world.SceneName(), "MainMenu");
}
