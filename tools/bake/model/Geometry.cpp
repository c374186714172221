/*
 * Builds triangle solids from simple shapes. Outline shapes become rings of corners that Tube
 * joins and closes, with Triangulate supplying the caps; Lathe turns a profile about the y axis,
 * and spheres and rocks start from a subdivided icosahedron. Faces are wound counter-clockwise
 * seen from outside, which relies on counter-clockwise outlines and on Transform repairing the
 * order after mirroring. The builders add their triangles through Solid::Add, which drops those
 * without area, so they may emit collapsed ones at points and on the axis.
 */
#include "Geometry.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace bake {

namespace {

constexpr float TwoPi = 2.0f * engine::math::Pi;
/// Triangles smaller than this (twice the area, in square metres) are dropped: they come from
/// profile points on the axis and would only upset normals.
constexpr float DegenerateArea = 1e-10f;
/// A mitred corner never moves more than this many times the inset distance.
constexpr float MaxMitre = 3.0f;

// Positive when b turns left of a, negative when it turns right, zero when they are parallel.
float Cross2(const Vec2& a, const Vec2& b) {
    return a.x * b.y - a.y * b.x;
}

// For a counter-clockwise triangle only. Points on its edges count as inside.
bool InTriangle(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c) {
    return Cross2(b - a, p - a) >= 0 && Cross2(c - b, p - b) >= 0 && Cross2(a - c, p - c) >= 0;
}

/// Rings of equal size ordered along +t, each counter-clockwise seen from +t, joined side by
/// side; the first ring is capped facing back, the last facing forward, with `startCap` and
/// `endCap` as triangles over the ring's corners.
Solid Tube(const std::vector<std::vector<Vec3>>& rings, const std::vector<int>& startCap,
           const std::vector<int>& endCap) {
    // Each pair of neighbouring rings gives two triangles per side. Corner j of one ring is joined
    // to corner j of the next, so all rings need the same size and order, and at least one ring
    // must exist.
    Solid s;
    for (size_t r = 0; r + 1 < rings.size(); ++r) {
        const auto& a = rings[r];
        const auto& b = rings[r + 1];
        size_t n = a.size();
        for (size_t j = 0; j < n; ++j) {
            size_t k = (j + 1) % n;
            s.Add(a[j], a[k], b[k]);
            s.Add(a[j], b[k], b[j]);
        }
    }
    const auto& first = rings.front();
    for (size_t i = 0; i + 2 < startCap.size(); i += 3) {
        // The last two corners are swapped because the cap list is wound to face forward and this
        // end faces back.
        s.Add(first[startCap[i]], first[startCap[i + 2]], first[startCap[i + 1]]);
    }
    const auto& last = rings.back();
    for (size_t i = 0; i + 2 < endCap.size(); i += 3) {
        s.Add(last[endCap[i]], last[endCap[i + 1]], last[endCap[i + 2]]);
    }
    return s;
}

std::vector<Vec3> Ring(const Outline& outline, float z) {
    std::vector<Vec3> ring;
    for (const auto& p : outline) ring.emplace_back(p.x, p.y, z);
    return ring;
}

struct IndexedMesh {
    std::vector<Vec3> points;
    std::vector<std::array<int, 3>> faces;
};

IndexedMesh Icosphere(int detail) {
    // With the golden ratio, these twelve points are the corners of a regular icosahedron.
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    IndexedMesh m;
    m.points = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    m.faces = {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
               {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
               {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    for (auto& p : m.points) p = glm::normalize(p);
    for (int level = 0; level < detail; ++level) {
        // Remembers the middle point of each edge split at this level. The sorted pair makes both
        // neighbouring triangles find the same point; with separate copies, Rock would move them
        // apart and tear the surface.
        std::map<std::pair<int, int>, int> middles;
        auto middle = [&](int a, int b) {
            auto key = std::minmax(a, b);
            auto it = middles.find(key);
            if (it != middles.end()) return it->second;
            // Normalising pushes the middle of the edge out onto the unit sphere.
            m.points.push_back(glm::normalize(m.points[a] + m.points[b]));
            int index = static_cast<int>(m.points.size()) - 1;
            middles.emplace(key, index);
            return index;
        };
        std::vector<std::array<int, 3>> next;
        for (const auto& f : m.faces) {
            int ab = middle(f[0], f[1]), bc = middle(f[1], f[2]), ca = middle(f[2], f[0]);
            // Three corner triangles and the centre one replace each face, so details 0, 1 and 2
            // give 20, 80 and 320 faces.
            next.push_back({f[0], ab, ca});
            next.push_back({f[1], bc, ab});
            next.push_back({f[2], ca, bc});
            next.push_back({ab, bc, ca});
        }
        m.faces = std::move(next);
    }
    return m;
}

Solid FromIndexed(const IndexedMesh& m) {
    Solid s;
    for (const auto& f : m.faces) {
        const Vec3 &a = m.points[f[0]], &b = m.points[f[1]], &c = m.points[f[2]];
        // The table above is wound one way; face every triangle away from the centre.
        if (glm::dot(glm::cross(b - a, c - a), a + b + c) >= 0)
            s.Add(a, b, c);
        else
            s.Add(a, c, b);
    }
    return s;
}

}  // namespace

// The state must not be zero, since the shifts would keep it there and every result would be 0.
float Dice::Unit() {
    // xorshift32: tiny, and the same sequence everywhere.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Keeps the upper 24 bits, which a float holds exactly. The result is at least 0 and always
    // below 1; more bits could round up to 1.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

void Solid::Add(const Vec3& a, const Vec3& b, const Vec3& c) {
    // The cross product's length is twice the area. Corners are added in threes, so each later
    // step of three over them starts at a new triangle.
    if (glm::length(glm::cross(b - a, c - a)) < DegenerateArea) return;
    corners.insert(corners.end(), {a, b, c});
}

void Solid::Append(const Solid& other) {
    corners.insert(corners.end(), other.corners.begin(), other.corners.end());
}

void Solid::Transform(const Mat4& m) {
    for (auto& p : corners) p = Vec3(m * engine::Vec4(p, 1.0f));
    // A transform that mirrors (negative scale) turns faces inside out; turn them back.
    if (glm::determinant(Mat4(m)) < 0) {
        for (size_t i = 0; i < corners.size(); i += 3) std::swap(corners[i + 1], corners[i + 2]);
    }
}

void Solid::MirrorX() {
    Transform(glm::scale(Mat4(1.0f), Vec3(-1, 1, 1)));
}

Quat EulerDegrees(const Vec3& degrees) {
    const Vec3 r = glm::radians(degrees);
    // The rightmost rotation acts first: z, then x, then y. With degrees (90, 0, 90) the x axis
    // turns to y and then to z; in the other order it would stop at y.
    return glm::angleAxis(r.y, Vec3(0, 1, 0)) * glm::angleAxis(r.x, Vec3(1, 0, 0)) *
           glm::angleAxis(r.z, Vec3(0, 0, 1));
}

Mat4 Compose(const Vec3& position, const Vec3& eulerDegrees, const Vec3& scale) {
    // Scale comes first, then rotation, then the move. Scale 2, a y turn of 90 and position (5, 0,
    // 0) take (1, 0, 0) to (2, 0, 0), (0, 0, -2) and (5, 0, -2).
    return glm::translate(Mat4(1.0f), position) * glm::mat4_cast(EulerDegrees(eulerDegrees)) *
           glm::scale(Mat4(1.0f), scale);
}

// Shoelace sum, positive for a counter-clockwise outline. The unit square adds 0, 1, 1 and 0, and
// half of that is 1.
float SignedArea(const Outline& outline) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        area += Cross2(outline[i], outline[(i + 1) % outline.size()]);
    }
    return area * 0.5f;
}

// Moves each corner along the bisector of its two edge normals. A positive distance goes inward
// for a counter-clockwise outline. Each corner gives exactly one point in the same order, which
// Extrude needs to join the result to the original ring.
Outline Inset(const Outline& outline, float by) {
    Outline result;
    size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 prev = outline[(i + n - 1) % n], here = outline[i], next = outline[(i + 1) % n];
        auto inward = [](Vec2 e) {
            float len = glm::length(e);
            return len > 0 ? Vec2(-e.y, e.x) / len : Vec2(0);
        };
        Vec2 n0 = inward(here - prev), n1 = inward(next - here);
        Vec2 mitre = n0 + n1;
        float len = glm::length(mitre);
        // The edges double back on each other and their normals cancel, so there is no bisector to
        // follow.
        if (len < 1e-6f) {
            result.push_back(here + n0 * by);
            continue;
        }
        mitre /= len;
        // Moving both edges by the full distance takes a longer step at the corner. At a right
        // angle the dot product is 0.707, so an inset of 0.1 moves the corner 0.141. Sharp corners
        // would shoot far out, hence the limit.
        float stretch = std::min(1.0f / std::max(glm::dot(mitre, n0), 1e-3f), MaxMitre);
        result.push_back(here + mitre * by * stretch);
    }
    return result;
}

Outline RegularPolygon(int sides, float radius) {
    Outline o;
    for (int i = 0; i < sides; ++i) {
        // Start half a step round so a square sits flat.
        float a = TwoPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        o.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    return o;
}

// Ear clipping: cuts off one convex corner at a time when no other remaining corner lies in its
// triangle. Needs a counter-clockwise outline and returns indices into it, three per triangle with
// the same winding. Four corners give two triangles; fewer than three give none.
std::vector<int> Triangulate(const Outline& outline) {
    std::vector<int> left(outline.size());
    for (size_t i = 0; i < left.size(); ++i) left[i] = static_cast<int>(i);
    std::vector<int> tris;
    while (left.size() > 3) {
        size_t n = left.size();
        bool clipped = false;
        for (size_t i = 0; i < n && !clipped; ++i) {
            int a = left[(i + n - 1) % n], b = left[i], c = left[(i + 1) % n];
            const Vec2 &pa = outline[a], &pb = outline[b], &pc = outline[c];
            if (Cross2(pb - pa, pc - pb) <= 0) continue;  // reflex or straight
            bool empty = true;
            for (int k : left) {
                // Corners already clipped need no test, as they are no longer part of the
                // remaining shape.
                if (k != a && k != b && k != c && InTriangle(outline[k], pa, pb, pc)) empty = false;
            }
            if (!empty) continue;
            tris.insert(tris.end(), {a, b, c});
            left.erase(left.begin() + static_cast<long>(i));
            // Ends the pass, because n and the neighbours are out of date once a corner is erased.
            clipped = true;
        }
        if (!clipped) {
            // Only a self-touching outline gets here: close the rest as a fan.
            for (size_t i = 1; i + 1 < left.size(); ++i)
                tris.insert(tris.end(), {left[0], left[i], left[i + 1]});
            return tris;
        }
    }
    if (left.size() == 3) tris.insert(tris.end(), {left[0], left[1], left[2]});
    return tris;
}

Solid Box(const Vec3& size, float bevel) {
    Vec2 h(size.x * 0.5f, size.y * 0.5f);
    // Two corner cuts share each side, so they take at most 0.9 of the shortest one. A box of 1 by
    // 1 by 0.2 asked for a bevel of 0.3 gets 0.09.
    bevel = std::clamp(bevel, 0.0f, 0.45f * std::min({size.x, size.y, size.z}));
    Outline o;
    if (bevel <= 0) {
        o = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    } else {
        float b = bevel;
        o = {{-h.x + b, -h.y}, {h.x - b, -h.y}, {h.x, -h.y + b}, {h.x, h.y - b},
             {h.x - b, h.y},   {-h.x + b, h.y}, {-h.x, h.y - b}, {-h.x, -h.y + b}};
    }
    return Extrude(o, size.z, bevel);
}

Solid Extrude(Outline outline, float depth, float bevel) {
    // Callers may give either winding; Inset, Triangulate and Tube need counter-clockwise.
    if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    float half = depth * 0.5f;
    bevel = std::clamp(bevel, 0.0f, 0.45f * depth);
    std::vector<std::vector<Vec3>> rings;
    std::vector<int> cap;
    if (bevel > 0) {
        Outline inner = Inset(outline, bevel);
        cap = Triangulate(inner);
        // The inset rings sit at the two ends and the full outline between them, so the bevel
        // stays within the depth. Depth 2 and bevel 0.2 put the rings at -1, -0.8, 0.8 and 1.
        rings = {Ring(inner, -half), Ring(outline, -half + bevel), Ring(outline, half - bevel),
                 Ring(inner, half)};
    } else {
        cap = Triangulate(outline);
        rings = {Ring(outline, -half), Ring(outline, half)};
    }
    return Tube(rings, cap, cap);
}

// The profile holds radius and height, must not be empty and has to run from bottom to top; run
// downwards, the sides would face inward.
Solid Lathe(const std::vector<Vec2>& profile, int segments) {
    Solid s;
    auto at = [&](const Vec2& p, int k) {
        // The remainder brings the last column back to angle 0, so the seam shares exactly the
        // same points as the start.
        float a = TwoPi * static_cast<float>(k % segments) / static_cast<float>(segments);
        return Vec3(p.x * std::sin(a), p.y, p.x * std::cos(a));
    };
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        for (int k = 0; k < segments; ++k) {
            Vec3 a = at(profile[i], k), b = at(profile[i], k + 1);
            Vec3 c = at(profile[i + 1], k + 1), d = at(profile[i + 1], k);
            s.Add(a, b, c);
            s.Add(a, c, d);
        }
    }
    const Vec2 first = profile.front(), last = profile.back();
    for (int k = 0; k < segments; ++k) {
        // An end off the axis leaves a hole, closed by a disc facing down at the first point and
        // up at the last. An end on the axis is closed already.
        if (first.x > 0) s.Add(Vec3(0, first.y, 0), at(first, k + 1), at(first, k));
        if (last.x > 0) s.Add(Vec3(0, last.y, 0), at(last, k), at(last, k + 1));
    }
    return s;
}

// Carries the section along the path, its y side starting towards up. Needs at least two path
// points and a scale for each. The points on either side of a path point must differ, or there is
// no direction to normalise.
Solid Sweep(Outline section, const std::vector<Vec3>& path, const std::vector<float>& scales,
            const Vec3& up) {
    if (SignedArea(section) < 0) std::reverse(section.begin(), section.end());
    size_t n = path.size();
    std::vector<std::vector<Vec3>> rings;
    Vec3 v(0);
    for (size_t i = 0; i < n; ++i) {
        // Inner points take the direction from the previous point to the next, which sets the ring
        // halfway through a bend. The ends use their one neighbour.
        Vec3 t = glm::normalize(path[std::min(i + 1, n - 1)] - path[i > 0 ? i - 1 : 0]);
        // Starting from the previous ring's v, instead of up each time, keeps the section from
        // twisting suddenly along the path.
        Vec3 hint = i == 0 ? up : v;
        Vec3 projected = hint - t * glm::dot(hint, t);
        if (glm::length(projected) < 1e-4f) {
            // The path runs along `up`: any side will do.
            Vec3 other = std::abs(t.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
            projected = other - t * glm::dot(other, t);
        }
        v = glm::normalize(projected);
        // This order makes u, v and t right-handed, so the section stays counter-clockwise seen
        // from +t, as Tube expects.
        Vec3 u = glm::cross(v, t);
        std::vector<Vec3> ring;
        for (const auto& p : section) ring.push_back(path[i] + (u * p.x + v * p.y) * scales[i]);
        rings.push_back(std::move(ring));
    }
    auto cap = Triangulate(section);
    // An end scaled to nothing is a point; a cap there would only be degenerate triangles.
    return Tube(rings, scales.front() > 0 ? cap : std::vector<int>{},
                scales.back() > 0 ? cap : std::vector<int>{});
}

Solid Sphere(int detail) {
    return FromIndexed(Icosphere(detail));
}

Solid Rock(int detail, float roughness, uint32_t seed) {
    IndexedMesh m = Icosphere(detail);
    Dice dice(seed);
    // Each shared corner moves once, so the surface stays closed.
    for (auto& p : m.points) p *= 1.0f + roughness * (dice.Unit() * 2.0f - 1.0f);
    // The facing test still holds after the points have moved, because scaling them by positive
    // factors does not change its sign.
    return FromIndexed(m);
}

}  // namespace bake
