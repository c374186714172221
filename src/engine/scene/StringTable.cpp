/*
 * Turns JSON text into rows of strings, stopping at the first element or member of the wrong kind,
 * so a caller gets the whole table or none of it.
 */
#include "engine/scene/StringTable.h"

#include <nlohmann/json.hpp>

namespace engine {

std::optional<std::vector<StringRow>> ParseStringTable(std::string_view text, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<std::vector<StringRow>> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // The `false` turns exceptions off: malformed text gives a discarded value, tested next.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return fail("not valid JSON");
    if (!doc.is_array()) return fail("not an array");
    std::vector<StringRow> rows;
    rows.reserve(doc.size());
    for (size_t i = 0; i < doc.size(); ++i) {
        const auto& element = doc[i];
        // Indices in messages count from 0, so "element 3" is the fourth.
        if (!element.is_object()) return fail("element " + std::to_string(i) + ": not an object");
        StringRow row;
        for (const auto& [name, value] : element.items()) {
            if (!value.is_string())
                return fail("element " + std::to_string(i) + ", member \"" + name +
                            "\": not a string");
            row.emplace(name, value.get<std::string>());
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace engine
