/*
 * Chooses the interface language, loads the table of texts and turns keys into displayable
 * strings. The first GetInstance call settles the language and then reads the table; after that a
 * lookup finds the key's row, picks the column for nowLanguage and, for texts with placeholders,
 * passes the result through FormatText. LanguageText components look their text up once, at Start,
 * which is why changing the language reloads the scene.
 */
#include "ui/VornixManage.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/StringTable.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Text.h"

#include <algorithm>
#include <array>
#include <cctype>

std::unique_ptr<VornixManage> VornixManage::instance;

// The instance exists before the table is read, so a failed load is not retried by later calls;
// lookups then return their keys.
VornixManage& VornixManage::GetInstance() {
    if (!instance) {
        instance = std::make_unique<VornixManage>();
        instance->CheckLanguage();
        instance->LoadLanguage();
    }
    return *instance;
}

// Case and separator do not matter: "zh_TW" gives 1, "zh-Hans-HK" gives 0 because the script is
// recognised, "zh-Hant-CN" gives 1 because hant is tested first, and "en-US" gives 3.
int VornixManage::LanguageForDevice(std::string_view tag) {
    // A tag is a language and optional subtags: "zh", "zh-CN", "zh_TW", "zh-Hans-SG".
    std::vector<std::string> parts;
    std::string part;
    for (char c : tag) {
        if (c == '-' || c == '_') {
            parts.push_back(part);
            part.clear();
        } else {
            // The cast to unsigned char is needed because tolower is undefined for negative char
            // values.
            part += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    // Adds the part after the last separator. It also guarantees that parts[0] exists: an empty
    // tag yields one empty part and so English.
    parts.push_back(part);
    if (parts[0] != "zh") return LanguageEn;
    // A script named outright wins over the region.
    if (std::find(parts.begin() + 1, parts.end(), "hant") != parts.end()) return LanguageHk;
    // The simplified script, and the regions that write Chinese in it.
    constexpr std::array<std::string_view, 4> Simplified{"hans", "cn", "sg", "my"};
    for (size_t i = 1; i < parts.size(); ++i)
        if (std::find(Simplified.begin(), Simplified.end(), parts[i]) != Simplified.end())
            return LanguageCh;
    // Chinese with no script or region, or a traditional one (TW, HK, MO, Hant).
    return LanguageHk;
}

void VornixManage::CheckLanguage() {
    // -1 stands for nothing stored. Any stored code from 0 up is accepted as it is.
    const int stored = engine::Preferences::GetInt(StoredLanguageKey, -1);
    if (stored >= 0) {
        nowLanguage = stored;
        return;
    }
    const std::string device = engine::Platform::DeviceLanguage();
    engine::Log::Info("str ::: {}", device);
    nowLanguage = LanguageForDevice(device);
    // Stored at once, so a later change of the device's language does not alter the game's.
    engine::Preferences::SetInt(StoredLanguageKey, nowLanguage);
}

void VornixManage::LoadLanguage() {
    // Cleared before anything can fail, so a failed load leaves no rows from an earlier one.
    languageData.clear();
    auto& resources = engine::World::Current().GetResources();
    // Names the resolved file in the error when there is one, else the table's logical path.
    auto report = [&](std::string reason) {
        auto file = resources.Find(engine::TextAsset::Kind, TablePath);
        engine::ContentError error{file.empty() ? std::string(TablePath) : file.string(), "",
                                   std::move(reason) + "; texts show their keys"};
        engine::Log::Error("{}", error.Message());
    };
    if (!resources.Exists(engine::TextAsset::Kind, TablePath)) {
        report("the language table is missing");
        return;
    }
    auto* asset = resources.Load<engine::TextAsset>(TablePath);
    if (!asset) return;  // Resources has said why.
    engine::Log::Info("text : {}", asset->text);

    std::string why;
    auto rows = engine::ParseStringTable(asset->text, &why);
    if (!rows) {
        report("the language table is " + why);
        return;
    }
    // A row without one of its languages shows an empty text there, rather than losing the row.
    auto member = [](const engine::StringRow& row, std::string_view name) {
        auto it = row.find(name);
        return it == row.end() ? std::string() : it->second;
    };
    languageData.reserve(rows->size());
    for (const auto& row : *rows)
        languageData.push_back(
            {member(row, "key"), member(row, "ch"), member(row, "hk"), member(row, "en")});
}

// Scans in file order, so the first of two rows with the same key wins. A row whose text is empty
// in the current language returns the empty text, not the key.
std::string VornixManage::GetLanguageText(std::string_view key) const {
    for (const auto& row : languageData) {
        if (row.key != key) continue;
        const std::string& text = nowLanguage == LanguageCh   ? row.ch
                                  : nowLanguage == LanguageHk ? row.hk
                                                              : row.en;
        std::string result;
        result.reserve(text.size());
        for (size_t i = 0; i < text.size(); ++i) {
            // The table holds a line break as two characters, a backslash and an n. A backslash
            // followed by anything else, or at the very end, is copied unchanged.
            if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
                result += '\n';
                ++i;
            } else {
                result += text[i];
            }
        }
        return result;
    }
    engine::Log::Warning("no language key : {}", key);
    return std::string(key);
}

// A key missing from the table is itself used as the format, so it comes back as the text unless
// its own braces fail to parse.
std::string VornixManage::GetLanguageText(std::string_view key,
                                          const std::vector<std::string>& strList) const {
    std::string error;
    auto text = FormatText(GetLanguageText(key), strList, &error);
    if (!text) {
        engine::Log::Error("{}", error);
        return {};
    }
    return *text;
}

// The language must be set before the reload, since the new scene's texts read it as they start.
void VornixManage::ChangeLanguage(int type) {
    nowLanguage = type;
    engine::Preferences::SetInt(StoredLanguageKey, type);
    engine::World::Current().ReloadScene();
}

// Works in a single pass and copies arguments verbatim, so braces inside an argument are not
// expanded. "{0} x {1,3}" with "Hit" and "7" gives "Hit x   7": the 7 is padded with two spaces.
std::optional<std::string> FormatText(std::string_view format, const std::vector<std::string>& args,
                                      std::string* error) {
    auto fail = [&](std::string why) -> std::optional<std::string> {
        if (error) *error = std::move(why) + ": \"" + std::string(format) + "\"";
        return std::nullopt;
    };
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::string out;
    size_t i = 0;
    const size_t n = format.size();
    while (i < n) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            return fail("a closing brace without its opening one");
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ++i;  // past '{'
        while (i < n && format[i] == ' ') ++i;
        if (i >= n || !isDigit(format[i])) return fail("a placeholder without an index");
        size_t index = 0;
        while (i < n && isDigit(format[i])) {
            index = index * 10 + static_cast<size_t>(format[i] - '0');
            // Checked after every digit, so a long run of digits is rejected before the index can
            // overflow; the alignment below is limited the same way.
            if (index > 1000000) return fail("a placeholder index out of range");
            ++i;
        }
        while (i < n && format[i] == ' ') ++i;
        int width = 0;
        bool leftAlign = false;
        if (i < n && format[i] == ',') {
            ++i;
            while (i < n && format[i] == ' ') ++i;
            if (i < n && format[i] == '-') {
                leftAlign = true;
                ++i;
            }
            if (i >= n || !isDigit(format[i])) return fail("a placeholder with a bad alignment");
            while (i < n && isDigit(format[i])) {
                width = width * 10 + (format[i] - '0');
                if (width > 1000000) return fail("a placeholder alignment out of range");
                ++i;
            }
            while (i < n && format[i] == ' ') ++i;
        }
        if (i < n && format[i] == ':') {
            // Format strings do not change a text argument; skip to the closing brace.
            while (i < n && format[i] != '}') {
                if (format[i] == '{') return fail("a brace inside a placeholder's format");
                ++i;
            }
        }
        if (i >= n || format[i] != '}') return fail("a placeholder without its closing brace");
        ++i;
        // Only the arguments a text refers to must exist; surplus ones are ignored, so a
        // translation may leave some out.
        if (index >= args.size())
            return fail("placeholder {" + std::to_string(index) + "} has no argument (" +
                        std::to_string(args.size()) + " given)");
        const std::string& arg = args[index];
        // The width is a minimum: an argument of eight characters in a width of five is kept
        // whole. Comparing first keeps the unsigned subtraction from wrapping. Length is counted
        // in bytes, so a multi-byte character fills several places.
        const size_t pad = static_cast<size_t>(width) > arg.size() ? width - arg.size() : 0;
        if (!leftAlign) out.append(pad, ' ');
        out += arg;
        if (leftAlign) out.append(pad, ' ');
    }
    return out;
}

void LanguageText::Start() {
    const std::string text = VornixManage::GetInstance().GetLanguageText(key);
    // An empty text leaves the element showing whatever the scene gave it.
    if (text.empty()) return;
    if (auto* element = GetObject().Get<engine::Text>()) element->SetText(text);
}
