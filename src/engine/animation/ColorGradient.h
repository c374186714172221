#pragma once
// A colour that changes over 0..1: particle colour over lifetime, widget tints.
//
// Colour and alpha have their own keys, so that a fade can be drawn without touching the hues.
// Between keys the value is linear; before the first key and after the last it holds. No colour
// keys give white, no alpha keys give 1. Keys need not be sorted in data.
//
//     "ColorOverLifetime": {
//         "ColorKeys": [{"Time": 0, "Color": [1, 0.9, 0.6, 1]}, {"Time": 1, "Color": [0.6, 0, 0,
//         1]}], "AlphaKeys": [{"Time": 0, "Alpha": 1}, {"Time": 0.7, "Alpha": 1}, {"Time": 1,
//         "Alpha": 0}]
//     }

#include "engine/math/Math.h"
#include "engine/scene/Fields.h"

#include <algorithm>
#include <vector>

namespace engine {

struct ColorKey {
    float Time = 0;  ///< 0..1
    engine::Color Color;

    void Describe(Fields& fields) {
        fields("Time", Time);
        fields("Color", Color);
    }
};

struct AlphaKey {
    float Time = 0;  ///< 0..1
    float Alpha = 1;

    void Describe(Fields& fields) {
        fields("Time", Time);
        fields("Alpha", Alpha);
    }
};

class ColorGradient {
public:
    std::vector<ColorKey> ColorKeys;
    std::vector<AlphaKey> AlphaKeys;

    ColorGradient() = default;
    ColorGradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas)
        : ColorKeys(std::move(colors)), AlphaKeys(std::move(alphas)) {}

    /// The colour at `t`, clamped to 0..1. The colour keys' own alpha is ignored.
    Color Evaluate(float t) const {
        t = math::Clamp01(t);
        Color c = Color::White();
        if (!ColorKeys.empty()) {
            auto [a, b, f] = Bracket(ColorKeys, t);
            c = Lerp(ColorKeys[a].Color, ColorKeys[b].Color, f);
        }
        c.a = 1;
        if (!AlphaKeys.empty()) {
            auto [a, b, f] = Bracket(AlphaKeys, t);
            c.a = math::Lerp(AlphaKeys[a].Alpha, AlphaKeys[b].Alpha, f);
        }
        return c;
    }

    void Describe(Fields& fields) {
        fields("ColorKeys", ColorKeys);
        fields("AlphaKeys", AlphaKeys);
    }

private:
    struct Span {
        size_t a, b;
        float f;
    };
    /// The keys on either side of `t` and the fraction between them. Works on unsorted keys by
    /// looking for the nearest key below and above.
    template <class K>
    static Span Bracket(const std::vector<K>& keys, float t) {
        size_t below = keys.size(), above = keys.size();
        for (size_t i = 0; i < keys.size(); ++i) {
            float k = keys[i].Time;
            if (k <= t && (below == keys.size() || k >= keys[below].Time)) below = i;
            if (k >= t && (above == keys.size() || k < keys[above].Time)) above = i;
        }
        if (below == keys.size()) return {above, above, 0};
        if (above == keys.size()) return {below, below, 0};
        float span = keys[above].Time - keys[below].Time;
        return {below, above, span > 0 ? (t - keys[below].Time) / span : 0};
    }
};

}  // namespace engine
