// The main menu of the built game, played through the driver by clicks and keys alone: every
// way into a run, the panels on the way, the language cycle and quitting.
//
// Some scenes that a start leads to may not be built yet; a start then ends in the driver's
// report that the scene it asked for is missing, and the test checks that it asked for the right
// one and what the run stored.

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

/// One run of build/playtest on the baked content, answering command by command, with its
/// preferences in a folder of its own.
class MenuSession {
public:
    // The order matters: the preferences are on disk before the driver starts, and the first
    // frames run before the constructor returns, so a test can read State() and look for buttons
    // straight away.
    explicit MenuSession(const json& preferences) {
        // A driver that has quit must not take the test down with it when written to.
        ::signal(SIGPIPE, SIG_IGN);
        static int counter = 0;
        // The process id keeps test programs running side by side apart, and the counter does the
        // same for several sessions within one of them. A folder left by an earlier process with
        // the same id is wiped first.
        dir_ = fs::temp_directory_path() / fmt::format("sg-menu-{}-{}", ::getpid(), counter++);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the fork below.
        std::ofstream(dir_ / "preferences.json") << preferences.dump();

        const fs::path driver = fs::path(SG_BUILD_DIR) / "playtest";
        const std::string content = (fs::path(SG_BUILD_DIR) / "content").string();
        const std::string data = dir_.string();
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) return;
        pid_ = ::fork();
        // The child puts its pipe ends in place of standard input and output, then closes its
        // copies of the parent's ends. If it kept the write end of its own input, it would never
        // see that input end.
        if (pid_ == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            const int err = ::open("/dev/null", O_WRONLY);
            ::dup2(err, 2);
            ::close(in[1]);
            ::close(out[0]);
            ::execl(driver.c_str(), driver.c_str(), "--content", content.c_str(), "--data-dir",
                    data.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        to_ = ::fdopen(in[1], "w");
        from_ = ::fdopen(out[0], "r");
        // The answer is assigned here as well as sent, so State() holds it even if it has no
        // scene, in which case Send would not keep it.
        last_ = Send("step 3");
    }
    // The driver is waited for before its folder goes, so it cannot write its preferences while
    // they are being removed.
    ~MenuSession() {
        Finish();
        fs::remove_all(dir_);
    }

    /// The answer to one command; null once the driver has ended.
    json Send(const std::string& command) {
        if (!to_ || !from_) return nullptr;
        std::fputs((command + "\n").c_str(), to_);
        // Without the flush the command would stay in the stream's buffer while the loop below
        // waits for an answer to it, and both sides would stand still.
        std::fflush(to_);
        std::string line;
        for (int c; (c = std::fgetc(from_)) != EOF && c != '\n';) line += static_cast<char>(c);
        // Nothing read means the stream ended before an answer came. The tests take this null as
        // the sign that the driver has quit.
        if (line.empty()) return nullptr;
        // Parsing does not throw here. A line that is not JSON gives a discarded value, for which
        // contains() is false, so it is handed back without touching the last state.
        json answer = json::parse(line, nullptr, false);
        // An error answer without a scene leaves the last state alone, so State() and Button() go
        // on describing the menu as it last was.
        if (answer.contains("scene")) last_ = answer;
        return answer;
    }

    /// The last full state the driver gave.
    const json& State() const { return last_; }

    /// The on-screen button bound to `handler` (of the menu) with this argument, or null.
    json Button(const std::string& handler, json argument = nullptr) const {
        // An argument left out is null and matches only a button whose own argument is null too.
        // Begin with 4, for example, finds the one button that carries 4.
        for (const json& b : last_["buttons"])
            if (b["handler"] == "NewMainMenu." + handler && b["argument"] == argument) return b;
        return nullptr;
    }

    /// Moves the pointer onto the button, presses and lets go, and runs the frames a scene change
    /// takes. Returns the last answer: a state, or the driver's error when the choice asked for
    /// a missing scene.
    json Click(const std::string& handler, json argument = nullptr) {
        // Button() returns a copy, which the press needs: the answers to the commands below
        // replace the state it was found in.
        const json button = Button(handler, argument);
        EXPECT_TRUE(button.is_object()) << "no button " << handler << " " << argument.dump();
        if (!button.is_object()) return nullptr;
        const std::string at = fmt::format("{} {}", button["center"][0].get<double>(),
                                           button["center"][1].get<double>());
        // The pointer rests on the button for one frame before the press, while the press and the
        // release go in together before the next frame.
        Send("mouse move " + at);
        Send("step 1");
        Send("mouse down " + at);
        Send("mouse up " + at);
        json answer = Send("step 1");
        // At most two more frames follow, so a click takes four at the most. The loop stops at the
        // first answer without a scene, which keeps an error or the null of an ended driver as the
        // result instead of stepping past it.
        for (int i = 0; i < 2 && answer.is_object() && answer.contains("scene"); ++i)
            answer = Send("step 1");
        return answer;
    }

    /// Closes the driver's input and waits for it; its exit code.
    int Finish() {
        // The input is closed before the wait, because a driver still reading commands ends when
        // they run out; waiting with the pipe open could block for good. The pointers are cleared
        // so that a later Send returns null.
        if (to_) std::fclose(to_), to_ = nullptr;
        if (from_) std::fclose(from_), from_ = nullptr;
        // This covers a second call, as when the destructor follows Stored(), and gives the code
        // kept from the first. If no driver was ever started it gives the initial -1.
        if (pid_ <= 0) return exit_;
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        // A driver killed by a signal has no exit code and counts as -1, so a crash cannot pass
        // for a clean 0.
        exit_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return exit_;
    }

    /// The preferences the run stored, read after it ended.
    json Stored() {
        // Reading the file ends the session, so a test must do all its clicking before it asks for
        // this.
        Finish();
        std::ifstream in(dir_ / "preferences.json");
        json stored = json::parse(in, nullptr, false);
        // A missing or unreadable file becomes an empty object, on which contains() simply says
        // no.
        return stored.is_discarded() ? json::object() : stored;
    }

private:
    fs::path dir_;
    pid_t pid_ = -1;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
    // Changes only with an answer that has a scene, apart from the first assignment in the
    // constructor.
    json last_;
    int exit_ = -1;
};

/// The run went to `scene`, or asked for it while it does not exist yet.
void ExpectSceneAskedFor(const json& answer, const std::string& scene) {
    // A failed ASSERT leaves only this function, not the test that called it. That is why callers
    // check for a scene themselves before they read the game's values.
    ASSERT_TRUE(answer.is_object()) << "the driver ended without a word";
    if (answer.contains("error")) {
        // For Comics the error has to mention scenes/Comics.json, so a failure about some other
        // file does not count.
        EXPECT_NE(answer["error"].get<std::string>().find("scenes/" + scene + ".json"),
                  std::string::npos)
            << answer["error"];
    } else {
        EXPECT_EQ(answer["scene"], scene);
        EXPECT_EQ(answer["problems"], json::array());
    }
}

// Select buttons count from 0 and the others from 1: Begin with a count of 4 asks for 1 to 4,
// Select with 7 for 0 to 6. A button that is not there gives false, just like one that is
// disabled.
std::vector<bool> EnabledOf(const MenuSession& menu, const std::string& handler, int count) {
    std::vector<bool> enabled;
    for (int i = 0; i < count; ++i) {
        const json b = menu.Button(handler, i + (handler == "Select" ? 0 : 1));
        enabled.push_back(b.is_object() && b["enabled"].get<bool>());
    }
    return enabled;
}

}  // namespace

TEST(PlaytestMenu, ANewStoryStartsAtEachOpenDifficulty) {
    struct Case {
        json preferences;
        int button;
        const char* difficulty;
    };
    // The first three difficulties are open on empty preferences, while the fourth needs Hard
    // stored as 1. The expected list below therefore differs between cases only in its last entry.
    const Case cases[] = {{json::object(), 1, "Easy"},
                          {json::object(), 2, "Normal"},
                          {json::object(), 3, "Hard"},
                          {{{"Hard", 1}}, 4, "Hoh"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        MenuSession menu(c.preferences);
        ASSERT_EQ(menu.State()["scene"], "MainMenu");
        EXPECT_EQ(menu.State()["game"]["state"], "MainMenu");
        EXPECT_FALSE(menu.Button("Resume")["enabled"].get<bool>()) << "nothing to resume yet";
        menu.Click("ShowBegin");
        EXPECT_EQ(EnabledOf(menu, "Begin", 4),
                  (std::vector<bool>{true, true, true, c.button == 4}));

        const json after = menu.Click("Begin", c.button);
        ExpectSceneAskedFor(after, "Comics");
        if (after.contains("scene")) {
            EXPECT_EQ(after["game"]["type"], "SinglePlayer");
            EXPECT_EQ(after["game"]["difficulty"], c.difficulty);
            EXPECT_EQ(after["game"]["money"], 0);
        }
        // This holds whether or not the Comics scene could be loaded, since the start is stored
        // either way.
        EXPECT_EQ(menu.Stored()["firstTime"], 1);
    }
}

TEST(PlaytestMenu, TheClosedHardestDifficultyAndTheBackArrowLeaveTheRunUnstarted) {
    MenuSession menu(json::object());
    menu.Click("ShowBegin");
    const json hoh = menu.Button("Begin", 4);
    ASSERT_TRUE(hoh.is_object());
    EXPECT_FALSE(hoh["enabled"].get<bool>());
    // Click only insists that the button exists, not that it is enabled, so this really presses
    // the closed one.
    menu.Click("Begin", 4);
    EXPECT_EQ(menu.State()["scene"], "MainMenu");
    EXPECT_TRUE(menu.Button("Begin", 1).is_object()) << "still on the difficulty panel";

    menu.Click("BackToMain");
    EXPECT_TRUE(menu.Button("ShowBegin").is_object());
    EXPECT_FALSE(menu.Button("Begin", 1).is_object());
    // The key that a started story leaves behind in the test above must be absent here.
    EXPECT_FALSE(menu.Stored().contains("firstTime"));
}

TEST(PlaytestMenu, AStoryOnRecordIsResumedOrReplacedOnlyAfterTheConfirmPanel) {
    // The stored difficulty counts differently from the buttons: 2 comes back as Hard below, while
    // the Begin button for Hard carries 3.
    const json saved = {{"firstTime", 1},
                        {"SinglePlayerSaveExist", 1},
                        {"SinglePlayerLevel", "Comics03"},
                        {"SinglePlayerDifficulty", 2},
                        {"SinglePlayerMoney", 2400}};
    {
        MenuSession menu(saved);
        ASSERT_TRUE(menu.Button("Resume")["enabled"].get<bool>());
        const json after = menu.Click("Resume");
        ExpectSceneAskedFor(after, "Comics");
        if (after.contains("scene")) {
            EXPECT_EQ(after["game"]["level"], "Comics03");
            EXPECT_EQ(after["game"]["difficulty"], "Hard");
            EXPECT_EQ(after["game"]["money"], 2400);
        }
    }
    {
        MenuSession menu(saved);
        menu.Click("ShowBegin");
        menu.Click("Begin", 1);
        // With a story on record, Begin does not leave the menu; only BeginGame on the confirm
        // panel does, as the last block shows.
        EXPECT_EQ(menu.State()["scene"], "MainMenu");
        ASSERT_TRUE(menu.Button("BeginGame").is_object()) << "the confirm panel is up";
        EXPECT_FALSE(menu.Button("Begin", 2).is_object()) << "and shields the panel under it";
        menu.Click("CloseAsk");
        EXPECT_FALSE(menu.Button("BeginGame").is_object());
        EXPECT_EQ(menu.Stored()["SinglePlayerLevel"], "Comics03") << "cancelled: the story stays";
    }
    {
        MenuSession menu(saved);
        menu.Click("ShowBegin");
        menu.Click("Begin", 1);
        ExpectSceneAskedFor(menu.Click("BeginGame"), "Comics");
        const json stored = menu.Stored();
        // Cleared, and saved again by the comics at the first story position once they run.
        const std::string level = stored["SinglePlayerLevel"];
        EXPECT_TRUE(level == "level01" || level == "Comics01") << level;
        EXPECT_EQ(stored["SinglePlayerMoney"], 0);
    }
}

TEST(PlaytestMenu, ChaptersOpenAsFarAsTheStoryWentAndStartAtTheChosenDifficulty) {
    // The space at the end of the sword's key is part of it. The two unlocked missions open the
    // buttons 0 and 1 and leave 2 to 6 closed.
    MenuSession menu(json{{"MissionsUnlocked", 2}, {"Sword ", 3}});
    menu.Click("ShowSelect");
    EXPECT_EQ(EnabledOf(menu, "Select", 7),
              (std::vector<bool>{true, true, false, false, false, false, false}));
    menu.Click("Select", 4);  // closed: nothing happens
    EXPECT_TRUE(menu.Button("Select", 0).is_object());

    menu.Click("Select", 1);
    EXPECT_FALSE(menu.Button("Select", 0).is_object());
    // The chapter's difficulty panel is closed and opened again, so the start below also shows
    // that going back leaves the chapters usable.
    menu.Click("CloseBegin2");
    menu.Click("Select", 1);
    // These buttons count from 1 like those of Begin, so 2 gives Normal, and Select 1 before it
    // was the chapter level01b.
    const json after = menu.Click("DoSelect", 2);
    ExpectSceneAskedFor(after, "level01b");
    if (after.contains("scene")) {
        EXPECT_EQ(after["game"]["type"], "ChapterOnly");
        EXPECT_EQ(after["game"]["difficulty"], "Normal");
        EXPECT_EQ(after["game"]["sword"], 3) << "a chapter run has the best sword bought";
    }
}

TEST(PlaytestMenu, TheDojoStartsANewRunOrOffersToResumeOnlyARunThatCanGoOn) {
    {
        // A finished run leaves its cleared keys behind: no question, a new run at once.
        MenuSession menu(
            json{{"SurvivalSaveExist", 0}, {"SurvivalLevel", "level01"}, {"Sword ", 4}});
        // SurvivalSaveExist decides here: at 0 the level name still on record does not bring up
        // the question.
        const json after = menu.Click("OpenDojo");
        ExpectSceneAskedFor(after, "dojo");
        ASSERT_TRUE(after.contains("scene"));
        EXPECT_EQ(after["game"]["type"], "Survival");
        EXPECT_EQ(after["game"]["difficulty"], "Hard");
        EXPECT_EQ(after["game"]["round"], 0);
        EXPECT_EQ(after["game"]["sword"], 4);
    }
    // The two swords differ on purpose of the checks: a resumed run must show the saved 2 and a
    // new one the bought 4, so the number tells which of them was used.
    const json saved = {{"SurvivalSaveExist", 1},
                        {"SurvivalLevel", "dojo"},
                        {"SurvivalSurvivalRound", 3},
                        {"SurvivalSword", 2},
                        {"Sword ", 4}};
    {
        MenuSession menu(saved);
        menu.Click("OpenDojo");
        EXPECT_EQ(menu.State()["scene"], "MainMenu");
        ASSERT_TRUE(menu.Button("StartResumeDojo").is_object());
        menu.Click("CloseDojoAsk");
        EXPECT_FALSE(menu.Button("StartResumeDojo").is_object());
        menu.Click("OpenDojo");
        const json after = menu.Click("StartResumeDojo");
        ExpectSceneAskedFor(after, "dojo");
        ASSERT_TRUE(after.contains("scene"));
        EXPECT_EQ(after["game"]["round"], 3);
        EXPECT_EQ(after["game"]["sword"], 2) << "the saved run's own upgrades";
    }
    {
        MenuSession menu(saved);
        menu.Click("OpenDojo");
        const json after = menu.Click("StartNewDojo");
        ASSERT_TRUE(after.contains("scene"));
        EXPECT_EQ(after["scene"], "dojo");
        // Both the saved round 3 and the saved sword 2 are passed over.
        EXPECT_EQ(after["game"]["round"], 0);
        EXPECT_EQ(after["game"]["sword"], 4);
    }
}

TEST(PlaytestMenu, TheLanguageButtonCyclesChineseTraditionalEnglishAndIsKept) {
    MenuSession menu(json{{"now_language", 3}});
    // Reads State() afresh on each call, so it sees the texts left by the latest click.
    auto shows = [&](const std::string& text) {
        for (const json& t : menu.State()["texts"])
            if (t == text) return true;
        return false;
    };
    ASSERT_TRUE(shows("English"));
    // Code 2 is not part of the cycle: from 1 the button goes straight to 3, and from there back
    // to 0.
    const std::pair<int, const char*> cycle[] = {{0, "简体中文"}, {1, "繁體中文"}, {3, "English"}};
    for (auto [code, name] : cycle) {
        menu.Click("ChangeLanguage");
        EXPECT_EQ(menu.State()["scene"], "MainMenu");
        EXPECT_TRUE(shows(name)) << code;
    }
    // One click past the full cycle, so the stored code must be 0 and cannot be the 3 the session
    // began with.
    menu.Click("ChangeLanguage");
    EXPECT_EQ(menu.Stored()["now_language"], 0);
}

TEST(PlaytestMenu, EscapeWalksBackPanelByPanelAndQuitsFromTheMainPanelAsTheButtonDoes) {
    {
        MenuSession menu(json::object());
        menu.Click("QuitGame");
        EXPECT_TRUE(menu.Send("step 1").is_null()) << "the driver has ended";
        EXPECT_EQ(menu.Finish(), 0);
    }
    // There are no saved story keys here, yet with these preferences Begin still asks for
    // confirmation, which the walk back needs. The one unlocked mission opens chapter 0.
    MenuSession menu(json{{"firstTime", 1}, {"MissionsUnlocked", 1}});
    // Press and release are sent apart with two frames after each, so the panel must still be in
    // place while the key is held. The result is the answer after the release.
    auto escape = [&] {
        menu.Send("key down Escape");
        const json held = menu.Send("step 2");
        EXPECT_TRUE(held.is_object() && held["scene"] == "MainMenu")
            << "a press alone does nothing";
        menu.Send("key up Escape");
        return menu.Send("step 2");
    };
    menu.Click("ShowBegin");
    menu.Click("Begin", 1);
    ASSERT_TRUE(menu.Button("BeginGame").is_object());
    escape();
    EXPECT_FALSE(menu.Button("BeginGame").is_object()) << "the question closes first";
    EXPECT_TRUE(menu.Button("Begin", 1).is_object());
    escape();
    EXPECT_TRUE(menu.Button("ShowSelect").is_object()) << "then the difficulty panel";
    menu.Click("ShowSelect");
    menu.Click("Select", 0);
    escape();
    EXPECT_TRUE(menu.Button("Select", 0).is_object())
        << "the chapter's difficulties go back to the chapters";
    escape();
    ASSERT_TRUE(menu.Button("ShowSelect").is_object());
    // The frames of the release are still answered; only the next command finds the driver gone.
    EXPECT_TRUE(escape().is_object()) << "the quit comes with the release, after its answer";
    EXPECT_TRUE(menu.Send("step 1").is_null()) << "Escape on the main panel leaves the game";
    EXPECT_EQ(menu.Finish(), 0);
}
