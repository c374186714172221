/*
 * Splits a triangle solid along a plane. Cut measures each corner's signed distance and sends
 * whole triangles to one half or the other, while ClipTriangle divides those that cross and
 * records where their edges met the plane. From these points Cap builds two matching faces, one
 * for each half, which are returned apart from the halves.
 */
#include "Cut.h"

#include <algorithm>
#include <cmath>

namespace bake {

namespace {

// Corners nearer than this count as lying on the plane, which avoids cutting off hairline slivers.
constexpr float OnPlane = 1e-6f;

/// The part of a triangle on one side of the plane (distance sign `side`), as a fan.
void ClipTriangle(const Vec3 (&p)[3], const float (&d)[3], float side, Solid& into,
                  std::vector<Vec3>& section) {
    // A triangle cut by a plane leaves at most four corners: two of its own and two crossings.
    Vec3 poly[4];
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        int j = (i + 1) % 3;
        float di = d[i] * side, dj = d[j] * side;
        if (di >= 0) poly[n++] = p[i];
        if ((di > 0 && dj < 0) || (di < 0 && dj > 0)) {
            // di and dj have opposite signs, so the divisor is never zero. Distances 1 and -3 put
            // the crossing a quarter of the way along, and flipping both signs for the other half
            // gives the same point.
            Vec3 x = p[i] + (p[j] - p[i]) * (di / (di - dj));
            poly[n++] = x;
            section.push_back(x);
        }
    }
    // Corners were collected in the triangle's own order, so the pieces face the way it did.
    for (int k = 2; k < n; ++k) into.Add(poly[0], poly[k - 1], poly[k]);
}

/// A fan over the points where the surface met the plane, facing along `facing`.
Solid Cap(std::vector<Vec3> points, const Vec3& facing) {
    Solid cap;
    if (points.size() < 3) return cap;
    Vec3 centre(0);
    for (const Vec3& q : points) centre += q;
    centre /= static_cast<float>(points.size());
    // The helper must not be nearly parallel to facing, or the cross product would have almost no
    // length to normalise.
    Vec3 helper = std::abs(facing.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    Vec3 u = glm::normalize(glm::cross(helper, facing));
    Vec3 v = glm::cross(facing, u);
    // u, v and facing are right-handed, so rising angles run counter-clockwise seen from the side
    // that facing points to.
    auto angle = [&](const Vec3& q) {
        return std::atan2(glm::dot(q - centre, v), glm::dot(q - centre, u));
    };
    std::sort(points.begin(), points.end(),
              [&](const Vec3& a, const Vec3& b) { return angle(a) < angle(b); });
    // An edge shared by two triangles is crossed once in each, so its point arrives twice. Sorting
    // has put such pairs next to each other.
    points.erase(
        std::unique(points.begin(), points.end(),
                    [](const Vec3& a, const Vec3& b) { return glm::length(a - b) < 1e-5f; }),
        points.end());
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3& a = points[i];
        const Vec3& b = points[(i + 1) % points.size()];
        if (glm::length(glm::cross(a - centre, b - centre)) < 1e-9f) continue;
        // Turned so that the face looks along `facing`.
        if (glm::dot(glm::cross(a - centre, b - centre), facing) > 0)
            cap.Add(centre, a, b);
        else
            cap.Add(centre, b, a);
    }
    return cap;
}

}  // namespace

CutSolid Cut(const Solid& solid, const Plane& plane) {
    CutSolid out;
    std::vector<Vec3> section;
    for (size_t i = 0; i + 2 < solid.corners.size(); i += 3) {
        const Vec3 p[3] = {solid.corners[i], solid.corners[i + 1], solid.corners[i + 2]};
        float d[3];
        bool front = false, back = false;
        for (int k = 0; k < 3; ++k) {
            d[k] = glm::dot(p[k] - plane.at, plane.normal);
            if (std::abs(d[k]) < OnPlane) d[k] = 0;
            front |= d[k] > 0;
            back |= d[k] < 0;
        }
        // A triangle lying wholly in the plane has neither flag set and goes to the kept half.
        if (!front) {
            out.kept.Add(p[0], p[1], p[2]);
        } else if (!back) {
            out.severed.Add(p[0], p[1], p[2]);
        } else {
            ClipTriangle(p, d, -1, out.kept, section);
            // Both passes cross the same edges, so the points of the second are thrown away.
            std::vector<Vec3> unused;
            ClipTriangle(p, d, 1, out.severed, unused);
        }
    }
    // Each half's cap faces the other half.
    out.keptCap = Cap(section, plane.normal);
    out.severedCap = Cap(section, -plane.normal);
    return out;
}

}  // namespace bake
