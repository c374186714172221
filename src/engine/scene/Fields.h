#pragma once
// Fields: how a component names its data, so that scenes and templates can set it.
//
//     void Describe(engine::Fields& fields) override {
//         fields("Collision", Collision);       // Object*, Transform*, Component pointers
//         fields("HideWhenUnlock", HideWhenUnlock);
//         fields("Waves", Waves);               // vectors, records with Describe, enums
//         fields.Handler("Unlock", [this](const engine::HandlerArg&) { Unlock(); });
//     }
//
// One Describe serves reading scene data, resolving references and finding button handlers.
// Enumerations are read by name when the enumeration has an EnumTable (see below), else by number.

#include "engine/math/Math.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Object;
class Transform;
class Component;
class Asset;

/// One named value of an enumeration, for scene data.
template <class E>
struct EnumEntry {
    std::string_view name;
    E value;
};

/// Declare `constexpr std::span<const EnumEntry<E>> EnumTable(E)` next to an enumeration (found by
/// argument-dependent lookup, or in the global namespace) to let scene data name its members.
template <class E>
concept HasEnumTable = requires(E e) {
    {EnumTable(e)};
};

/// The argument a button or trigger passes to a handler: nothing, a number or a text.
struct HandlerArg {
    enum class Kind { None, Int, Float, String } kind = Kind::None;
    int i = 0;
    float f = 0;
    std::string s;
};
using HandlerFn = std::function<void(const HandlerArg&)>;

template <class T>
concept Described = requires(T t, class Fields& f) {
    t.Describe(f);
};

/// The visitor that a component's Describe is run with. Subclasses read, write or collect.
class Fields {
public:
    virtual ~Fields() = default;

    template <class T>
    void operator()(std::string_view name, T& value) {
        if (!Enter(name)) return;
        Value(value);
        Leave();
    }

    /// A public operation that scene data may bind a button or trigger to.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): by value, so overrides can move it in
    virtual void Handler(std::string_view /*name*/, HandlerFn /*fn*/) {}

    // --- for subclasses: one call per kind of value ---
    virtual void Int(int& v) = 0;
    virtual void Float(float& v) = 0;
    virtual void Bool(bool& v) = 0;
    virtual void String(std::string& v) = 0;
    virtual void Vector(float* v, int count) = 0;  ///< Vec2/3/4, Color, Rect
    virtual void Rotation(Quat& q) = 0;            ///< Euler degrees in data
    virtual void ObjectRef(Object*& v) = 0;
    virtual void TransformRef(Transform*& v) = 0;
    /// `matches` tells whether a candidate component has the field's type.
    virtual void ComponentRef(Component*& v, bool (*matches)(Component*),
                              std::string_view typeName) = 0;
    /// `kind` is the asset type's Kind string ("Material", "SoundClip", ...).
    virtual void AssetRef(Asset*& v, std::string_view kind, bool (*matches)(Asset*)) = 0;
    /// An enumeration: a name from `names` or a number.
    virtual void Enum(int& v, std::span<const std::string_view> names,
                      std::span<const int> values) = 0;
    /// A list: returns the new size, or nothing to leave the list untouched.
    virtual std::optional<size_t> BeginList(size_t currentSize) = 0;
    virtual bool EnterElement(size_t index) = 0;
    virtual void LeaveElement() = 0;
    virtual void EndList() = 0;
    virtual bool BeginRecord() = 0;
    virtual void EndRecord() = 0;
    /// Named entries below the current one; false when absent (the value keeps its default).
    virtual bool Enter(std::string_view name) = 0;
    virtual void Leave() = 0;

private:
    template <class T>
    void Value(T& v) {
        if constexpr (std::is_same_v<T, int>)
            Int(v);
        else if constexpr (std::is_same_v<T, float>)
            Float(v);
        else if constexpr (std::is_same_v<T, bool>)
            Bool(v);
        else if constexpr (std::is_same_v<T, std::string>)
            String(v);
        else if constexpr (std::is_same_v<T, Vec2>)
            Vector(&v.x, 2);
        else if constexpr (std::is_same_v<T, Vec3>)
            Vector(&v.x, 3);
        else if constexpr (std::is_same_v<T, Vec4> || std::is_same_v<T, Rect>)
            Vector(&v.x, 4);
        else if constexpr (std::is_same_v<T, Color>)
            Vector(&v.r, 4);
        else if constexpr (std::is_same_v<T, Quat>)
            Rotation(v);
        else if constexpr (std::is_same_v<T, Object*>)
            ObjectRef(v);
        else if constexpr (std::is_same_v<T, Transform*>)
            TransformRef(v);
        else if constexpr (std::is_enum_v<T>)
            EnumValue(v);
        else if constexpr (std::is_pointer_v<T> &&
                           std::is_base_of_v<Component, std::remove_pointer_t<T>>) {
            using C = std::remove_pointer_t<T>;
            Component* c = v;
            ComponentRef(
                c, [](Component* x) { return dynamic_cast<C*>(x) != nullptr; }, C::TypeName);
            v = dynamic_cast<C*>(c);
        } else if constexpr (std::is_pointer_v<T> &&
                             std::is_base_of_v<Asset, std::remove_pointer_t<T>>) {
            using A = std::remove_pointer_t<T>;
            Asset* a = v;
            AssetRef(a, A::Kind, [](Asset* x) { return dynamic_cast<A*>(x) != nullptr; });
            v = dynamic_cast<A*>(a);
        } else if constexpr (requires {
                                 v.resize(size_t{});
                                 v[0];
                             }) {
            if (auto n = BeginList(v.size())) {
                v.resize(*n);
                for (size_t i = 0; i < v.size(); ++i)
                    if (EnterElement(i)) {
                        Value(v[i]);
                        LeaveElement();
                    }
            }
            EndList();
        } else if constexpr (requires {
                                 std::tuple_size<T>::value;
                                 v[0];
                             }) {
            if (BeginList(v.size())) {
                for (size_t i = 0; i < v.size(); ++i)
                    if (EnterElement(i)) {
                        Value(v[i]);
                        LeaveElement();
                    }
            }
            EndList();
        } else if constexpr (Described<T>) {
            if (BeginRecord()) v.Describe(*this);
            EndRecord();
        } else {
            static_assert(sizeof(T) == 0, "this type cannot be a field");
        }
    }

    template <class E>
    void EnumValue(E& v) {
        int i = static_cast<int>(v);
        if constexpr (HasEnumTable<E>) {
            auto table = EnumTable(E{});
            std::vector<std::string_view> names;
            std::vector<int> values;
            for (auto& e : table) {
                names.push_back(e.name);
                values.push_back(static_cast<int>(e.value));
            }
            Enum(i, names, values);
        } else {
            Enum(i, {}, {});
        }
        v = static_cast<E>(i);
    }
};

/// The handler that a component's Describe names `name`, or an empty function.
HandlerFn FindHandler(Component& component, std::string_view name);
/// The names of all handlers a component offers (for tools and errors).
std::vector<std::string> HandlerNames(Component& component);

}  // namespace engine
