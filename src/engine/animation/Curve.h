#pragma once
// A number that changes over 0..1 (particle size over lifetime), by keys with linear steps.
// Before the first key and after the last the value holds; no keys give `Empty`.

#include "engine/math/Math.h"
#include "engine/scene/Fields.h"

#include <algorithm>
#include <vector>

namespace engine {

struct CurveKey {
    float Time = 0;
    float Value = 0;

    void Describe(Fields& fields) {
        fields("Time", Time);
        fields("Value", Value);
    }
};

class FloatCurve {
public:
    /// Sorted by time (data is sorted when read; code should add them in order).
    std::vector<CurveKey> Keys;

    FloatCurve() = default;
    explicit FloatCurve(std::vector<CurveKey> keys) : Keys(std::move(keys)) {}

    float Evaluate(float t, float empty = 1) const {
        if (Keys.empty()) return empty;
        if (t <= Keys.front().Time) return Keys.front().Value;
        for (size_t i = 1; i < Keys.size(); ++i) {
            const CurveKey& a = Keys[i - 1];
            const CurveKey& b = Keys[i];
            if (t <= b.Time) {
                float span = b.Time - a.Time;
                return span > 0 ? math::Lerp(a.Value, b.Value, (t - a.Time) / span) : b.Value;
            }
        }
        return Keys.back().Value;
    }

    void Describe(Fields& fields) {
        fields("Keys", Keys);
        std::stable_sort(Keys.begin(), Keys.end(),
                         [](const CurveKey& a, const CurveKey& b) { return a.Time < b.Time; });
    }
};

}  // namespace engine
