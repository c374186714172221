/*
 * Grows a box point by point and fits a mesh's bounds to its positions.
 */
#include "engine/scene/MeshData.h"

#include <algorithm>

namespace engine {

void Bounds::Encapsulate(const Vec3& p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
}

void MeshData::RecalculateBounds() {
    if (positions.empty()) {
        bounds = {};
        return;
    }
    // Starting from a real point keeps the origin out of the box.
    bounds.min = bounds.max = positions[0];
    for (auto& p : positions) bounds.Encapsulate(p);
}

}  // namespace engine
