#pragma once
// Tables of texts kept as JSON: an array of objects whose members are all strings (the language
// table). The game reads them through this helper, so that it needs no JSON library of its own.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using StringRow = std::map<std::string, std::string, std::less<>>;

/// Parses `text` as a JSON array of objects with string members. Null when the text is not JSON,
/// not an array, holds an element that is not an object, or a member that is not a string; then
/// `error` (when given) says why and where ("element 3, member \"en\": not a string").
std::optional<std::vector<StringRow>> ParseStringTable(std::string_view text,
                                                       std::string* error = nullptr);

}  // namespace engine
