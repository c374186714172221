#pragma once
// The interface language of the run and the language table: turns a text key into the text of
// the current language. One manager for the whole process, made on first use (by Game, before
// any screen shows a text).

#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One row of the language table.
struct LanguageData {
    std::string key;  ///< compared exactly, case-sensitive
    std::string ch;   ///< Simplified Chinese (language 0)
    std::string hk;   ///< Traditional Chinese (language 1)
    std::string en;   ///< English (language 3, and any code other than 0 and 1)
};

class VornixManage {
public:
    /// Language codes; any code other than 0 and 1 shows the English texts.
    static constexpr int LanguageCh = 0;
    static constexpr int LanguageHk = 1;
    static constexpr int LanguageEn = 3;
    static constexpr std::string_view StoredLanguageKey = "now_language";
    static constexpr std::string_view TablePath = "data/language";

    /// The single manager; null until first use. Tests may reset it.
    static std::unique_ptr<VornixManage> instance;

    int nowLanguage = LanguageEn;
    std::vector<LanguageData> languageData;  ///< in the order of the table's file

    /// The manager, made on the first call, which chooses the language and loads the table.
    static VornixManage& GetInstance();

    /// Takes the stored "now_language", or on the first run the device's language (stored then).
    void CheckLanguage();
    /// Fills the table from "data/language". A missing or malformed table is reported once and
    /// leaves the table empty, so every text shows its key.
    void LoadLanguage();

    /// The text of `key` in the current language ("\n" pairs become line breaks), or the key
    /// itself, with a warning, when the table lacks it.
    std::string GetLanguageText(std::string_view key) const;
    /// The same with its {0}, {1}... placeholders filled from `strList`; an empty text, with an
    /// error in the log, when the text cannot be formatted with them.
    std::string GetLanguageText(std::string_view key,
                                const std::vector<std::string>& strList) const;

    /// Switches to language `type`, stores it and reloads the active scene so that every screen
    /// reads its texts again. The table holds all languages and is not read again.
    void ChangeLanguage(int type);
    int GetLanguage() const { return nowLanguage; }

    /// The language code for a device language tag ("zh-CN", "zh-SG", "zh-MY" 0; "zh", "zh-TW",
    /// "zh-HK" 1; else 3).
    static int LanguageForDevice(std::string_view tag);
};

/// Composite formatting of a text with string arguments: "{0}" is the first argument, "{1,5}"
/// the second right-aligned in five places ("{1,-5}" left-aligned), "{{" and "}}" literal braces.
/// Null, with the reason in `error`, for a malformed placeholder or an index with no argument.
std::optional<std::string> FormatText(std::string_view format, const std::vector<std::string>& args,
                                      std::string* error = nullptr);

/// Shows the text of `key` in the text element of its own object when its screen starts.
class LanguageText : public engine::Component {
public:
    static constexpr std::string_view TypeName = "LanguageText";

    std::string key;

    void Describe(engine::Fields& fields) override { fields("key", key); }
    void Start() override;
};
