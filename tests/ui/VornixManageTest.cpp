/*
 * Checks the localisation code: choosing a language code, looking texts up in a JSON string table,
 * filling in arguments and reporting broken tables. The fixture's tests start with empty
 * preferences and write their own data/language.json. A manager has to run LoadLanguage after that
 * file is written, and then looks keys up in the column its nowLanguage selects. What the code
 * logs is read from a LogCapture created shortly before the step under test. The closing test
 * leaves the fixture aside and checks the shipped table in the source tree.
 */
#include "LogCapture.h"
#include "engine/scene/SceneFixture.h"

#include "engine/platform/Platform.h"
#include "engine/scene/StringTable.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Text.h"
#include "ui/VornixManage.h"

#include <fstream>
#include <sstream>

using engine::LogLevel;

namespace {

// The key greet has two rows so that tests can tell which one wins. In this raw string the doubled
// backslash reaches the JSON parser as it stands, so the loaded text of lines holds a backslash
// and an n, not a line break. The key second asks only for argument 1, so a single argument is too
// few for it.
constexpr const char* Table = R"([
  {"key": "greet", "ch": "你好", "hk": "你好嗎", "en": "Hello"},
  {"key": "greet", "ch": "第二", "hk": "第二", "en": "Second"},
  {"key": "lines", "ch": "A\\nB", "hk": "A\\nB", "en": "A\\nB"},
  {"key": "level", "ch": "等级 {0}", "hk": "等級 {0}", "en": "Level {0}"},
  {"key": "second", "ch": "{1}", "hk": "{1}", "en": "{1}"}
])";

class Localisation : public engine::testing::SceneFixture {
protected:
    // A now_language left by an earlier test would decide the language here, so the preferences
    // are wiped at both ends.
    Localisation() { engine::Preferences::DeleteAll(); }
    ~Localisation() override {
        // The static instance outlives a test, so it is dropped here with its table and language.
        VornixManage::instance.reset();
        engine::Preferences::DeleteAll();
    }
    // Sets nowLanguage directly, without CheckLanguage, so neither the stored choice nor the
    // device plays a part. The table file must be written before the call.
    VornixManage Loaded(int language) {
        VornixManage manage;
        manage.LoadLanguage();
        manage.nowLanguage = language;
        return manage;
    }
};

}  // namespace

TEST_F(Localisation, StoredChoiceWinsAndFirstRunStoresTheDeviceLanguage) {
    for (int stored : {0, 1, 2, 3}) {
        engine::Preferences::SetInt("now_language", stored);
        VornixManage manage;
        manage.CheckLanguage();
        EXPECT_EQ(manage.nowLanguage, stored);
    }

    // With no stored choice the device language decides, and the code found must be written back
    // for the next run.
    engine::Preferences::DeleteKey("now_language");
    // Captured only from here, so that entry 0 comes from the CheckLanguage below and not from the
    // loop above.
    LogCapture log;
    VornixManage manage;
    manage.CheckLanguage();
    const std::string device = engine::Platform::DeviceLanguage();
    EXPECT_EQ(manage.nowLanguage, VornixManage::LanguageForDevice(device));
    EXPECT_EQ(engine::Preferences::GetInt("now_language", -1), manage.nowLanguage);
    EXPECT_EQ(log.Of(LogLevel::Info).at(0), "str ::: " + device);
}

TEST_F(Localisation, DeviceLanguagesMapToTheirScript) {
    // Script outranks region: zh-MY gives 0, but zh-Hant-MY gives 1. Plain zh falls to 1, both -
    // and _ separate the parts, and other languages or an empty tag give 3.
    const std::pair<const char*, int> cases[] = {
        {"zh-CN", 0}, {"zh_SG", 0},   {"zh-MY", 0},      {"zh-Hans", 0}, {"zh", 1},    {"zh-TW", 1},
        {"zh-HK", 1}, {"zh-Hant", 1}, {"zh-Hant-MY", 1}, {"fr", 3},      {"en-US", 3}, {"", 3},
    };
    for (auto [tag, code] : cases) EXPECT_EQ(VornixManage::LanguageForDevice(tag), code) << tag;
}

TEST_F(Localisation, LooksUpTheCurrentLanguageFirstRowWinningAndBreaksLines) {
    WriteFile("data/language.json", Table);
    EXPECT_EQ(Loaded(0).GetLanguageText("greet"), "你好");
    EXPECT_EQ(Loaded(1).GetLanguageText("greet"), "你好嗎");
    EXPECT_EQ(Loaded(2).GetLanguageText("greet"), "Hello");  // any other code reads "en"
    EXPECT_EQ(Loaded(3).GetLanguageText("greet"), "Hello");
    // The table's backslash and n come back as one real line break.
    EXPECT_EQ(Loaded(3).GetLanguageText("lines"), "A\nB");
}

TEST_F(Localisation, MissingKeyWarnsAndComesBackAsAsked) {
    WriteFile("data/language.json", Table);
    auto manage = Loaded(3);
    LogCapture log;
    // A missing key is returned untouched: its backslash and n stay two characters, where a text
    // found in the table would get a line break.
    EXPECT_EQ(manage.GetLanguageText("Greet\\n"), "Greet\\n");
    EXPECT_EQ(log.Of(LogLevel::Warning), std::vector<std::string>{"no language key : Greet\\n"});
}

TEST_F(Localisation, FormatsArgumentsAndAnswersABadFormatWithAnEmptyTextAndAnError) {
    WriteFile("data/language.json", Table);
    auto manage = Loaded(3);
    EXPECT_EQ(manage.GetLanguageText("level", {"3"}), "Level 3");
    EXPECT_EQ(Loaded(0).GetLanguageText("level", {"3"}), "等级 3");

    LogCapture log;
    // Place 1 needs a second argument and only argument 0 is given.
    EXPECT_EQ(manage.GetLanguageText("second", {"only"}), "");
    EXPECT_EQ(log.Of(LogLevel::Error).size(), 1u);
}

TEST(FormatText, CompositeFormatting) {
    const std::vector<std::string> args{"a", "bc"};
    // Doubled braces are literal ones, so {{{0}}} reads as a brace, the argument and a brace. A
    // number after the comma is a width: 4 puts two spaces before bc, -4 puts them after it. The
    // D3 after a colon changes nothing for a text argument.
    const std::pair<const char*, const char*> good[] = {
        {"{0}-{1}-{0}", "a-bc-a"}, {"{{{0}}}", "{a}"}, {"{1,4}|", "  bc|"},
        {"{1,-4}|", "bc  |"},      {"{0:D3}", "a"},    {"no places", "no places"},
    };
    for (auto [format, expected] : good) {
        auto text = FormatText(format, args);
        ASSERT_TRUE(text) << format;
        EXPECT_EQ(*text, expected) << format;
    }
    // With two arguments the highest index is 1, so {2} fails. The others are unclosed, lack a
    // numeric index, have a stray brace or leave the width empty. The error has to quote the
    // format.
    for (const char* bad : {"{2}", "{0", "{}", "{x}", "a}b", "{0,}", "{0:{}"}) {
        std::string error;
        EXPECT_FALSE(FormatText(bad, args, &error)) << bad;
        EXPECT_NE(error.find(bad), std::string::npos) << error;
    }
}

struct BadTable {
    const char* contents;  // null: no file
    const char* reason;
};

// Takes the fixture for its file and preference handling and the interface for its parameter, so
// each bad table runs as a test of its own.
class BrokenTable : public Localisation, public ::testing::WithParamInterface<BadTable> {};

TEST_P(BrokenTable, IsReportedOnceAndTextsShowTheirKeys) {
    if (GetParam().contents) WriteFile("data/language.json", GetParam().contents);
    LogCapture log;
    VornixManage manage;
    manage.LoadLanguage();
    const auto errors = log.Of(LogLevel::Error);
    // An assertion that stops the test, because errors[0] is read below.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("language"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(GetParam().reason), std::string::npos) << errors[0];
    // A bad row is not kept in part: the numeric en also drops the valid key beside it, and the
    // lookup then answers with the key.
    EXPECT_TRUE(manage.languageData.empty());
    EXPECT_EQ(manage.GetLanguageText("greet"), "greet");
}

INSTANTIATE_TEST_SUITE_P(Localisation, BrokenTable,
                         ::testing::Values(BadTable{nullptr, "missing"},
                                           BadTable{"{\"key\": \"greet\"}", "not an array"},
                                           BadTable{"[{\"key\": \"greet\", \"en\": 1}]",
                                                    "not a string"},
                                           BadTable{"[{\"key\": \"greet\",", "not valid JSON"}));

TEST_F(Localisation, ChangingTheLanguageStoresItAndTheReloadedSceneShowsItsTexts) {
    WriteFile("data/language.json", Table);
    engine::Preferences::SetInt("now_language", 3);
    // Both types are registered before the load, since the scene's JSON names them.
    W().Types().Add<engine::Text>();
    W().Types().Add<LanguageText>();
    WriteScene("Menu", R"({"objects": [
        {"name": "caption", "components": [{"type": "Text"},
                                           {"type": "LanguageText", "key": "greet"}]},
        {"name": "unknown", "components": [{"type": "Text", "Text": "keep"},
                                           {"type": "LanguageText", "key": "absent"}]}]})");
    W().LoadScene("Menu");
    Frames(2);
    // Finds the object anew at each call, because the reload replaces the scene's objects and a
    // kept pointer would belong to the old one.
    auto text = [&](const char* name) { return W().Find(name)->Get<engine::Text>()->GetText(); };
    EXPECT_EQ(text("caption"), "Hello");
    // The key replaces even the text the scene gave, here keep.
    EXPECT_EQ(text("unknown"), "absent");

    // No LoadScene follows, so ChangeLanguage itself has to bring the caption up in the new
    // language.
    VornixManage::GetInstance().ChangeLanguage(1);
    EXPECT_EQ(engine::Preferences::GetInt("now_language"), 1);
    Frames(2);
    EXPECT_EQ(text("caption"), "你好嗎");
}

TEST(LanguageTable, ShippedTableHasEveryKeyTheGameAsksForInAllThreeLanguages) {
    std::ifstream file(std::string(SG_SOURCE_DIR) + "/content/data/language.json");
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    auto rows = engine::ParseStringTable(text.str(), &error);
    ASSERT_TRUE(rows) << error;

    std::map<std::string, engine::StringRow> byKey;
    for (const auto& row : *rows) {
        // A member that is absent counts as an empty one, so both fail the same check.
        for (const char* member : {"key", "ch", "hk", "en"})
            EXPECT_FALSE(row.contains(member) ? row.at(member).empty() : true)
                << member << " of " << (row.contains("key") ? row.at("key") : "?");
        // emplace refuses a key it already holds, which exposes duplicates that a lookup would
        // hide behind the first row.
        EXPECT_TRUE(byKey.emplace(row.at("key"), row).second) << "twice: " << row.at("key");
    }
    std::vector<std::string> needed{"language", "level",  "shop_open", "new_istouch", "yes",
                                    "no",       "new_up", "new_down",  "new_left",    "new_right",
                                    "new_ax",   "new_ao", "new_roll",  "new_shop",    "None",
                                    "Space",    "W",      "J"};
    for (int i = 1; i <= 5; ++i) needed.push_back("message_" + std::to_string(i));
    // These numbers have a gap: after 0 and 1 they go on at 10.
    for (int i : {0, 1, 10, 11, 12, 13, 14, 15}) needed.push_back("shop_info_" + std::to_string(i));
    for (const auto& key : needed) EXPECT_TRUE(byKey.contains(key)) << key;

    // The texts that take an argument take it in every language.
    for (const char* key : {"level", "shop_open", "new_up", "new_shop", "new_istouch"})
        for (const char* lang : {"ch", "hk", "en"})
            EXPECT_TRUE(FormatText(byKey[key].at(lang), {"X"}).value_or("").find('X') !=
                        std::string::npos)
                << key << " " << lang;
}
