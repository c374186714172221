/*
 * Parses JSON and gives checked access to its values. ParseJson turns syntax errors into a
 * BakeError with a line and column; after that, SourceNode methods walk the document, and each
 * step down extends the node's JSON pointer. Every failed check ends in Fail, which throws with
 * that pointer as the place. Nodes only point into the Json they were made from, so the document
 * must outlive them and stay unmodified.
 */
#include "Source.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

namespace bake {

// what() already holds the place and reason, giving for example "a.json: /layers/0/length: 40 is
// outside 0.001..30".
std::string FormatError(const std::filesystem::path& file, const BakeError& error) {
    return fmt::format("{}: {}", file.string(), error.what());
}

namespace {

/// nlohmann reports a byte offset; people read lines and columns.
std::string LineAndColumn(std::string_view text, size_t byte) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return fmt::format("line {}, column {}", line, column);
}

// Escapes as JSON pointers require: "a/b" under "/parts" becomes "/parts/a~1b". The root's place
// has to be the empty string here, since "/" would give its children two slashes.
std::string Child(const std::string& place, std::string_view key) {
    std::string escaped;
    for (char c : key) {
        if (c == '~')
            escaped += "~0";
        else if (c == '/')
            escaped += "~1";
        else
            escaped += c;
    }
    return place + "/" + escaped;
}

}  // namespace

Json ParseJson(std::string_view text) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        // The library's message repeats the offset; keep only its reason.
        std::string reason = e.what();
        if (auto colon = reason.rfind(": "); colon != std::string::npos) {
            reason = reason.substr(colon + 2);
        }
        // The library counts bytes from 1, while LineAndColumn wants the number of bytes before
        // the bad one.
        throw BakeError(LineAndColumn(text, e.byte == 0 ? 0 : e.byte - 1), reason);
    }
}

Json LoadJson(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BakeError("", "cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return ParseJson(text.str());
}

void SourceNode::Fail(const std::string& reason) const {
    throw BakeError(Place(), reason);
}

void SourceNode::AllowOnly(std::initializer_list<std::string_view> allowed) const {
    if (!IsObject()) Fail("expected an object");
    for (const auto& [key, value] : json_->items()) {
        bool known = false;
        for (auto a : allowed) known = known || a == key;
        // The error is placed at the unknown member itself, not at the object around it.
        if (!known) SourceNode(value, Child(place_, key)).Fail("unknown key '" + key + "'");
    }
}

// Unlike Find, this answers false for a node that is not an object instead of failing.
bool SourceNode::Has(std::string_view key) const {
    return IsObject() && json_->contains(std::string(key));
}

SourceNode SourceNode::operator[](std::string_view key) const {
    auto found = Find(key);
    // A missing member has no place of its own, so the object is named. Fail never returns, so the
    // dereference below always has a value.
    if (!found) Fail(fmt::format("missing '{}'", key));
    return *found;
}

std::optional<SourceNode> SourceNode::Find(std::string_view key) const {
    if (!IsObject()) Fail("expected an object");
    auto it = json_->find(std::string(key));
    // Only an absent key gives nullopt. A key set to null still gives a node, which then fails the
    // typed readers.
    if (it == json_->end()) return std::nullopt;
    return SourceNode(*it, Child(place_, key));
}

SourceNode SourceNode::At(size_t index) const {
    if (!IsArray()) Fail("expected an array");
    // At(1) on a one-entry array reports "needs at least 2 entries". Without the check, the
    // library's const operator[] would read past the end.
    if (index >= json_->size()) Fail(fmt::format("needs at least {} entries", index + 1));
    return SourceNode((*json_)[index], place_ + "/" + std::to_string(index));
}

size_t SourceNode::Size() const {
    if (!IsArray()) Fail("expected an array");
    return json_->size();
}

float SourceNode::Number() const {
    if (!IsNumber()) Fail("expected a number");
    double v = json_->get<double>();
    if (!std::isfinite(v)) Fail("expected a finite number");
    return static_cast<float>(v);
}

float SourceNode::Number(float lo, float hi) const {
    float v = Number();
    // Both ends of the range are allowed.
    if (v < lo || v > hi) Fail(fmt::format("{} is outside {}..{}", v, lo, hi));
    return v;
}

int SourceNode::Integer(int lo, int hi) const {
    // 3 passes but 3.0 does not. The value is read as long long so that 5000000000 is refused by
    // the range check before it is narrowed to int.
    if (!json_->is_number_integer()) Fail("expected a whole number");
    auto v = json_->get<long long>();
    if (v < lo || v > hi) Fail(fmt::format("{} is outside {}..{}", v, lo, hi));
    return static_cast<int>(v);
}

bool SourceNode::Bool() const {
    if (!json_->is_boolean()) Fail("expected true or false");
    return json_->get<bool>();
}

std::string SourceNode::String() const {
    if (!IsString()) Fail("expected a string");
    return json_->get<std::string>();
}

Vec2 SourceNode::ToVec2() const {
    if (!IsArray() || json_->size() != 2) Fail("expected [x, y]");
    // Reading through At makes a bad entry fail under its own index, such as "/size/1".
    return {At(0).Number(), At(1).Number()};
}

Vec3 SourceNode::ToVec3() const {
    if (!IsArray() || json_->size() != 3) Fail("expected [x, y, z]");
    return {At(0).Number(), At(1).Number(), At(2).Number()};
}

Vec3 SourceNode::ToScale() const {
    if (IsNumber()) return Vec3(Number());
    return ToVec3();
}

// The fallback stands in only for an absent key; a value of the wrong type still fails. It is
// returned without checks. The other keyed readers below work the same way.
float SourceNode::Number(std::string_view key, float fallback) const {
    auto n = Find(key);
    return n ? n->Number() : fallback;
}

bool SourceNode::Bool(std::string_view key, bool fallback) const {
    auto n = Find(key);
    return n ? n->Bool() : fallback;
}

std::string SourceNode::String(std::string_view key, std::string fallback) const {
    auto n = Find(key);
    return n ? n->String() : std::move(fallback);
}

Vec3 SourceNode::ToVec3(std::string_view key, Vec3 fallback) const {
    auto n = Find(key);
    return n ? n->ToVec3() : fallback;
}

}  // namespace bake
