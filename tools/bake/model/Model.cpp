/*
 * Turns a JSON model description into a flat-shaded mesh with baked colours, a rig and sampled
 * clips, and publishes it as a binary glTF. BakeModel loads the source, WithBase lays it over the
 * models it builds on, and BuildModel reads the merged result. The order there matters: light and
 * parts look colours up in the palette, and parts, cuts and clips look bones up in the rig. Each
 * part goes through ReadPlacements, ReadShape and EmitCut to Emit, which appends to one shared
 * mesh. Mistakes in the source are reported through Fail on the node concerned, and the code after
 * such a check relies on Fail not returning.
 */
#include "Model.h"

#include "../Bakers.h"
#include "../Process.h"
#include "../Source.h"
#include "Cut.h"
#include "Geometry.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <utility>

namespace bake {

namespace {

constexpr int MaxSegments = 64;
// Each level multiplies the triangles of a ball by four, so 3 already means 64 times the faces of
// level 0.
constexpr int MaxDetail = 3;
// Bounds the copies of one part, whether given as a count or as a grid.
constexpr int MaxScatter = 2000;
constexpr float DefaultSamplesPerSecond = 30.0f;
/// glTF indices and joints are stored as 16 bits here.
constexpr size_t MaxBones = 256;

struct EaseName {
    std::string_view name;
    Ease ease;
};
constexpr std::array EaseNames{EaseName{"linear", Ease::Linear}, EaseName{"inout", Ease::InOut},
                               EaseName{"in", Ease::In}, EaseName{"out", Ease::Out}};

// The accepted spellings of a clip's `wrap`; the text itself travels unchanged into the
// animation's extras.
constexpr std::array<std::string_view, 4> WrapNames{"Once", "Loop", "PingPong", "ClampForever"};

/// How light and occlusion are baked into the colours.
struct Light {
    // Multiplied by `cool`, so by default a face turned straight down is lit by (0.51, 0.552,
    // 0.66).
    float shade = 0.6f;             ///< brightness of a face turned straight down
    Vec3 cool{0.85f, 0.92f, 1.1f};  ///< tint of faces turned away from the sky
    float occlusion = 0.35f;        ///< darkening right at the ground
    float occlusionHeight = 0.5f;   ///< metres over which it fades out
};

// The standard sRGB curve, with its straight piece near black: 0.5 becomes about 0.214. Light and
// occlusion are multiplied in afterwards, which is only right on linear values.
Vec3 SrgbToLinear(Vec3 c) {
    auto one = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return {one(c.x), one(c.y), one(c.z)};
}

/// "#c04030", a palette name, or [r, g, b] in 0..1; all sRGB as a painter picks them.
Vec3 ReadColor(const SourceNode& node, const std::map<std::string, Vec3>& palette) {
    if (node.IsArray()) {
        Vec3 c = node.ToVec3();
        if (glm::any(glm::lessThan(c, Vec3(0))) || glm::any(glm::greaterThan(c, Vec3(1)))) {
            node.Fail("colour channels are 0..1");
        }
        return SrgbToLinear(c);
    }
    std::string s = node.String();
    // Palette names are tried before the hex form. The entries were made linear when the palette
    // was read, so they must not be converted again.
    if (auto it = palette.find(s); it != palette.end()) return it->second;
    if (s.size() == 7 && s[0] == '#' &&
        s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
        // Reads two digits from position i, so '#c04030' gives 0xc0 / 255 = 0.753 for red. The
        // check above has ensured hex digits, so stoi cannot throw.
        auto hex = [&](int i) {
            return static_cast<float>(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.0f;
        };
        return SrgbToLinear({hex(1), hex(3), hex(5)});
    }
    node.Fail("'" + s + "' is neither '#rrggbb' nor a palette colour");
}

// Swaps the side suffix: 'hand_l' becomes 'hand_r' and the other way round. A name without a side
// comes back unchanged, which is how callers tell that a bone has no counterpart, and why mirrored
// parts on a central bone stay on it.
std::string Mirrored(const std::string& name) {
    auto ends = [&](std::string_view s) { return name.size() > 2 && name.ends_with(s); };
    if (ends("_l")) return name.substr(0, name.size() - 2) + "_r";
    if (ends("_r")) return name.substr(0, name.size() - 2) + "_l";
    return name;
}

std::vector<Vec2> ReadPoints2(const SourceNode& node, size_t atLeast) {
    if (node.Size() < atLeast) node.Fail(fmt::format("needs at least {} points", atLeast));
    std::vector<Vec2> points;
    for (size_t i = 0; i < node.Size(); ++i) points.push_back(node.At(i).ToVec2());
    return points;
}

// Builds the bone list in source order, with a mirrored copy straight after its original. Parents
// are looked up among the bones read so far, so a parent's index is always below its child's;
// WriteGlb depends on that.
Rig ReadRig(const SourceNode& root) {
    Rig rig;
    auto list = root.Find("bones");
    if (!list) return rig;
    auto add = [&](const SourceNode& at, Bone bone) {
        if (rig.Find(bone.name) >= 0) at.Fail("a second bone named '" + bone.name + "'");
        rig.bones.push_back(std::move(bone));
    };
    for (size_t i = 0; i < list->Size(); ++i) {
        auto b = list->At(i);
        b.AllowOnly({"name", "parent", "at", "bend", "mirror"});
        Bone bone;
        bone.name = b["name"].String();
        bone.rest = b.ToVec3("at", Vec3(0));
        bone.bend = b.ToVec3("bend", bone.bend);
        // Tested by length, because a vector this short gives no usable direction.
        if (glm::length(bone.bend) < 1e-5f) b["bend"].Fail("bend must not be zero");
        std::string parent = b.String("parent", "");
        if (!parent.empty()) {
            bone.parent = rig.Find(parent);
            if (bone.parent < 0) b["parent"].Fail("no bone '" + parent + "' before this one");
        } else if (!rig.bones.empty()) {
            b.Fail("only the first bone may go without a parent");
        }
        bool mirror = b.Bool("mirror", false);
        if (mirror && Mirrored(bone.name) == bone.name) {
            b["mirror"].Fail("a mirrored bone's name ends in _l or _r");
        }
        // Copied before the original is moved into the rig, with the parent index already
        // resolved.
        Bone copy = bone;
        add(b, std::move(bone));
        if (mirror) {
            copy.name = Mirrored(copy.name);
            copy.rest.x = -copy.rest.x;
            copy.bend.x = -copy.bend.x;
            // The copy hangs from the mirrored parent: with 'arm_l' above 'hand_l', 'hand_r' goes
            // under 'arm_r'. A central parent such as 'chest' mirrors to itself and so carries
            // both sides.
            if (copy.parent >= 0) copy.parent = rig.Find(Mirrored(rig.bones[copy.parent].name));
            add(b, std::move(copy));
        }
    }
    // Checked at the end so that mirrored copies count too.
    if (rig.bones.size() > MaxBones) list->Fail(fmt::format("more than {} bones", MaxBones));
    return rig;
}

Light ReadLight(const SourceNode& root, const std::map<std::string, Vec3>& palette) {
    Light light;
    auto node = root.Find("light");
    if (!node) return light;
    node->AllowOnly({"shade", "cool", "occlusion", "occlusionHeight"});
    if (auto n = node->Find("shade")) light.shade = n->Number(0, 1);
    // A given tint is read like any colour, from sRGB and at most 1 per channel, while the default
    // is already linear and exceeds 1 in blue.
    if (auto n = node->Find("cool")) light.cool = ReadColor(*n, palette) * 1.0f;
    if (auto n = node->Find("occlusion")) light.occlusion = n->Number(0, 1);
    // Must stay above zero because Emit divides by it.
    if (auto n = node->Find("occlusionHeight")) light.occlusionHeight = n->Number(0.001f, 100);
    return light;
}

// Builds a part's shape about its own origin. Position, rotation, scale and scatter come later,
// from ReadPlacements.
Solid ReadShape(const SourceNode& part) {
    auto shapeNode = part["shape"];
    std::string shape = shapeNode.String();
    if (shape == "box") {
        Vec3 size = part["size"].ToScale();
        if (glm::any(glm::lessThanEqual(size, Vec3(0)))) part["size"].Fail("sizes must be above 0");
        return Box(size, part.Number("bevel", 0.0f));
    }
    if (shape == "extrude") {
        auto outline = ReadPoints2(part["outline"], 3);
        // Only the size of the area is tested, so a clockwise outline, whose area is negative,
        // passes as well.
        if (std::abs(SignedArea(outline)) < 1e-8f) part["outline"].Fail("the outline has no area");
        return Extrude(outline, part["depth"].Number(1e-4f, 1000), part.Number("bevel", 0.0f));
    }
    if (shape == "lathe") {
        auto profile = ReadPoints2(part["profile"], 2);
        for (size_t i = 0; i < profile.size(); ++i) {
            // Zero is allowed: it puts the point on the axis.
            if (profile[i].x < 0) part["profile"].At(i).Fail("a radius cannot be negative");
        }
        int segments = 8;
        if (auto s = part.Find("segments")) segments = s->Integer(3, MaxSegments);
        return Lathe(profile, segments);
    }
    if (shape == "sweep") {
        Outline section;
        if (auto s = part.Find("section")) {
            section = ReadPoints2(*s, 3);
        } else {
            int sides = 6;
            if (auto n = part.Find("sides")) sides = n->Integer(3, MaxSegments);
            section = RegularPolygon(sides, part.Number("radius", 0.05f));
        }
        auto pathNode = part["path"];
        if (pathNode.Size() < 2) pathNode.Fail("a path needs at least 2 points");
        std::vector<Vec3> path;
        // Distance walked from the start to each path point, used below to spread the taper by
        // length and not by point count.
        std::vector<float> along{0};
        for (size_t i = 0; i < pathNode.Size(); ++i) {
            path.push_back(pathNode.At(i).ToVec3());
            if (i > 0) {
                float step = glm::length(path[i] - path[i - 1]);
                // Refusing zero steps also keeps the total length above zero for the division in
                // the taper.
                if (step < 1e-5f) pathNode.At(i).Fail("repeats the point before it");
                along.push_back(along.back() + step);
            }
        }
        std::vector<float> widths;
        if (auto w = part.Find("widths")) {
            if (w->Size() != path.size()) w->Fail("needs one width per path point");
            for (size_t i = 0; i < w->Size(); ++i) widths.push_back(w->At(i).Number(0, 1000));
        } else {
            Vec2 taper = part.Find("taper") ? part["taper"].ToVec2() : Vec2(1, 1);
            // With steps of 1 and 3 and a taper of [1, 0.2], the distances 0, 1, 4 become 0, 0.25,
            // 1 and the widths 1, 0.8, 0.2.
            for (float a : along) widths.push_back(glm::mix(taper.x, taper.y, a / along.back()));
        }
        return Sweep(section, path, widths, part.ToVec3("up", Vec3(0, 1, 0)));
    }
    if (shape == "sphere" || shape == "rock") {
        int detail = 1;
        if (auto d = part.Find("detail")) detail = d->Integer(0, MaxDetail);
        Vec3 size = part.Find("size") ? part["size"].ToScale() : Vec3(1);
        Solid s = shape == "sphere"
                      ? Sphere(detail)
                      : Rock(detail, part.Find("rough") ? part["rough"].Number(0, 0.6f) : 0.2f,
                             static_cast<uint32_t>(part.Number("seed", 1)));
        // The ball has radius 1, so it is scaled by half of `size` to make `size` its full width:
        // (2, 1, 2) reaches 1, 0.5 and 1 from the centre.
        s.Transform(glm::scale(Mat4(1.0f), size * 0.5f));
        return s;
    }
    if (shape == "ribbon") {
        // A strip between two edges walked side by side, seen from both faces: a sword trail
        // runs from the blade's inner edge to its tip at each moment of the swing.
        auto edges = part["edges"];
        if (edges.Size() != 2) edges.Fail("needs two edges, inner and outer");
        auto inner = edges.At(0), outer = edges.At(1);
        if (inner.Size() < 2) inner.Fail("an edge needs at least 2 points");
        if (outer.Size() != inner.Size()) outer.Fail("needs as many points as the inner edge");
        Solid s;
        for (size_t i = 1; i < inner.Size(); ++i) {
            const Vec3 a = inner.At(i - 1).ToVec3(), b = outer.At(i - 1).ToVec3();
            const Vec3 c = outer.At(i).ToVec3(), d = inner.At(i).ToVec3();
            // Two triangles fill the quad between neighbouring steps, and the same two wound the
            // other way form the back. They need corners of their own, as the normal that Emit
            // derives points the opposite way.
            s.Add(a, b, c);
            s.Add(a, c, d);
            s.Add(a, c, b);
            s.Add(a, d, c);
        }
        return s;
    }
    shapeNode.Fail("unknown shape '" + shape +
                   "' (box, extrude, lathe, sweep, ribbon, sphere, rock)");
}

// Where one copy of a part goes and what sets it apart. The seed drives both the shape and the
// colour jitter of that copy.
struct Placement {
    Mat4 transform;
    uint32_t seed;
    float pick;  ///< 0..1, chooses among a part's colours
};

/// One placement, or a scatter of them: at random over an area, or on a grid of cells
/// nudged by `wobble` (a fraction of a cell).
std::vector<Placement> ReadPlacements(const SourceNode& part) {
    Mat4 base = Compose(part.ToVec3("at", Vec3(0)), part.ToVec3("rot", Vec3(0)),
                        part.Find("scale") ? part["scale"].ToScale() : Vec3(1));
    auto seed = static_cast<uint32_t>(part.Number("seed", 1));
    auto scatter = part.Find("scatter");
    // Without a scatter the pick comes from the part's own seed, so a lone part with a list of
    // colours gets the same one in every bake.
    if (!scatter) return {{base, seed, Dice(seed).Unit()}};
    scatter->AllowOnly({"count", "grid", "wobble", "area", "seed", "scale", "turn"});
    Vec2 area = (*scatter)["area"].ToVec2();
    int cols = 0, rows = 0, count = 0;
    if (auto grid = scatter->Find("grid")) {
        cols = grid->At(0).Integer(1, MaxScatter);
        rows = grid->At(1).Integer(1, MaxScatter);
        // Each side is at most 2000 by now, so the product stays within 4 million and cannot
        // overflow an int.
        if (grid->Size() != 2 || cols * rows > MaxScatter)
            grid->Fail("expected [columns, rows], at most 2000 cells");
        count = cols * rows;
    } else {
        count = (*scatter)["count"].Integer(1, MaxScatter);
    }
    float wobble = scatter->Find("wobble") ? (*scatter)["wobble"].Number(0, 1) : 0.0f;
    Vec2 scale = scatter->Find("scale") ? (*scatter)["scale"].ToVec2() : Vec2(1, 1);
    Vec2 turn = scatter->Find("turn") ? (*scatter)["turn"].ToVec2() : Vec2(0, 360);
    // A seed of its own, apart from the part's: this one rearranges the copies, the part's changes
    // their shape and jitter.
    Dice dice(static_cast<uint32_t>(scatter->Number("seed", 7)));
    std::vector<Placement> out;
    // All copies draw from one sequence, so adding, dropping or reordering a draw in this loop
    // changes every copy that follows.
    for (int i = 0; i < count; ++i) {
        Vec3 offset(0);
        if (cols > 0) {
            Vec2 cell(area.x / static_cast<float>(cols), area.y / static_cast<float>(rows));
            // Cells are numbered along x first and centred on the part. For an area of 4 by 2 with
            // grid [4, 2], copy 5 is in column 1, row 1, and lands at x = 1.5 - 2 = -0.5 and z =
            // 1.5 - 1 = 0.5. The dice are rolled even when `wobble` is 0, so changing it leaves
            // the turns, sizes and colours alone.
            offset.x = (static_cast<float>(i % cols) + 0.5f) * cell.x - area.x * 0.5f +
                       dice.Range(-wobble, wobble) * cell.x;
            offset.z = (static_cast<float>(i / cols) + 0.5f) * cell.y - area.y * 0.5f +
                       dice.Range(-wobble, wobble) * cell.y;
        } else {
            offset =
                Vec3(dice.Range(-area.x, area.x) * 0.5f, 0, dice.Range(-area.y, area.y) * 0.5f);
        }
        float yaw = dice.Range(turn.x, turn.y);
        float s = dice.Range(scale.x, scale.y);
        // Copies spread over the ground around the part's position, each turned and sized
        // about its own centre.
        Vec3 at(base[3]);
        // Read from the right: place the part, bring its position to the origin, scale, turn, then
        // move it to its spot. Without the step back to the origin, the turn would swing a part
        // placed off-centre round the model's origin.
        Mat4 m = glm::translate(Mat4(1.0f), at + offset) *
                 glm::mat4_cast(EulerDegrees(Vec3(0, yaw, 0))) * glm::scale(Mat4(1.0f), Vec3(s)) *
                 glm::translate(Mat4(1.0f), -at) * base;
        // The first copy keeps the part's seed. The wide stride leaves room for the mirrored half,
        // which uses the seed plus one, without meeting another copy's seed.
        out.push_back({m, seed + static_cast<uint32_t>(i) * 7919u, dice.Unit()});
    }
    return out;
}

// How corners follow the bones: wholly with `bone`, or passing from it at `from` to `other` at
// `to`. A `bone` of -1 marks a model without a rig.
struct Binding {
    int bone = -1;
    int other = -1;  ///< blend target, or -1
    Vec3 from{0}, to{0};
};

int BoneIndex(const Rig& rig, const SourceNode& node, const std::string& name) {
    int b = rig.Find(name);
    if (b < 0) node.Fail("no bone named '" + name + "'");
    return b;
}

// Reads a part's bones for one side. With `mirrored` set, side suffixes are swapped and the blend
// points are reflected in x, to match a solid that has been through MirrorX.
Binding ReadBinding(const SourceNode& part, const Rig& rig, bool mirrored) {
    Binding binding;
    if (rig.Empty()) {
        if (part.Has("bone") || part.Has("blend")) part.Fail("this model has no bones");
        return binding;
    }
    auto sided = [&](const std::string& name) { return mirrored ? Mirrored(name) : name; };
    // In a model with bones, a part that names none goes with the first bone, so no corner is left
    // unbound.
    binding.bone = 0;
    if (auto b = part.Find("bone")) binding.bone = BoneIndex(rig, *b, sided(b->String()));
    if (auto blend = part.Find("blend")) {
        blend->AllowOnly({"bone", "from", "to"});
        binding.other = BoneIndex(rig, (*blend)["bone"], sided((*blend)["bone"].String()));
        binding.from = (*blend)["from"].ToVec3();
        binding.to = (*blend)["to"].ToVec3();
        // Emit divides by the squared length of this span, so it must not vanish.
        if (glm::length(binding.to - binding.from) < 1e-5f)
            blend->Fail("'from' and 'to' are the same point");
        if (mirrored) binding.from.x = -binding.from.x, binding.to.x = -binding.to.x;
    }
    return binding;
}

// Appends the solid's triangles to the mesh with light, occlusion and jitter baked into the
// colours. The solid must already be in its final place in the model, because the shading uses the
// direction of its faces and their height above y = 0.
void Emit(const Solid& solid, Vec3 color, float jitter, uint32_t seed, const Binding& binding,
          const Light& light, BakedMesh& mesh) {
    Dice dice(seed);
    for (size_t i = 0; i < solid.corners.size(); i += 3) {
        const Vec3 &a = solid.corners[i], &b = solid.corners[i + 1], &c = solid.corners[i + 2];
        Vec3 n = glm::normalize(glm::cross(b - a, c - a));
        // 1 for a face turned straight up, 0.5 for a wall, 0 for one turned straight down. With
        // the default light a wall's red factor is halfway between 0.51 and 1, that is 0.755.
        float sky = 0.5f + 0.5f * n.y;
        Vec3 lit = glm::mix(light.shade * light.cool, Vec3(1), sky);
        // Rolled once per triangle, so a face keeps one shade: a jitter of 0.1 gives a factor from
        // 0.9 to just under 1.1.
        float variation = 1.0f + jitter * (dice.Unit() * 2.0f - 1.0f);
        for (const Vec3* p : {&a, &b, &c}) {
            // With the defaults a corner at y = 0 or below keeps 0.65 of its brightness, one at
            // 0.25 keeps 0.825, and from 0.5 up nothing is taken away. This is done per corner, so
            // tall faces show a gradient.
            float ground = std::clamp(p->y / light.occlusionHeight, 0.0f, 1.0f);
            float occlusion = glm::mix(1.0f - light.occlusion, 1.0f, ground);
            mesh.positions.push_back(*p);
            mesh.normals.push_back(n);
            mesh.colors.push_back(
                glm::clamp(color * lit * occlusion * variation, Vec3(0), Vec3(1)));
            // Skipping here leaves joints and weights empty for the whole mesh, which AddMesh
            // takes as the sign that there is no skin.
            if (binding.bone < 0) continue;
            float w = 0;
            if (binding.other >= 0) {
                Vec3 axis = binding.to - binding.from;
                // How far the corner lies along the line from `from` to `to`, held to 0..1. For a
                // span from y = 1 to y = 2, a corner at y = 1.25 gets 0.25, so weights of 0.75 and
                // 0.25.
                w = std::clamp(glm::dot(*p - binding.from, axis) / glm::dot(axis, axis), 0.0f,
                               1.0f);
            }
            // Corners at either end of the blend, or with both bones the same, are given a single
            // joint, so no bone is listed twice and no unused slot names one.
            if (binding.other < 0 || binding.other == binding.bone || w <= 0) {
                mesh.joints.push_back({static_cast<uint16_t>(binding.bone), 0, 0, 0});
                mesh.weights.emplace_back(1, 0, 0, 0);
            } else if (w >= 1) {
                mesh.joints.push_back({static_cast<uint16_t>(binding.other), 0, 0, 0});
                mesh.weights.emplace_back(1, 0, 0, 0);
            } else {
                mesh.joints.push_back({static_cast<uint16_t>(binding.bone),
                                       static_cast<uint16_t>(binding.other), 0, 0});
                mesh.weights.emplace_back(1 - w, w, 0, 0);
            }
        }
    }
}

/// A plane that parts the body: what lies in front of it goes rigidly with `bone`.
struct CutSpec {
    // In model space, with a normal of unit length that points towards the severed side.
    Plane plane;
    int bone = -1;
    Vec3 cap{0};
    std::vector<int> only;  ///< cuts only the parts bound to these bones; empty: every part
};

// Keeps the cuts in source order, which matters: EmitCut applies each one to the pieces the
// earlier ones left.
std::vector<CutSpec> ReadCuts(const SourceNode& root, const Rig& rig,
                              const std::map<std::string, Vec3>& palette) {
    std::vector<CutSpec> cuts;
    auto list = root.Find("cuts");
    if (!list) return cuts;
    if (rig.Empty() && list->Size() > 0) list->Fail("cuts need bones");
    for (size_t i = 0; i < list->Size(); ++i) {
        auto c = list->At(i);
        c.AllowOnly({"at", "normal", "bone", "cap", "only"});
        CutSpec cut;
        cut.plane.at = c["at"].ToVec3();
        Vec3 n = c["normal"].ToVec3();
        if (glm::length(n) < 1e-5f) c["normal"].Fail("a normal must not be zero");
        cut.plane.normal = glm::normalize(n);
        cut.bone = BoneIndex(rig, c["bone"], c["bone"].String());
        cut.cap =
            c.Find("cap") ? ReadColor(c["cap"], palette) : SrgbToLinear({0.42f, 0.07f, 0.08f});
        if (auto only = c.Find("only")) {
            for (size_t b = 0; b < only->Size(); ++b)
                cut.only.push_back(BoneIndex(rig, only->At(b), only->At(b).String()));
        }
        cuts.push_back(cut);
    }
    return cuts;
}

/// Emits a solid as the cuts leave it: each piece in front of a cut goes with that cut's bone,
/// and the cut faces take the cap colour.
void EmitCut(const Solid& solid, Vec3 color, float jitter, uint32_t seed, const Binding& binding,
             const std::vector<CutSpec>& cuts, const Light& light, BakedMesh& mesh) {
    // A fragment of the part between cuts. Once `cap` is set the piece keeps its cap colour
    // through later cuts.
    struct Piece {
        Solid solid;
        Binding binding;
        bool cap = false;
        Vec3 capColor{0};
    };
    std::vector<Piece> pieces{{solid, binding, false, {}}};
    for (const CutSpec& cut : cuts) {
        // Has no blend bone, so severed pieces follow the cut's bone with full weight, even where
        // the part was blended before.
        Binding rigid;
        rigid.bone = cut.bone;
        std::vector<Piece> next;
        for (const Piece& piece : pieces) {
            // Tests the bone the piece has now, not the one the part began with: a piece that an
            // earlier cut gave to another bone is matched by that bone. The blend bone is not
            // looked at.
            if (!cut.only.empty() &&
                std::find(cut.only.begin(), cut.only.end(), piece.binding.bone) == cut.only.end()) {
                next.push_back(piece);
                continue;
            }
            CutSolid halves = Cut(piece.solid, cut.plane);
            next.push_back({std::move(halves.kept), piece.binding, piece.cap, piece.capColor});
            next.push_back({std::move(halves.severed), rigid, piece.cap, piece.capColor});
            // The cut is closed on both sides. Each cap moves with its own half, so neither looks
            // hollow when they come apart.
            next.push_back({std::move(halves.keptCap), piece.binding, true, cut.cap});
            next.push_back({std::move(halves.severedCap), rigid, true, cut.cap});
        }
        pieces = std::move(next);
    }
    for (const Piece& piece : pieces) {
        // A plane that misses a piece leaves some of the four results without triangles; they are
        // dropped here.
        if (piece.solid.corners.empty()) continue;
        // Caps get no jitter, so a cut face has an even colour before light and occlusion.
        if (piece.cap)
            Emit(piece.solid, piece.capColor, 0, seed, piece.binding, light, mesh);
        else
            Emit(piece.solid, color, jitter, seed, piece.binding, light, mesh);
    }
}

void BuildParts(const SourceNode& root, const Rig& rig, const std::map<std::string, Vec3>& palette,
                const Light& light, BakedMesh& mesh) {
    const std::vector<CutSpec> cuts = ReadCuts(root, rig, palette);
    std::map<std::string, const Json*> templates;
    if (auto t = root.Find("templates")) {
        if (!t->IsObject()) t->Fail("expected an object of named parts");
        // Holds pointers into the source, not copies, so the source has to outlive this map.
        for (const auto& [name, value] : t->Raw().items()) templates[name] = &value;
    }
    auto parts = root["parts"];
    if (parts.Size() == 0) parts.Fail("a model needs at least one part");
    for (size_t i = 0; i < parts.Size(); ++i) {
        auto given = parts.At(i);
        // A template supplies defaults; the part's own fields win.
        Json merged = given.Raw();
        if (auto use = given.Find("use")) {
            auto it = templates.find(use->String());
            if (it == templates.end()) use->Fail("no template named '" + use->String() + "'");
            merged = *it->second;
            // A JSON merge patch: objects merge field by field, arrays are replaced whole, and a
            // null removes the field. A part that gives only scatter.count keeps the template's
            // scatter.area.
            merged.merge_patch(given.Raw());
            // Also drops a `use` written in the template itself, so templates do not chain.
            merged.erase("use");
        }
        // The merged fields carry the part's place, so a mistake that comes from the template is
        // reported at the part that uses it.
        SourceNode part(merged, given.Place());
        part.AllowOnly({"name",  "use",     "shape",    "size",    "bevel",  "outline",
                        "depth", "profile", "segments", "section", "sides",  "radius",
                        "path",  "widths",  "taper",    "up",      "detail", "rough",
                        "seed",  "at",      "rot",      "scale",   "color",  "jitter",
                        "bone",  "blend",   "mirror",   "scatter", "edges"});
        // A list of names lets each scattered copy pick one.
        std::vector<Vec3> colors;
        auto colorNode = part["color"];
        // An array of strings is a list of colours, while an array of numbers is a single [r, g,
        // b]; the first element decides.
        if (colorNode.IsArray() && colorNode.Size() > 0 && colorNode.At(0).IsString()) {
            for (size_t c = 0; c < colorNode.Size(); ++c)
                colors.push_back(ReadColor(colorNode.At(c), palette));
        } else {
            colors.push_back(ReadColor(colorNode, palette));
        }
        float jitter = part.Find("jitter") ? part["jitter"].Number(0, 1) : 0.0f;
        bool mirror = part.Bool("mirror", false);
        Binding binding = ReadBinding(part, rig, false);
        Binding mirroredBinding = mirror ? ReadBinding(part, rig, true) : binding;
        for (const auto& placement : ReadPlacements(part)) {
            // Rocks differ per copy; other shapes ignore the seed.
            Json seeded = merged;
            // ReadShape takes the seed from the node, so the copy's own seed has to be written
            // into the JSON it reads.
            seeded["seed"] = placement.seed;
            Solid solid = ReadShape(SourceNode(seeded, given.Place()));
            // Has to come before emitting, as light, occlusion, blend points and cut planes all
            // work in model space.
            solid.Transform(placement.transform);
            size_t pick =
                std::min(colors.size() - 1,
                         static_cast<size_t>(placement.pick * static_cast<float>(colors.size())));
            Vec3 color = colors[pick];
            EmitCut(solid, color, jitter, placement.seed, binding, cuts, light, mesh);
            if (mirror) {
                // Changes `solid` itself, so the original side must be emitted first. The
                // reflection is across the model's x = 0, after placement: a copy at x = 2 gets
                // its twin at x = -2. The cut planes are not mirrored.
                solid.MirrorX();
                EmitCut(solid, color, jitter, placement.seed + 1, mirroredBinding, cuts, light,
                        mesh);
            }
        }
    }
}

class PoseBook;
// Declared ahead because the two call each other: a pose asks the book for its bases, and the book
// reads them with ReadPose.
Pose ReadPose(const SourceNode& node, const Rig& rig, PoseBook& book, bool isKey);

/// Named poses, read on first use so that one may build on another written anywhere.
class PoseBook {
public:
    PoseBook(std::optional<SourceNode> node, const Rig& rig) : node_(std::move(node)), rig_(rig) {
        if (node_ && !node_->IsObject()) node_->Fail("expected an object of named poses");
    }

    // Returns a pose from the cache or reads it first. The reference stays valid while further
    // poses are added, since a std::map does not move its elements.
    const Pose& Get(const SourceNode& use) {
        std::string name = use.String();
        if (auto it = read_.find(name); it != read_.end()) return it->second;
        if (!node_ || !node_->Has(name)) use.Fail("no pose named '" + name + "'");
        // Holds the names now being read. If 'a' builds on 'b' and 'b' on 'a', the second request
        // for 'a' finds it still here and fails instead of recursing without end.
        if (!reading_.insert(name).second) use.Fail("pose '" + name + "' builds on itself");
        Pose pose = ReadPose((*node_)[name], rig_, *this, false);
        reading_.erase(name);
        return read_[name] = std::move(pose);
    }

private:
    std::optional<SourceNode> node_;
    const Rig& rig_;
    std::map<std::string, Pose> read_;
    std::set<std::string> reading_;
};

// Merges the named base poses in the order listed, then the node's own bones and targets on top.
// With `isKey` the node may also hold a time and an easing, which ReadClips reads.
Pose ReadPose(const SourceNode& node, const Rig& rig, PoseBook& book, bool isKey) {
    if (isKey)
        node.AllowOnly({"t", "pose", "bones", "reach", "ease"});
    else
        node.AllowOnly({"pose", "bones", "reach"});
    Pose pose;
    if (auto base = node.Find("pose")) {
        if (base->IsArray()) {
            for (size_t i = 0; i < base->Size(); ++i) pose.Merge(book.Get(base->At(i)));
        } else {
            pose.Merge(book.Get(*base));
        }
    }
    Pose own;
    if (auto bones = node.Find("bones")) {
        if (!bones->IsObject()) bones->Fail("expected an object of bones");
        for (const auto& [name, value] : bones->Raw().items()) {
            auto b = (*bones)[name];
            // Called only for its check: the pose stores names, and an unknown one is reported
            // here.
            BoneIndex(rig, b, name);
            b.AllowOnly({"rot", "move"});
            BoneKey key;
            if (auto r = b.Find("rot")) key.rotation = r->ToVec3();
            if (auto m = b.Find("move")) key.offset = m->ToVec3();
            own.bones[name] = key;
        }
    }
    if (auto reach = node.Find("reach")) {
        if (!reach->IsObject()) reach->Fail("expected an object of bones and targets");
        for (const auto& [name, value] : reach->Raw().items()) {
            auto r = (*reach)[name];
            int end = BoneIndex(rig, r, name);
            // A reach bends a chain of three: the named bone, its parent and its grandparent. The
            // first bone and its direct children therefore cannot reach.
            int lower = rig.bones[end].parent;
            if (lower < 0 || rig.bones[lower].parent < 0) {
                r.Fail("'" + name + "' needs two bones above it to reach");
            }
            own.reach[name] = r.ToVec3();
        }
    }
    pose.Merge(own);
    return pose;
}

Ease ReadEase(const SourceNode& node) {
    std::string name = node.String();
    for (const auto& e : EaseNames) {
        if (e.name == name) return e.ease;
    }
    node.Fail("unknown easing '" + name + "' (linear, inout, in, out)");
}

std::vector<Clip> ReadClips(const SourceNode& root, const Rig& rig) {
    PoseBook poses(root.Find("poses"), rig);
    std::vector<Clip> clips;
    auto list = root.Find("clips");
    if (!list) return clips;
    if (rig.Empty() && list->Size() > 0) list->Fail("clips need bones");
    std::set<std::string> names;
    for (size_t i = 0; i < list->Size(); ++i) {
        auto c = list->At(i);
        c.AllowOnly({"name", "length", "loop", "wrap", "ease", "keys", "leave"});
        Clip clip;
        clip.name = c["name"].String();
        if (!names.insert(clip.name).second)
            c["name"].Fail("a second clip named '" + clip.name + "'");
        clip.length = c["length"].Number(0.01f, 600);
        clip.loop = c.Bool("loop", false);
        // A clip that holds its last pose (a death) says so; otherwise it loops or plays once.
        clip.wrap = c.String("wrap", clip.loop ? "Loop" : "Once");
        if (std::find(WrapNames.begin(), WrapNames.end(), clip.wrap) == WrapNames.end()) {
            c["wrap"].Fail("unknown wrap '" + clip.wrap + "' (Once, Loop, PingPong, ClampForever)");
        }
        // A clip on a layer above others may leave bones to them: a flinch that leaves the
        // sword arm to the clip beneath keeps a sheathed sword sheathed and a drawn one drawn.
        clip.leaves.assign(rig.bones.size(), false);
        if (auto leave = c.Find("leave")) {
            for (size_t l = 0; l < leave->Size(); ++l) {
                auto name = leave->At(l);
                int b = rig.Find(name.String());
                if (b < 0) name.Fail("no bone '" + name.String() + "' to leave");
                clip.leaves[static_cast<size_t>(b)] = true;
            }
        }
        // The clip's easing is the default for keys that give none of their own.
        Ease ease = c.Find("ease") ? ReadEase(c["ease"]) : Ease::Linear;
        auto keys = c["keys"];
        if (keys.Size() == 0) keys.Fail("a clip needs at least one key");
        for (size_t k = 0; k < keys.Size(); ++k) {
            auto kn = keys.At(k);
            Key key;
            key.time = kn["t"].Number(0, clip.length);
            if (k == 0 && key.time != 0) kn["t"].Fail("the first key is at 0");
            // Strictly later, so two neighbouring keys always have a span above zero between them.
            if (k > 0 && key.time <= clip.keys.back().time)
                kn["t"].Fail("keys must come in order of time");
            key.ease = kn.Find("ease") ? ReadEase(kn["ease"]) : ease;
            key.pose = ReadPose(kn, rig, poses, true);
            if (k > 0) {
                // Compares which bones reach, not where to. Equal sizes plus every name found
                // means equal sets, and comparing with the first key is enough to make all keys
                // agree. Targets inherited from named poses count too, as the poses are merged by
                // now.
                auto sameTargets = [](const Pose& a, const Pose& b) {
                    if (a.reach.size() != b.reach.size()) return false;
                    for (const auto& [name, target] : a.reach) {
                        if (!b.reach.contains(name)) return false;
                    }
                    return true;
                };
                if (!sameTargets(key.pose, clip.keys.front().pose)) {
                    kn.Fail("every key of a clip must reach for the same hands and feet");
                }
            }
            clip.keys.push_back(std::move(key));
        }
        clips.push_back(std::move(clip));
    }
    return clips;
}

}  // namespace

// Builds the whole model in memory from a source whose `base` has already been resolved; a
// leftover `base` is not among the allowed fields.
Model BuildModel(const Json& source) {
    SourceNode root(source, "");
    root.AllowOnly({"name", "palette", "light", "bones", "templates", "parts", "poses", "clips",
                    "cuts", "samplesPerSecond"});
    Model model;
    model.name = root.String("name", "model");
    std::map<std::string, Vec3> palette;
    if (auto p = root.Find("palette")) {
        if (!p->IsObject()) p->Fail("expected an object of named colours");
        for (const auto& [name, value] : p->Raw().items())
            palette[name] = ReadColor((*p)[name], {});
    }
    Light light = ReadLight(root, palette);
    model.rig = ReadRig(root);
    BuildParts(root, model.rig, palette, light, model.mesh);
    float rate = root.Find("samplesPerSecond") ? root["samplesPerSecond"].Number(1, 240)
                                               : DefaultSamplesPerSecond;
    for (const auto& clip : ReadClips(root, model.rig))
        model.clips.push_back(model.rig.Sample(clip, rate));
    // A bone that one clip moves is placed by every clip: a player that blends or follows clips
    // would otherwise keep the last clip's offset on it (a sword left where the scabbard was).
    std::vector<bool> moved(model.rig.bones.size(), false);
    for (const auto& clip : model.clips)
        for (size_t b = 0; b < moved.size(); ++b) moved[b] = moved[b] || clip.moves[b];
    // AddClip now writes a translation for these bones in each clip that does not leave them, so
    // `translations` must be filled even for bones the clip itself does not move.
    for (auto& clip : model.clips) clip.moves = moved;
    return model;
}

// Returns the source laid over its base, resolving the base's own base first. `read` gathers each
// base file, both to catch loops and to give BakeModel its list of prerequisites.
Json WithBase(const Json& source, const std::filesystem::path& folder,
              std::vector<std::filesystem::path>& read) {
    auto it = source.find("base");
    if (it == source.end()) return source;
    if (!it->is_string()) throw BakeError("/base", "expected the name of a model beside this one");
    auto file = folder / (it->get<std::string>() + ".model.json");
    // The starting file is not in the list, yet loops through it still end: if a builds on b and b
    // on a, the list grows to b, a, and the next request for b fails.
    if (std::find(read.begin(), read.end(), file) != read.end())
        throw BakeError("/base", "'" + it->get<std::string>() + "' builds on itself");
    if (!std::filesystem::exists(file))
        throw BakeError("/base", "no model '" + it->get<std::string>() + "' beside this one");
    // Must come before the recursion, or a loop would never find its own file in the list.
    read.push_back(file);
    Json merged = WithBase(LoadJson(file), folder, read);
    for (const auto& [key, value] : source.items()) {
        if (key == "base") continue;
        // Lists add to the base's; named tables lay over it; anything else replaces it.
        if (value.is_array() && merged.contains(key) && merged[key].is_array()) {
            // The base's items stay in front, so bones added here can name a bone of the base as
            // their parent.
            for (const auto& item : value) merged[key].push_back(item);
        } else if (value.is_object() && merged.contains(key) && merged[key].is_object()) {
            // Goes one level deep: a light with only `shade` keeps the base's `cool`, but a pose
            // of the same name replaces the base's pose entirely.
            for (const auto& [name, entry] : value.items()) merged[key][name] = entry;
        } else {
            merged[key] = value;
        }
    }
    return merged;
}

// Builds the .glb in a temporary folder and publishes it only once it is complete; a mistake in
// the source throws before `Publish` is reached.
void BakeModel(const std::filesystem::path& in, const std::filesystem::path& out) {
    std::vector<std::filesystem::path> read;
    Model model = BuildModel(WithBase(LoadJson(in), in.parent_path(), read));
    TempDir work(out);
    auto glb = work.Path() / "model.glb";
    WriteGlb(model, glb);
    Publish(glb, out);
    // The build rebakes this model when a model it builds on changes. The source itself is
    // listed too: a rule with no prerequisites leaves the build without a dependency file, and
    // the model would be baked again on every build.
    std::ofstream deps(out.string() + ".d");
    // A make-style rule, 'output: source base base', with absolute paths for the prerequisites so
    // that they do not depend on the folder the build runs in.
    deps << out.string() << ": " << std::filesystem::absolute(in).string();
    for (const auto& file : read) deps << " " << std::filesystem::absolute(file).string();
    deps << "\n";
}

}  // namespace bake
