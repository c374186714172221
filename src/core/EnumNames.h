#pragma once
// Names of enumeration members, for scene data, stored keys and log texts.
//
//     SG_ENUM_TABLE(E_EnemyType, {"None", E_EnemyType::None}, {"SwordsMan",
//     E_EnemyType::SwordsMan}, ...)
//
// declares the table next to the enumeration (as a hidden friend inside a class for a nested
// one: SG_NESTED_ENUM_TABLE). NameOf gives a member's name, or its number when it has none.

#include "engine/scene/Fields.h"

#include <span>
#include <string>
#include <string_view>

#define SG_ENUM_TABLE(Type, ...)                                            \
    inline constexpr engine::EnumEntry<Type> Type##Names[] = {__VA_ARGS__}; \
    constexpr std::span<const engine::EnumEntry<Type>> EnumTable(Type) {    \
        return Type##Names;                                                 \
    }

// Not constexpr: a static table inside a constexpr function needs C++23.
#define SG_NESTED_ENUM_TABLE(Type, ...)                                   \
    friend std::span<const engine::EnumEntry<Type>> EnumTable(Type) {     \
        static constexpr engine::EnumEntry<Type> names[] = {__VA_ARGS__}; \
        return names;                                                     \
    }

template <class E>
std::string NameOf(E value) {
    if constexpr (engine::HasEnumTable<E>) {
        for (auto& entry : EnumTable(E{}))
            if (entry.value == value) return std::string(entry.name);
    }
    return std::to_string(static_cast<int>(value));
}

/// The member of that name, or `fallback`.
template <class E>
E EnumFromName(std::string_view name, E fallback) {
    if constexpr (engine::HasEnumTable<E>) {
        for (auto& entry : EnumTable(E{}))
            if (entry.name == name) return entry.value;
    }
    return fallback;
}
