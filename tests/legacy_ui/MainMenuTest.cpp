// The 3D main menu as shipped, pressed at its plaques: the sub-menus it swaps in and out, the
// runs it starts, and how it reads clicks and touches.

#include "MainMenuFixture.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "legacy_ui/MainMenu.h"

#include <array>
#include <initializer_list>

namespace Prefs = engine::Preferences;
using legacytest::Screen3D;
using S = MainMenu::E_MenuState;

namespace {

/// The plaques of the main menu that go out together and come back together.
constexpr std::array<const char*, 6> kMainPlaques{"SinglePlayer", "Dojo",      "Chapters",
                                                  "Help",         "MoreGames", "GameCenter"};

// Tests set their saves in Preferences first and call OpenMenu after that, so the scene finds them
// when it loads. Until then menu is null. Clicks aim at an object called "<plaque> Face", because
// that is where the collider sits, while the clips are asked of the plaque object itself.
class LegacyMainMenu : public Screen3D {
protected:
    MainMenu& OpenMenu() {
        // The ASSERT inside Open returns from Open alone, so this method goes on even when the
        // load has failed. Named then throws for the missing menu, and the test ends there instead
        // of running on with a null pointer.
        Open("LegacyMenu");
        menu = Named("Menu").Get<MainMenu>();
        if (!menu) throw std::runtime_error("the menu scene holds no MainMenu");
        Seconds(0.5f);  // the plaques drop in
        return *menu;
    }
    /// Clicks a plaque and waits out the change it starts.
    void Choose(const std::string& plaque) {
        // The press itself takes two frames and the wait thirty more. A test that wants to see the
        // press clip or the Busy state has to call Click, since both may be over when Choose
        // returns.
        Click(plaque + " Face");
        Seconds(0.5f);
    }
    std::vector<std::string> PlayingOf(std::initializer_list<const char*> objects,
                                       const std::string& clip) const {
        std::vector<std::string> playing;
        for (const char* o : objects)
            if (Playing(o, clip)) playing.push_back(o);
        return playing;
    }
    MainMenu* menu = nullptr;
};

}  // namespace

// One opened menu serves all three sub-menus in turn, so each round also proves that the Back
// before it left the menu able to take a new press.
TEST_F(LegacyMainMenu, EachSubMenuSwapsWithTheMainPlaquesAndBackShowsOnlyWhatIsOpen) {
    OpenMenu();
    EXPECT_EQ(menu->MenuState, S::MainMenu);
    EXPECT_EQ(game->GameState(), E_GameState::MainMenu);
    // This is asked about thirty frames after the scene opened, so the clip must still count as
    // playing at that time.
    for (const char* p : kMainPlaques) EXPECT_TRUE(Playing(p, "MainButtonsIn")) << p;

    struct Case {
        const char* plaque;
        S state;
        std::vector<std::string> in;        ///< playing their "in" (or "TitleIn") clip
        std::vector<std::string> notShown;  ///< closed: no save, nothing unlocked
    };
    // Back stands in each list because the sub-menus share that one plaque. The closed plaques
    // rely on the constructor having emptied the Preferences: there is no save and no unlocked
    // mission here.
    const Case cases[] = {
        {"SinglePlayer",
         S::GameSubmenu,
         {"GameBackground", "GameEasy", "GameNormal", "GameHard", "Back"},
         {"GameResume"}},
        {"Dojo", S::DojoSubmenu, {"DojoBackground", "DojoNew", "Back"}, {"DojoResume"}},
        {"Chapters",
         S::ChaptersSubmenu,
         {"ChaptersBackground", "ChaptersLocked", "Back"},
         {"Chapter 1", "Chapter 7"}},
    };
    for (const Case& c : cases) {
        // Click and not Choose, so that the next two checks look at the menu two frames into the
        // change, while the press clip runs and the state is still Busy.
        Click(std::string(c.plaque) + " Face");
        EXPECT_TRUE(Playing(c.plaque, "MainButtonsPress")) << c.plaque;
        EXPECT_EQ(menu->MenuState, S::Busy);
        Seconds(0.5f);
        EXPECT_EQ(menu->MenuState, c.state) << c.plaque;
        // The pressed plaque is among these six. It must have gone from its press clip to the same
        // way out as the five others.
        for (const char* p : kMainPlaques) EXPECT_TRUE(Playing(p, "MainButtonsOut")) << p;
        EXPECT_TRUE(Playing("MainBackground", "toSubmenu"));
        EXPECT_TRUE(Playing("MainLine", "ButtonLineOut"));
        for (const std::string& o : c.in) EXPECT_TRUE(Playing(o, "in")) << c.plaque << ": " << o;
        for (const std::string& o : c.notShown)
            EXPECT_FALSE(Playing(o, "in")) << c.plaque << ": " << o;

        Choose("Back");
        EXPECT_EQ(menu->MenuState, S::MainMenu) << c.plaque;
        for (const char* p : kMainPlaques) EXPECT_TRUE(Playing(p, "MainButtonsIn")) << p;
        EXPECT_TRUE(Playing("MainBackground", "toMainMenu"));
        // All that came in must go out again, the Back plaque included, or it would stay hanging
        // over the main menu.
        for (const std::string& o : c.in) EXPECT_TRUE(Playing(o, "out")) << c.plaque << ": " << o;
    }
}

// The counterpart of the closed plaques above: the same three sub-menus with something stored for
// each.
TEST_F(LegacyMainMenu, SavesAndUnlockedChaptersOpenTheirPlaques) {
    Prefs::SetInt("SinglePlayerSaveExist", 1);
    Prefs::SetInt("SurvivalSaveExist", 1);
    // More than there are slots, on purpose. The count has to stop at 7, as there is no "Chapter
    // 9" plaque to play a clip on.
    Prefs::SetInt("MissionsUnlocked", 9);
    OpenMenu();
    Choose("SinglePlayer");
    EXPECT_TRUE(Playing("GameResume", "in"));
    Choose("Back");
    Choose("Dojo");
    EXPECT_TRUE(Playing("DojoResume", "in"));
    Choose("Back");
    Choose("Chapters");
    EXPECT_EQ(menu->ShownChapters(), 7) << "nine unlocked missions open all seven slots";
    for (int i = 1; i <= 7; ++i) EXPECT_TRUE(Playing("Chapter " + std::to_string(i), "in")) << i;
    Choose("Back");
    // Closing has to cover as many slots as opening did. A way out that took fewer would leave the
    // last chapters on the screen.
    for (int i = 1; i <= 7; ++i) EXPECT_TRUE(Playing("Chapter " + std::to_string(i), "out")) << i;
}

TEST_F(LegacyMainMenu, PressesWhileItIsBusyAreIgnored) {
    OpenMenu();
    // Only two frames pass in here, so the menu is still Busy when the second press comes.
    Click("SinglePlayer Face");
    // The dojo plaque still hangs in its place for a moment.
    Click("Dojo Face");
    // Long enough for the first change to end and for a second one to show itself, had the dojo
    // press been kept and acted on late.
    Seconds(0.6f);
    EXPECT_EQ(menu->MenuState, S::GameSubmenu);
    EXPECT_FALSE(Playing("Dojo", "MainButtonsPress"));
    EXPECT_FALSE(Playing("DojoBackground", "in"));
}

TEST_F(LegacyMainMenu, AFingerCountsWhenLiftedAndHoldsOffTheMouse) {
    OpenMenu();
    // The finger and the mouse aim at different plaques, so the sub-menu that opens in the end
    // tells which of the two was heard. Both places are taken before anything moves.
    const engine::Vec2 story = ScreenPlace("SinglePlayer Face");
    const engine::Vec2 dojo = ScreenPlace("Dojo Face");
    // Began without Ended leaves the finger down over the frames that follow, and it is still down
    // during the whole mouse click.
    input.TouchEvent(0, engine::TouchPhase::Began, story.x, story.y);
    Frames(2);
    EXPECT_EQ(menu->MenuState, S::MainMenu) << "a finger that is down has not pressed yet";
    input.MouseButton(0, true, dojo.x, dojo.y);
    Frames(1);
    input.MouseButton(0, false, dojo.x, dojo.y);
    Frames(1);
    EXPECT_EQ(menu->MenuState, S::MainMenu) << "the mouse is not heard while a finger is down";
    // Lifted where it went down, over the story plaque. This one event is the press, and a single
    // frame is enough to make the menu Busy.
    input.TouchEvent(0, engine::TouchPhase::Ended, story.x, story.y);
    Frames(1);
    EXPECT_EQ(menu->MenuState, S::Busy);
    Seconds(0.5f);
    // The story sub-menu also shows that the mouse click was dropped and not stored until the
    // finger had gone.
    EXPECT_EQ(menu->MenuState, S::GameSubmenu);
}

TEST_F(LegacyMainMenu, TheMusicComesUpOverTenSecondsAndAgainAfterTheFocusReturns) {
    OpenMenu();
    engine::AudioSource* music = menu->Music;
    ASSERT_NE(music, nullptr);
    // Opening ran 1 + 30 frames and this adds 270, which makes 301 frames or 5.02 seconds. The
    // tolerance below takes up the odd frame.
    Seconds(4.5f);  // five seconds since the menu opened
    EXPECT_NEAR(music->Volume, 0.35f, 0.02f);
    // 330 more frames bring the total to 631, about 10.5 seconds. That is past the end of the
    // rise, so the volume must stand at its maximum exactly and not climb beyond it.
    Seconds(5.5f);
    EXPECT_FLOAT_EQ(music->Volume, MainMenu::MaxMusicVolume);
    // Losing and regaining the focus happens between two frames, so the menu has to react to the
    // change itself and cannot count on a frame run without focus.
    world.SetFocus(false);
    world.SetFocus(true);
    Frames(1);
    // One frame later the volume is near zero: the rise starts over and does not go on from where
    // it was.
    EXPECT_LT(music->Volume, 0.01f);
    Seconds(10);
    EXPECT_FLOAT_EQ(music->Volume, MainMenu::MaxMusicVolume);
}

// ---------------------------------------------------------------------------------- runs

namespace {

// One way through the plaques and the state the Game must be in when the next scene is asked for.
struct RunCase {
    // Shown in failure messages and also turned into the test's name with everything but letters
    // and digits removed. Two names must still differ after that, as gtest wants unique test
    // names.
    const char* name;
    std::vector<const char*> plaques;  ///< pressed in turn
    E_GameType type;
    E_GameDifficulty difficulty;
    const char* level;  ///< what the run starts at
    // True when the music must have faded out before the load is asked for. False means it must
    // still stand at full volume, as for both dojo runs.
    bool musicOut;
};

// The first base brings the scene and its helpers, the second brings GetParam. The values are
// handed in by the INSTANTIATE block below.
class LegacyMainMenuRun : public LegacyMainMenu, public ::testing::WithParamInterface<RunCase> {};

}  // namespace

TEST_P(LegacyMainMenuRun, StartsItsRunBehindTheLoadingVeil) {
    const RunCase& c = GetParam();
    // All choices run against the same store, so each resume plaque and the fourth chapter are
    // open. It also sets traps: a new story must not start at "level02", and the dojo must not
    // take over the story's Easy.
    Prefs::SetInt("SinglePlayerSaveExist", 1);
    Prefs::SetString("SinglePlayerLevel", "level02");
    Prefs::SetInt("SinglePlayerDifficulty", static_cast<int>(E_GameDifficulty::Easy));
    Prefs::SetInt("SurvivalSaveExist", 1);
    Prefs::SetInt("MissionsUnlocked", 4);
    OpenMenu();
    // The runs that leave the music alone are compared with the full volume, which is only reached
    // after ten seconds.
    Seconds(10);  // the music is up
    // All plaques but the last are waited out. For {"Dojo", "DojoNew"} that is "Dojo" alone, and
    // for {"Help"} the loop does not run. Writing i + 1 < size() avoids the subtraction size() -
    // 1, which would wrap round on an empty list.
    for (size_t i = 0; i + 1 < c.plaques.size(); ++i) Choose(c.plaques[i]);
    // The last plaque gets a bare Click: Choose would run thirty frames more, and these could
    // carry the world past the load request.
    Click(std::string(c.plaques.back()) + " Face");
    // Stops at the request with the new scene not loaded, so the menu, its music and the veil
    // still exist for the checks below. On failure the test must end here, as those checks mean
    // nothing before the menu leaves.
    ASSERT_TRUE(UntilItLeaves()) << c.name;
    EXPECT_EQ(game->GameType(), c.type) << c.name;
    EXPECT_EQ(game->GameDifficulty, c.difficulty) << c.name;
    EXPECT_EQ(game->CurrentLevel(), c.level) << c.name;
    if (c.musicOut) {
        EXPECT_LT(menu->Music->Volume, 0.01f) << c.name;
    } else {
        EXPECT_FLOAT_EQ(menu->Music->Volume, MainMenu::MaxMusicVolume) << c.name;
    }
    engine::Object& veil = Named("Loading");
    EXPECT_TRUE(veil.ActiveSelf());
    // Being active is not enough, for the veil could still be fading in. Its colour must be fully
    // opaque by the time the load is asked for.
    EXPECT_FLOAT_EQ(
        veil.GetInChildren<engine::Renderer>()->InstanceMaterial()->GetColor("_Color").a, 1.0f);
}

// Level and difficulty are chosen to tell the sources apart. "story resumed" expects the stored
// "level02" and Easy, the new stories expect "Comics01" with the plaque's own difficulty, and the
// fourth chapter expects "level03" on Hard.
INSTANTIATE_TEST_SUITE_P(EveryChoice, LegacyMainMenuRun,
                         ::testing::Values(RunCase{"story easy",
                                                   {"SinglePlayer", "GameEasy"},
                                                   E_GameType::SinglePlayer,
                                                   E_GameDifficulty::Easy,
                                                   "Comics01",
                                                   true},
                                           RunCase{"story normal",
                                                   {"SinglePlayer", "GameNormal"},
                                                   E_GameType::SinglePlayer,
                                                   E_GameDifficulty::Normal,
                                                   "Comics01",
                                                   true},
                                           RunCase{"story hard",
                                                   {"SinglePlayer", "GameHard"},
                                                   E_GameType::SinglePlayer,
                                                   E_GameDifficulty::Hard,
                                                   "Comics01",
                                                   true},
                                           RunCase{"story resumed",
                                                   {"SinglePlayer", "GameResume"},
                                                   E_GameType::SinglePlayer,
                                                   E_GameDifficulty::Easy,
                                                   "level02",
                                                   true},
                                           RunCase{"new dojo",
                                                   {"Dojo", "DojoNew"},
                                                   E_GameType::Survival,
                                                   E_GameDifficulty::Hard,
                                                   "dojo",
                                                   false},
                                           RunCase{"dojo resumed",
                                                   {"Dojo", "DojoResume"},
                                                   E_GameType::Survival,
                                                   E_GameDifficulty::Hard,
                                                   "dojo",
                                                   false},
                                           RunCase{"fourth chapter, always on Hard",
                                                   {"Chapters", "Chapter 4"},
                                                   E_GameType::ChapterOnly,
                                                   E_GameDifficulty::Hard,
                                                   "level03",
                                                   true},
                                           RunCase{"tutorial",
                                                   {"Help"},
                                                   E_GameType::Tutorial,
                                                   E_GameDifficulty::Normal,
                                                   "tutorial",
                                                   true}),
                         [](const ::testing::TestParamInfo<RunCase>& info) {
                             // gtest allows no spaces or punctuation in a parameter name, so
                             // "fourth chapter, always on Hard" becomes
                             // "fourthchapteralwaysonHard". The cast in the loop is needed because
                             // std::isalnum is undefined for a negative char.
                             std::string name;
                             for (char ch : std::string(info.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                             return name;
                         });

TEST_F(LegacyMainMenu, QuitLeavesTheGameOnceTheMusicIsGone) {
    OpenMenu();
    Click("MoreGames Face");
    // Twelve frames after the two of the click, the menu must still be waiting.
    Seconds(0.2f);
    EXPECT_FALSE(world.QuitRequested());
    ASSERT_TRUE(UntilItLeaves());
    // UntilItLeaves is content with a load or a quit, so these two checks say which it was.
    EXPECT_TRUE(world.QuitRequested());
    EXPECT_FALSE(world.LoadPending());
}

TEST_F(LegacyMainMenu, SignInSwapsTheCornerButtonsOnlyOnTheMainPlaques) {
    OpenMenu();
    // The sign-in notice is called directly, with no press and no service behind it. The menu must
    // be Busy at once, before another frame runs.
    menu->GameCenterPlayerLog();
    EXPECT_EQ(menu->MenuState, S::Busy);
    EXPECT_TRUE(Playing("GameCenter", "AandL_out"));
    Seconds(0.3f);
    EXPECT_EQ(menu->MenuState, S::MainMenu);
    EXPECT_TRUE(Playing("Achievements", "AandL_in"));
    EXPECT_TRUE(Playing("Leaderboards", "AandL_in"));
    // Signed in, the corner's plaques can be pressed; they only swing.
    Click("Achievements Face");
    EXPECT_TRUE(Playing("Achievements", "AandL_press"));
    Seconds(0.5f);
    EXPECT_EQ(menu->MenuState, S::MainMenu);

    // Still signed in, so the corner shows its signed-in plaques when the log-out notice arrives
    // in the sub-menu.
    Choose("Dojo");
    menu->GameCenterPlayerLogOut();
    Seconds(0.3f);
    EXPECT_EQ(menu->MenuState, S::DojoSubmenu) << "a notice in a sub-menu changes nothing";
    // The signed-in clip must still be the one playing: the notice neither changes the state nor
    // starts the swap.
    EXPECT_TRUE(Playing("ALBackground", "AandL_in"));
    EXPECT_FALSE(Playing("Achievements", "AandL_out"));
}

TEST_F(LegacyMainMenu, EachFaceShowsItsOwnCellRightSideUpAndRidesOnItsPlaque) {
    OpenMenu();
    struct Case {
        const char* face;
        engine::Rect cell;  ///< pixels from the top left of the 1024 x 2048 labels
    };
    // A sample from both columns and from the top to near the bottom of the picture, so a mixed-up
    // column or a flipped row cannot pass.
    const Case cases[] = {
        {"SinglePlayer Face", {0, 0, 512, 150}},
        {"Help Face", {512, 150, 512, 150}},
        {"Back Face", {0, 900, 512, 150}},
        {"Chapter 7 Face", {512, 1650, 512, 150}},
    };
    for (const Case& c : cases) {
        engine::Object& face = Named(c.face);
        ASSERT_NE(face.GetTransform().Parent(), nullptr);
        // The face hangs on a node between itself and the named plaque. If it were attached
        // elsewhere, its picture and collider could stay behind when the plaque moves.
        EXPECT_EQ(face.GetTransform().Parent()->GetObject().Name(), "plaque") << c.face;
        const auto* filter = face.Get<engine::MeshFilter>();
        ASSERT_NE(filter, nullptr) << c.face;
        // Corner 0 is the lower left and corner 2 the opposite, upper right one, so the two
        // together fix the whole cell. The size is asserted first because the checks index into
        // the list.
        const std::vector<engine::Vec2>& uv = filter->GetMesh().Data().uvs;
        ASSERT_EQ(uv.size(), 4u) << c.face;
        // The quad's lower-left corner shows the cell's lower-left pixel; texture rows count
        // from the top, the mesh's v from the bottom.
        EXPECT_NEAR(uv[0].x, c.cell.x / 1024, 1e-5) << c.face;
        // For "Help Face" the cell spans rows 150 to 300, so v runs from 1 - 300 / 2048 = 0.8535
        // at the bottom to 1 - 150 / 2048 = 0.9268 at the top, and u runs from 0.5 to 1.
        EXPECT_NEAR(uv[0].y, 1 - (c.cell.y + c.cell.height) / 2048, 1e-5) << c.face;
        EXPECT_NEAR(uv[2].x, (c.cell.x + c.cell.width) / 1024, 1e-5) << c.face;
        EXPECT_NEAR(uv[2].y, 1 - c.cell.y / 2048, 1e-5) << c.face;
        // Right texture corners on an upside-down quad would still show the label on its head, so
        // the positions must also rise from corner 0 to corner 2.
        EXPECT_GT(filter->GetMesh().Data().positions[2].y, filter->GetMesh().Data().positions[0].y);
    }
    // Out of its sub-menu a plaque hangs far above the screen, and its face with it.
    const engine::Vec2 hidden = ScreenPlace("GameEasy Face");
    EXPECT_GT(hidden.y, 720) << "a hidden plaque must be out of sight and out of reach";
}

TEST_F(LegacyMainMenu, ANarrowScreenShowsTheWholeWidthAndStillHitsThePlaques) {
    OpenMenu();
    // Taken at 1280 x 720, as the measure for the second screen shape.
    const engine::Vec2 wide = ScreenPlace("MoreGames Face");
    const engine::Vec2 corner = ScreenPlace("GameCenter Face");
    render.SetScreenSize(1024, 768);
    // The new size needs a frame before places are read again, so that the camera can be set for
    // it.
    Frames(1);
    const engine::Vec2 narrow = ScreenPlace("MoreGames Face");
    // A plaque at x = 320 of 1280 would have to stand at 256 of 1024, both a quarter of the width.
    // The tolerance of 1e-3 is about one pixel.
    EXPECT_NEAR(narrow.x / 1024, wide.x / 1280, 1e-3) << "the same share of the width";
    EXPECT_NEAR(ScreenPlace("GameCenter Face").x / 1024, corner.x / 1280, 1e-3);
    EXPECT_LT(ScreenPlace("GameCenter Face").x, 1024 - 40) << "the corner stays on screen";
    // Click works out the place anew from the changed camera, so this proves that the picture and
    // the ray still agree.
    Click("Dojo Face");
    Seconds(0.5f);
    EXPECT_EQ(menu->MenuState, S::DojoSubmenu);
}
