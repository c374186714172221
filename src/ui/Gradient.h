#pragma once
// A colour ramp laid over an interface graphic along one axis: the banners and bars shade from
// one colour to another without a picture of their own.

#include "engine/animation/ColorGradient.h"
#include "engine/widgets/Graphic.h"

#include <array>
#include <span>

class Gradient : public engine::MeshEffect {
public:
    static constexpr std::string_view TypeName = "Gradient";

    enum class Type { Horizontal = 0, Vertical = 1 };
    /// How the ramp meets the graphic's own colour.
    enum class Blend { Override = 0, Add = 1, Multiply = 2 };

    Type _gradientType = Type::Horizontal;
    Blend _blendMode = Blend::Multiply;
    float _offset = 0;  ///< shifts the ramp along the axis, in shares of the graphic's extent
    engine::ColorGradient _effectGradient{
        {{0, engine::Color::Black()}, {1, engine::Color::White()}}, {{0, 1}, {1, 1}}};

    Type GradientType() const { return _gradientType; }
    void SetGradientType(Type type) { _gradientType = type; }
    Blend BlendMode() const { return _blendMode; }
    void SetBlendMode(Blend mode) { _blendMode = mode; }
    float Offset() const { return _offset; }
    void SetOffset(float offset) { _offset = offset; }
    const engine::ColorGradient& EffectGradient() const { return _effectGradient; }
    void SetEffectGradient(engine::ColorGradient gradient) {
        _effectGradient = std::move(gradient);
    }

    void Describe(engine::Fields& fields) override;
    void ModifyMesh(std::vector<engine::UIVertex>& vertices) override;
};

inline constexpr std::array<engine::EnumEntry<Gradient::Type>, 2> GradientTypeNames{
    {{"Horizontal", Gradient::Type::Horizontal}, {"Vertical", Gradient::Type::Vertical}}};
constexpr std::span<const engine::EnumEntry<Gradient::Type>> EnumTable(Gradient::Type) {
    return GradientTypeNames;
}
inline constexpr std::array<engine::EnumEntry<Gradient::Blend>, 3> GradientBlendNames{
    {{"Override", Gradient::Blend::Override},
     {"Add", Gradient::Blend::Add},
     {"Multiply", Gradient::Blend::Multiply}}};
constexpr std::span<const engine::EnumEntry<Gradient::Blend>> EnumTable(Gradient::Blend) {
    return GradientBlendNames;
}
