#pragma once
// Reading hand-written JSON sources. Every value is read through a SourceNode, which knows its
// place in the file, so a bad value is reported as "file: /parts/3/size: reason".

#include "engine/math/Math.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bake {

using engine::Vec2;
using engine::Vec3;
using Json = nlohmann::json;

/// Bad input: where in the source and why. The file is added by whoever reports it.
class BakeError : public std::runtime_error {
public:
    BakeError(std::string place, std::string reason)
        : std::runtime_error(place.empty() ? reason : place + ": " + reason),
          place_(std::move(place)),
          reason_(std::move(reason)) {}

    const std::string& Place() const { return place_; }
    const std::string& Reason() const { return reason_; }

private:
    std::string place_;
    std::string reason_;
};

/// The one line a failed bake prints: "file: place: reason".
std::string FormatError(const std::filesystem::path& file, const BakeError& error);

/// Parses a JSON file; a syntax error names the line and column.
Json LoadJson(const std::filesystem::path& file);
/// The same for text already in memory (tests).
Json ParseJson(std::string_view text);

/// A value in a source document together with its JSON pointer.
class SourceNode {
public:
    SourceNode(const Json& json, std::string place) : json_(&json), place_(std::move(place)) {}

    const Json& Raw() const { return *json_; }
    const std::string& Place() const { return place_.empty() ? root_ : place_; }

    [[noreturn]] void Fail(const std::string& reason) const;

    bool IsObject() const { return json_->is_object(); }
    bool IsArray() const { return json_->is_array(); }
    bool IsString() const { return json_->is_string(); }
    bool IsNumber() const { return json_->is_number(); }

    /// Fails on any member not in `allowed`: a misspelt key would otherwise be ignored silently.
    void AllowOnly(std::initializer_list<std::string_view> allowed) const;

    bool Has(std::string_view key) const;
    /// A member that must be there.
    SourceNode operator[](std::string_view key) const;
    std::optional<SourceNode> Find(std::string_view key) const;
    /// Array element; the node must be an array.
    SourceNode At(size_t index) const;
    size_t Size() const;

    float Number() const;
    /// A number within [lo, hi].
    float Number(float lo, float hi) const;
    int Integer(int lo, int hi) const;
    bool Bool() const;
    std::string String() const;
    Vec2 ToVec2() const;
    Vec3 ToVec3() const;
    /// A single number means the same value on all three axes.
    Vec3 ToScale() const;

    float Number(std::string_view key, float fallback) const;
    bool Bool(std::string_view key, bool fallback) const;
    std::string String(std::string_view key, std::string fallback) const;
    Vec3 ToVec3(std::string_view key, Vec3 fallback) const;

private:
    inline static const std::string root_ = "/";
    const Json* json_;
    std::string place_;
};

}  // namespace bake
