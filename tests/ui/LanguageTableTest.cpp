// The language table as shipped: every text the game asks for is there in all three languages,
// the translations keep their placeholders, and the interface font can draw every character.

#include "engine/input/KeyCode.h"
#include "engine/scene/World.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/WidgetSystem.h"
#include "ui/NewComics.h"
#include "ui/NewPCControl.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Checks the shipped language table against the source tree. Table() reads the rows by key, and
// AskedKeys() gathers the keys in use from three places: scene and template files, literal lookups
// in the sources, and lists of keys that the code puts together at run time. The tests compare the
// two, compare placeholders between languages, and decode each text to look up its characters in
// the interface font. Table() makes its own checks on every call, so a duplicate key fails each
// test that reads the table.
const fs::path Source = SG_SOURCE_DIR;

json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    // Exceptions are switched off: a missing or malformed file gives a discarded value, which
    // callers have to test for.
    return json::parse(in, nullptr, false);
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/// The table's rows by key; a second row with a key is reported, as it could never be shown.
std::map<std::string, json> Table() {
    const json table = ReadJson(Source / "content/data/language.json");
    EXPECT_TRUE(table.is_array()) << "content/data/language.json is not a JSON array";
    std::map<std::string, json> rows;
    // EXPECT does not stop the function, and ASSERT cannot be used where a value is returned, so a
    // broken table is left here with no rows.
    if (!table.is_array()) return rows;
    for (const json& row : table) {
        const std::string key = row.value("key", "");
        EXPECT_FALSE(key.empty()) << row.dump();
        // The first row with a key is kept; a later one only reports the failure.
        EXPECT_TRUE(rows.emplace(key, row).second) << "the key \"" << key << "\" is there twice";
    }
    return rows;
}

/// Keys named by LanguageText components anywhere in a scene or template.
void CollectSceneKeys(const json& node, const std::string& file,
                      std::map<std::string, std::string>& keys) {
    if (node.is_object()) {
        // Since emplace keeps the first entry, a key used in several files is reported with the
        // first file found.
        if (node.value("type", "") == "LanguageText" && node.contains("key"))
            keys.emplace(node["key"].get<std::string>(), file);
        // The search goes on inside every object, matching ones included, so nesting depth does
        // not matter.
        for (const auto& [name, value] : node.items()) CollectSceneKeys(value, file, keys);
    } else if (node.is_array()) {
        for (const json& value : node) CollectSceneKeys(value, file, keys);
    }
}

/// Every key the game asks for, with where it is asked for.
std::map<std::string, std::string> AskedKeys() {
    std::map<std::string, std::string> keys;
    for (const auto& entry : fs::recursive_directory_iterator(Source / "content")) {
        // The table itself is left out, as it is the thing being checked.
        if (entry.path().extension() != ".json" || entry.path().filename() == "language.json")
            continue;
        const json data = ReadJson(entry.path());
        if (!data.is_discarded())
            CollectSceneKeys(data, fs::relative(entry.path(), Source).string(), keys);
    }
    // Texts the code looks up by a literal key.
    const std::regex literal(R"re(GetLanguageText\(\s*"([^"]+)"\s*[,)])re");
    // Only a complete literal followed by a comma or a closing bracket matches. A key joined from
    // parts, such as "message_" plus a number, does not, which is why those are listed by hand
    // below.
    for (const auto& entry : fs::recursive_directory_iterator(Source / "src")) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        const std::string text = ReadText(entry.path());
        for (std::sregex_iterator m(text.begin(), text.end(), literal), end; m != end; ++m)
            keys.emplace((*m)[1].str(), fs::relative(entry.path(), Source).string());
    }
    // Keys the code builds from parts.
    for (int kind = 1; kind <= 5; ++kind) keys.emplace("message_" + std::to_string(kind), "HUD");
    for (int row : {0, 1, 10, 11, 12, 13, 14, 15})
        keys.emplace("shop_info_" + std::to_string(row), "shop");
    for (const char* key : {"level", "shop_open"}) keys.emplace(key, "shop");
    for (const auto& step : NewComics::Story) {
        keys.emplace(std::string(step.position) + "_title", "comics");
        keys.emplace(std::string(step.position) + "_info", "comics");
    }
    for (const auto& row : KeyBindingTable) keys.emplace(BindingKey(row.action), "key binding");
    for (const char* key : {"new_istouch", "yes", "no"}) keys.emplace(key, "key binding");
    // The name of any key the player can bind.
    for (int code = 0; code <= engine::MaxKeyCode; ++code) {
        const std::string name = engine::KeyName(static_cast<engine::KeyCode>(code));
        // A name equal to the code's own number means the key has no name: a code 200 that gives
        // "200" asks for no row.
        if (name != std::to_string(code)) keys.emplace(name, "key names");
    }
    return keys;
}

/// The placeholders of a text ({0}, {1,5}...), in order.
std::multiset<std::string> Placeholders(const std::string& text) {
    // Only the number is captured, so {1,5} counts as 1. The result is a sorted multiset: "{0} of
    // {1}" equals "{1}: {0}", as translations may change the word order, but a placeholder used
    // twice must appear twice in each language.
    static const std::regex placeholder(R"(\{(\d+)[^{}]*\})");
    std::multiset<std::string> found;
    for (std::sregex_iterator m(text.begin(), text.end(), placeholder), end; m != end; ++m)
        found.insert((*m)[1].str());
    return found;
}

std::u32string Decode(const std::string& utf8) {
    std::u32string out;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the length, and the shifted mask below keeps its payload bits. E2 82
        // AC has length 3 and mask 0x0F: 0x02, then 0x82, then 0x20AC.
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = length == 1 ? c : c & (0x7F >> length);
        // Also stops at the end of the text, so a sequence cut short is not read past the end.
        for (int k = 1; k < length && i + k < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out.push_back(cp);
        i += length;
    }
    return out;
}

constexpr const char* Languages[] = {"ch", "hk", "en"};

}  // namespace

TEST(LanguageTable, EveryRowSpeaksAllThreeLanguagesWithTheSamePlaceholders) {
    for (const auto& [key, row] : Table()) {
        const std::string en = row.value("en", "");
        for (const char* language : Languages) {
            // An ASSERT, because the next lines read the value as a string; it ends the test at
            // the first such row, while the checks below go on to the next.
            ASSERT_TRUE(row.contains(language) && row[language].is_string())
                << key << " has no \"" << language << "\"";
            const std::string text = row[language];
            EXPECT_FALSE(text.empty()) << key << " is empty in " << language;
            EXPECT_EQ(Placeholders(text), Placeholders(en))
                << key << ": the " << language << " text keeps other placeholders than the English";
        }
    }
}

TEST(LanguageTable, HoldsEveryKeyThatTheCodeAndTheScenesAskFor) {
    const auto table = Table();
    const auto asked = AskedKeys();
    // Without this, a scan that found nothing would let the loop below pass with no key checked.
    EXPECT_GT(asked.size(), 100u) << "the scan found the scenes and the code";
    for (const auto& [key, where] : asked)
        EXPECT_TRUE(table.contains(key))
            << "\"" << key << "\" (asked for by " << where << ") is not in the language table";
}

TEST(LanguageTable, TheInterfaceFontDrawsEveryCharacterOfEveryText) {
    engine::World world;
    engine::WidgetSystem widgets(world);
    engine::Font* font = widgets.GetFont();
    ASSERT_NE(font, nullptr);
    // Keeps one entry per character, so a glyph missing from many texts is reported once. Codes
    // below 0x20, such as line feeds, are not drawn and are skipped.
    std::map<char32_t, std::string> missing;  // a character and one key that uses it
    for (const auto& [key, row] : Table())
        for (const char* language : Languages)
            for (char32_t c : Decode(row.value(language, "")))
                if (c >= 0x20 && !font->HasGlyph(c)) missing.emplace(c, key);
    for (const auto& [c, key] : missing)
        ADD_FAILURE() << "U+" << std::hex << std::uppercase << static_cast<uint32_t>(c) << " in \""
                      << key << "\" has no glyph in the font";
}
