#pragma once
// A call that scene data binds a button or toggle to: a public operation of a component, by
// name, with an argument.
//
//     {"Target": "@Menu", "Handler": "NewMainMenu.Begin", "Int": 2}
//
// The argument's kind is "Kind" (None, Int, Float, String) when given; otherwise it is the first
// of Int, Float and String that is set (non-zero or non-empty), else none.

#include "engine/scene/Fields.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace engine {

constexpr std::array<EnumEntry<HandlerArg::Kind>, 4> HandlerArgKindNames{{
    {"None", HandlerArg::Kind::None},
    {"Int", HandlerArg::Kind::Int},
    {"Float", HandlerArg::Kind::Float},
    {"String", HandlerArg::Kind::String},
}};
constexpr std::span<const EnumEntry<HandlerArg::Kind>> EnumTable(HandlerArg::Kind) {
    return HandlerArgKindNames;
}

struct HandlerBinding {
    Object* Target = nullptr;
    /// "ComponentType.Method"; a bare "Method" is looked for on every component of Target.
    std::string Handler;
    HandlerArg::Kind Kind = HandlerArg::Kind::None;
    int Int = 0;
    float Float = 0;
    std::string String;

    void Describe(Fields& fields) {
        fields("Target", Target);
        fields("Handler", Handler);
        fields("Kind", Kind);
        fields("Int", Int);
        fields("Float", Float);
        fields("String", String);
    }

    HandlerArg Argument() const;
    /// Calls the handler with Argument(); false (logged, naming `source`) when it cannot be found.
    bool Invoke(const Object& source) const;
    bool Invoke(const Object& source, const HandlerArg& argument) const;
};

/// Calls every binding in order; stops if one of them asks for a scene load.
void InvokeAll(const std::vector<HandlerBinding>& bindings, const Object& source);

}  // namespace engine
