// The 3D comic book as shipped, pressed at its buttons: turning, rewinding and leaving, the
// dimming of buttons that cannot act, and what opening the book records of the run.

#include "MainMenuFixture.h"

#include "engine/render/Material.h"
#include "legacy_ui/ComixLevel.h"

#include <algorithm>
#include <array>

namespace Prefs = engine::Preferences;
using legacytest::Screen3D;

namespace {

class LegacyComixLevel : public Screen3D {
protected:
    ComixLevel& OpenBook() {
        Open("LegacyComics");
        book = Named("Comix").Get<ComixLevel>();
        if (!book) throw std::runtime_error("the comic scene holds no ComixLevel");
        Seconds(1);  // the book opens, the buttons slide in
        return *book;
    }
    /// Presses a button and lets its page turn.
    void Press(const std::string& button) {
        Click(button + " Face");
        Seconds(0.5f);
    }
    static float Alpha(const std::vector<engine::Material*>& materials) {
        EXPECT_FALSE(materials.empty());
        return materials.empty() ? -1 : materials.front()->GetColor("_Color").a;
    }
    /// Rewind, previous and next as drawn: 1 shown, 0.2 dimmed.
    std::array<float, 3> Shown() const {
        return {Alpha(book->MatRew), Alpha(book->MatPrev), Alpha(book->MatNext)};
    }
    ComixLevel* book = nullptr;
};

constexpr float Dim = ComixLevel::DimmedAlpha;

}  // namespace

TEST_F(LegacyComixLevel, TurnsPageByPageAndDimsTheButtonsThatCannotAct) {
    OpenBook();
    EXPECT_EQ(book->CurrentPage, 0);
    EXPECT_EQ(Shown(), (std::array<float, 3>{Dim, Dim, 1}));

    // On the first page rewind and previous do nothing at all.
    Press("Rewind");
    Press("Previous");
    EXPECT_EQ(book->CurrentPage, 0);
    EXPECT_FALSE(Playing("Rewind", "ComixButtonPress"));
    EXPECT_FALSE(Playing("Previous", "ComixButtonPress"));
    EXPECT_TRUE(Playing("Book", "ComixOpen"));

    Click("Next Face");
    EXPECT_TRUE(Playing("Next", "ComixButtonPress"));
    Seconds(0.5f);
    EXPECT_EQ(book->CurrentPage, 1);
    EXPECT_TRUE(Playing("Book", "ComixPag1to2"));
    EXPECT_TRUE(Playing("Page Counter", "CountPag1to2"));
    EXPECT_EQ(Shown(), (std::array<float, 3>{1, 1, 1}));

    Press("Previous");
    EXPECT_EQ(book->CurrentPage, 0);
    EXPECT_TRUE(Playing("Book", "ComixPag2to1"));
    EXPECT_TRUE(Playing("Page Counter", "CountPag2to1"));
    EXPECT_EQ(Shown(), (std::array<float, 3>{Dim, Dim, 1}));

    for (int page = 1; page < book->MaxPages; ++page) Press("Next");
    EXPECT_EQ(book->CurrentPage, 7);
    EXPECT_TRUE(Playing("Book", "ComixPag7to8"));
    EXPECT_TRUE(Playing("Page Counter", "CountPag7to8"));
    EXPECT_EQ(Shown(), (std::array<float, 3>{1, 1, Dim}));
    Press("Next");
    EXPECT_EQ(book->CurrentPage, 7) << "the last page is the last";
    EXPECT_FALSE(Playing("Next", "ComixButtonPress"));
    EXPECT_TRUE(Playing("Book", "ComixPag7to8"));

    Press("Rewind");
    EXPECT_EQ(book->CurrentPage, 0);
    EXPECT_TRUE(Playing("Book", "ComixRewind"));
    EXPECT_TRUE(Playing("Page Counter", "CounterIdle"));
    EXPECT_EQ(Shown(), (std::array<float, 3>{Dim, Dim, 1}));
    EXPECT_EQ(book->CurrentPage, 0);
}

TEST_F(LegacyComixLevel, PlayClosesTheBookOnceAndGoesOnToTheNextLevel) {
    OpenBook();
    Press("Next");
    engine::AudioSource* music = book->Music;
    ASSERT_NE(music, nullptr);
    EXPECT_FLOAT_EQ(music->Volume, ComixLevel::MaxMusicVolume);

    Click("Play Face");
    EXPECT_TRUE(book->Leaving());
    // A second press while the play button still stands must not start the leaving again:
    // the music would come back up and the buttons jump back into place.
    Click("Play Face");
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(music->Volume, 0) << "the music is out in a quarter of a second";
    EXPECT_FALSE(Playing("Play", "ComixButtonPress"));
    EXPECT_TRUE(Playing("Play", "ComixButtonOut"));
    EXPECT_EQ(world.Find("Page Counter"), nullptr) << "the counter is put away";
    EXPECT_EQ(world.Find("Page Count"), nullptr);
    ASSERT_TRUE(UntilItLeaves());
    EXPECT_TRUE(Playing("Book", "ComixPag8toLoad"));
    EXPECT_EQ(game->CurrentLevel(), "level01");
    EXPECT_EQ(book->CurrentPage, 1) << "presses while leaving turn nothing";
}

TEST_F(LegacyComixLevel, OpeningRecordsTheStoryRunItInterrupts) {
    struct Case {
        const char* what;
        bool story;  ///< a story run; else the chapter run a fresh Game holds
        E_GameDifficulty difficulty;
        const char* position;
        std::vector<const char*> finishedBefore;
        std::vector<const char*> flags;  ///< stored by this opening
        std::vector<int> achievements;
    };
    // A fresh Game holds a chapter run, so that case comes first.
    const Case cases[] = {
        {"chapter run", false, E_GameDifficulty::Normal, "Comics05", {}, {}, {}},
        {"story on Normal", true, E_GameDifficulty::Normal, "Comics03", {}, {}, {16}},
        {"story on Easy", true, E_GameDifficulty::Easy, "Comics03", {}, {}, {}},
        {"end on Easy", true, E_GameDifficulty::Easy, "Comics08", {}, {"Easy"}, {9}},
        {"end on Hoh counts as Normal",
         true,
         E_GameDifficulty::Hoh,
         "Comics08",
         {},
         {"Normal"},
         {}},
        {"end on Normal", true, E_GameDifficulty::Normal, "Comics08", {}, {"Normal"}, {21}},
        {"end on Hard, the others done",
         true,
         E_GameDifficulty::Hard,
         "Comics08",
         {"Easy", "Normal"},
         {"Hard"},
         {10, 23}},
    };
    for (const Case& c : cases) {
        Prefs::DeleteAll();
        for (const char* flag : c.finishedBefore) Prefs::SetInt(flag, 1);
        if (c.story) {
            game->StartNewGame(c.difficulty);
            Frames(2);  // into the widget comics that a new story opens with
        }
        game->GameDifficulty = c.difficulty;
        game->SetCurrentLevel(c.position);
        Prefs::SetInt("SinglePlayerSaveExist", 0);
        Prefs::DeleteKey("SinglePlayerLevel");
        for (const char* flag : {"Easy", "Normal", "Hard", "Hoh"})
            if (std::find(c.finishedBefore.begin(), c.finishedBefore.end(),
                          std::string_view(flag)) == c.finishedBefore.end())
                Prefs::DeleteKey(flag);

        LogCapture log;
        OpenBook();
        EXPECT_EQ(Achievements(log), c.achievements) << c.what;
        std::vector<const char*> stored;
        for (const char* flag : {"Easy", "Normal", "Hard", "Hoh"})
            if (Prefs::GetInt(flag, 0) == 1 &&
                std::find(c.finishedBefore.begin(), c.finishedBefore.end(),
                          std::string_view(flag)) == c.finishedBefore.end())
                stored.push_back(flag);
        EXPECT_EQ(std::vector<std::string>(stored.begin(), stored.end()),
                  std::vector<std::string>(c.flags.begin(), c.flags.end()))
            << c.what;
        EXPECT_EQ(game->IsResumePossible(E_GameType::SinglePlayer), c.story) << c.what;
        if (c.story) {
            EXPECT_EQ(Prefs::GetString("SinglePlayerLevel", ""), c.position) << c.what;
        }
    }
}
