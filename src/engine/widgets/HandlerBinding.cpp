/*
 * Resolves a handler named in data against the components of a target object and calls it.
 * Argument() packs the stored fields into one tagged value, the shorter Invoke passes that on, and
 * the longer one does the lookup and logs why it failed. InvokeAll sends a whole list down the
 * same path and ignores the individual results.
 */
#include "engine/widgets/HandlerBinding.h"

#include "engine/scene/Component.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

#include <fmt/ranges.h>

namespace engine {

HandlerArg HandlerBinding::Argument() const {
    using K = HandlerArg::Kind;
    K kind = Kind;
    // None also stands for a kind left out, so Int 0 with Float 1.5 gives Float. To pass a zero or
    // an empty string, the kind must be spelled out.
    if (kind == K::None) {
        if (Int != 0)
            kind = K::Int;
        else if (Float != 0)
            kind = K::Float;
        else if (!String.empty())
            kind = K::String;
    }
    HandlerArg arg;
    arg.kind = kind;
    switch (kind) {
        case K::Int:
            arg.i = Int;
            break;
        case K::Float:
            arg.f = Float;
            break;
        case K::String:
            arg.s = String;
            break;
        case K::None:
            break;
    }
    return arg;
}

bool HandlerBinding::Invoke(const Object& source) const {
    return Invoke(source, Argument());
}

bool HandlerBinding::Invoke(const Object& source, const HandlerArg& argument) const {
    if (Handler.empty()) return false;
    if (!Target) {
        Log::Warning("'{}': the binding to {} has no target", source.Name(), Handler);
        return false;
    }
    const auto dot = Handler.find('.');
    const std::string_view type =
        dot == std::string::npos ? std::string_view{} : std::string_view(Handler).substr(0, dot);
    // Only the first dot splits: "Menu.Begin" gives type "Menu" and method "Begin". Without a dot
    // the type stays empty and filters nothing.
    const std::string_view method = dot == std::string::npos
                                        ? std::string_view(Handler)
                                        : std::string_view(Handler).substr(dot + 1);
    std::vector<std::string> offered;
    for (const auto& c : Target->Components()) {
        if (!type.empty() && c->TypeNameOf() != type) continue;
        if (HandlerFn fn = FindHandler(*c, method)) {
            // The first component that has the handler wins; later ones are not tried.
            fn(argument);
            return true;
        }
        for (auto& name : HandlerNames(*c))
            offered.push_back(fmt::format("{}.{}", c->TypeNameOf(), name));
    }
    Log::Warning("'{}': '{}' has no handler {} (it offers: {})", source.Name(), Target->Name(),
                 Handler, fmt::join(offered, ", "));
    return false;
}

void InvokeAll(const std::vector<HandlerBinding>& bindings, const Object& source) {
    for (const auto& b : bindings) {
        // Tested before the first call too, so a world that is already frozen runs nothing.
        if (source.GetWorld().Frozen()) return;
        b.Invoke(source);
    }
}

}  // namespace engine
