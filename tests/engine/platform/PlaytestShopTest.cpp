// The built driver in the training hall with the upgrade shop: opened by its key, bought from by
// the pointer like a player does, and closed every way there is.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

/// build/playtest in the training hall, talked to one command at a time, so that a test can
/// click where the last answer put a button.
class Driver {
public:
    Driver() {
        const fs::path driver = fs::path(SG_BUILD_DIR) / "playtest";
        EXPECT_TRUE(fs::exists(driver)) << "build the playtest target first";
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) {
            ADD_FAILURE() << "no pipes";
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            if (FILE* quiet = std::fopen("/dev/null", "w")) dup2(fileno(quiet), STDERR_FILENO);
            // The child must not keep the write end of its own input, or closing it in the parent
            // would not end that input and the destructor would wait for ever.
            close(in[1]);
            close(out[0]);
            const std::string content = (fs::path(SG_BUILD_DIR) / "content").string();
            execl(driver.c_str(), "playtest", "--content", content.c_str(), "--scene", "dojo",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        to_ = fdopen(in[1], "w");
        from_ = fdopen(out[0], "r");
    }
    // The input is closed first so that the driver can end, and the output stays open until it
    // has, so its last writes still have a reader. Any exit but 0, a crash included, fails the
    // test that owns the driver.
    ~Driver() {
        if (to_) std::fclose(to_);
        int status = 0;
        if (pid_ > 0) waitpid(pid_, &status, 0);
        if (from_) std::fclose(from_);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    /// The answer to one command.
    json Send(const std::string& command) {
        // Gives an empty object rather than null when there is no driver, so that callers can
        // still look things up in it.
        if (!to_ || !from_) return json::object();
        std::fputs((command + "\n").c_str(), to_);
        std::fflush(to_);
        std::string line;
        for (int c; (c = std::fgetc(from_)) != EOF && c != '\n';) line += static_cast<char>(c);
        json answer = json::parse(line, nullptr, false);
        EXPECT_FALSE(answer.is_discarded()) << command << " -> " << line;
        if (answer.is_discarded()) return json::object();
        // Each answer is held to an empty list of problems, so every command in a test is a check
        // as well. An answer without the list fails too, because the lookup then gives null.
        EXPECT_EQ(answer["problems"], json::array()) << command;
        return answer;
    }
    // Press and release each get a frame of their own, and the result is the state after the
    // release.
    json Key(const std::string& name) {
        Send("key down " + name);
        Send("step 1");
        Send("key up " + name);
        return Send("step 1");
    }
    // Only the position is used, so a button taken from an older answer can be pressed where it
    // used to be.
    json Click(const json& button) {
        const std::string at = fmt::format("{} {}", button["center"][0].get<float>(),
                                           button["center"][1].get<float>());
        Send("mouse down " + at);
        Send("step 1");
        Send("mouse up " + at);
        return Send("step 1");
    }

private:
    pid_t pid_ = -1;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
};

/// The buttons bound to `handler`, top of the screen first.
std::vector<json> Buttons(const json& answer, const std::string& handler) {
    std::vector<json> found;
    for (const json& b : answer["buttons"])
        if (b["handler"] == handler) found.push_back(b);
    // Screen heights grow upwards here, so the larger value comes first.
    std::sort(found.begin(), found.end(), [](const json& a, const json& b) {
        return a["center"][1].get<float>() > b["center"][1].get<float>();
    });
    return found;
}

bool HasText(const json& answer, const std::string& text) {
    const json& texts = answer["texts"];
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

/// Opens the shop with its key; the hall's intro is over by then.
json OpenShop(Driver& game) {
    json a = game.Send("step 300");
    EXPECT_EQ(a["game"]["state"], "Game");
    a = game.Key("I");
    EXPECT_EQ(a["game"]["state"], "Shop");
    // Game time stands still in the shop, but frames still run, and the clicks and keys that
    // follow depend on that.
    EXPECT_EQ(a["timeScale"], 0.0);
    return a;
}

/// Buys the row whose buy button is `row`: its button, then the question's.
json Buy(Driver& game, const json& row) {
    // Two handlers take part: NewShopItem.Buy sits on a row and opens the question, and
    // NewShop.Buy in the question makes the purchase.
    json a = game.Click(row);
    const auto ok = Buttons(a, "NewShop.Buy");
    EXPECT_EQ(ok.size(), 1u) << "the question is open";
    EXPECT_TRUE(Buttons(a, "NewShopItem.Buy").empty()) << "the question shields the rows";
    // A failed EXPECT does not stop the function, so this keeps the line below from reading an
    // empty list.
    if (ok.empty()) return a;
    a = game.Click(ok[0]);
    EXPECT_TRUE(Buttons(a, "NewShop.Buy").empty()) << "the question is closed again";
    return a;
}

}  // namespace

TEST(PlaytestShop, EachPurchaseChangesMoneyHealthAndCombosAtOnce) {
    Driver game;
    json a = OpenShop(game);
    // The purchases are checked against the money found here, not against a fixed sum.
    const int money = a["game"]["money"];
    // With sword level 1, health, sword and the first two combos are open.
    auto rows = Buttons(a, "NewShopItem.Buy");
    ASSERT_EQ(rows.size(), 4u);
    for (const json& r : rows) EXPECT_TRUE(r["enabled"].get<bool>());
    EXPECT_TRUE(HasText(a, "Unlocks at sword level 2"));
    // These copies are kept for later clicks. Health is pressed three times at the same spot,
    // which relies on the rows staying where they are.
    const json health = rows[0], sword = rows[1], crane = rows[2];

    a = Buy(game, health);
    EXPECT_EQ(a["game"]["money"], money - 1500);
    EXPECT_EQ(a["game"]["health"], 2);
    EXPECT_EQ(a["hero"]["maxHealth"], 75.0);
    EXPECT_TRUE(HasText(a, "Level 2"));

    a = Buy(game, sword);
    // The amounts add up from the start: 1500 for health, then 1000 for the sword makes 2500, and
    // 1000 for the combo makes 3500.
    EXPECT_EQ(a["game"]["money"], money - 2500);
    EXPECT_EQ(a["game"]["sword"], 2);
    EXPECT_EQ(Buttons(a, "NewShopItem.Buy").size(), 5u) << "the new sword opens a combo";

    a = Buy(game, crane);
    EXPECT_EQ(a["game"]["money"], money - 3500);
    EXPECT_EQ(a["game"]["combos"], json::parse("[2, 1, 1, 1, 1, 1]"));

    a = Buy(game, health);
    EXPECT_EQ(a["game"]["health"], 3);
    EXPECT_EQ(a["hero"]["maxHealth"], 100.0);
    EXPECT_TRUE(HasText(a, "MAX"));
    rows = Buttons(a, "NewShopItem.Buy");
    // Five buttons were left after the sword, and health at its top level takes one away.
    EXPECT_EQ(rows.size(), 4u) << "a row at its top has no button";
    // Pressing where the health row's button was buys nothing more.
    const int before = a["game"]["money"];
    a = game.Click(health);
    EXPECT_EQ(a["game"]["money"], before);
    EXPECT_TRUE(Buttons(a, "NewShop.Buy").empty());
}

TEST(PlaytestShop, EscapeClosesTheQuestionThenTheShopAndTimeRunsAgainAfterEveryClose) {
    Driver game;
    json a = OpenShop(game);
    // Index 1 is the sword's row, the second from the top, which is why the sword's level is
    // checked after the question is dismissed.
    a = game.Click(Buttons(a, "NewShopItem.Buy").at(1));
    ASSERT_EQ(Buttons(a, "NewShop.Buy").size(), 1u);

    a = game.Key("Escape");
    EXPECT_EQ(a["game"]["state"], "Shop");
    EXPECT_TRUE(Buttons(a, "NewShop.Buy").empty());
    EXPECT_FALSE(Buttons(a, "NewShopItem.Buy").empty());
    EXPECT_EQ(a["game"]["sword"], 1) << "nothing was bought";

    a = game.Key("Escape");
    EXPECT_EQ(a["game"]["state"], "Game");
    EXPECT_TRUE(Buttons(a, "NewShopItem.Buy").empty());
    // The time scale is read one frame after the shop has closed, here and after the close button
    // below.
    EXPECT_EQ(game.Send("step 1")["timeScale"], 1.0);

    a = game.Key("I");
    EXPECT_EQ(a["game"]["state"], "Shop");
    const auto close = Buttons(a, "NewShop.Close");
    ASSERT_EQ(close.size(), 1u);
    a = game.Click(close[0]);
    EXPECT_EQ(a["game"]["state"], "Game");
    EXPECT_EQ(game.Send("step 1")["timeScale"], 1.0);
}
