// The contact sheet: every clip of a fighter drawn as a row of frames, from the game's camera
// and from the side, on a floor, with the clip's name and each frame's time. Attack clips also
// show their hit moment (red), the forward step of the blow, the target post at weapon reach
// and the sword trail as the game lays it down.
//
//     sheet --template Characters/Hero --out /tmp/hero.png --clips 'attackX*' --frames 6
//     sheet --model models/foe_rig --out /tmp/rig.png
//     sheet --template Characters/Hero --blade attackXO 0.3 0.6
//
// See docs/content-models.md for every option.

#include "support/BoxMesh.h"
#include "support/GlContext.h"

#include "animation/AnimSet.h"
#include "animation/sets/AnimSetPlayer.h"
#include "app/GameTypes.h"
#include "characters/Agent.h"
#include "characters/AnimAttackData.h"
#include "core/Enums.h"
#include "core/Mathfx.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/ClipSet.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundClip.h"
#include "engine/particles/ParticleSystemManager.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/EngineTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/detail/Image.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

#include <fmt/core.h>
#include <ft2build.h>
#include <CLI/CLI.hpp>
#include FT_FREETYPE_H

#include <fnmatch.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Color;
using engine::Vec3;

/// The game's camera sits this far above and behind the hero (the dojo's offset).
const Vec3 GameCameraOffset{0, 12, -3.6f};
constexpr float GameFieldOfView = 56;
constexpr int LabelHeight = 22;
constexpr int CellLabel = 14;
/// Where the blade is measured, along the sword bone from the hand: its inner third and tip.
constexpr float BladeInner = 0.35f, BladeTip = 0.88f;
/// A person's frame: the views are made for a fighter this tall whose bones reach this far.
constexpr float PersonHeight = 1.9f, PersonReach = 1.6f;
/// How fast a trail's dust fades, per second.
constexpr float DustFade = 3;
/// The trail object sits this high over the fighter's feet (the game's trail routine).
constexpr float TrailLift = 0.15f;
/// An attack's views look ahead of the feet towards the target, but no further than this (in
/// person reaches): a bowman's target stands far beyond his own frame.
constexpr float MostLookAhead = 0.8f;

struct Options {
    std::string templatePath, modelPath, contentDir, out = "sheet.png", clips = "*";
    int frames = 6, cell = 170, perPage = 0, samples = 20;
    bool list = false, noGame = false, noSide = false;
    std::vector<std::string> blade;
    std::vector<float> at;  ///< clip times drawn besides the even ones
};

/// A picture in memory, RGBA rows from the top.
struct Canvas {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    Canvas(int w, int h, Color fill) : width(w), height(h), rgba(size_t(w) * size_t(h) * 4) {
        for (size_t i = 0; i < rgba.size(); i += 4) {
            rgba[i] = uint8_t(fill.r * 255);
            rgba[i + 1] = uint8_t(fill.g * 255);
            rgba[i + 2] = uint8_t(fill.b * 255);
            rgba[i + 3] = 255;
        }
    }
    void Blit(const std::vector<uint8_t>& src, int w, int h, int x0, int y0) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int tx = x0 + x, ty = y0 + y;
                if (tx < 0 || ty < 0 || tx >= width || ty >= height) continue;
                const size_t s = (size_t(y) * size_t(w) + size_t(x)) * 4;
                const size_t d = (size_t(ty) * size_t(width) + size_t(tx)) * 4;
                std::copy_n(src.begin() + long(s), 3, rgba.begin() + long(d));
                rgba[d + 3] = 255;
            }
    }
};

/// Labels in the interface font.
class Writer {
public:
    Writer() {
        if (FT_Init_FreeType(&library_) != 0) return;
        if (FT_New_Face(library_, SG_FONT_FILE, 0, &face_) != 0) face_ = nullptr;
    }
    ~Writer() {
        if (face_) FT_Done_Face(face_);
        if (library_) FT_Done_FreeType(library_);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    /// Writes `text` with its baseline at (x, y) from the top left.
    void Text(Canvas& c, int x, int y, int size, const std::string& text, Color color) {
        if (!face_) return;
        FT_Set_Pixel_Sizes(face_, 0, FT_UInt(size));
        for (unsigned char ch : text) {
            if (FT_Load_Char(face_, ch, FT_LOAD_RENDER) != 0) continue;
            const FT_GlyphSlot g = face_->glyph;
            for (unsigned row = 0; row < g->bitmap.rows; ++row)
                for (unsigned col = 0; col < g->bitmap.width; ++col) {
                    const int px = x + g->bitmap_left + int(col);
                    const int py = y - g->bitmap_top + int(row);
                    if (px < 0 || py < 0 || px >= c.width || py >= c.height) continue;
                    const float a = g->bitmap.buffer[row * unsigned(g->bitmap.pitch) + col] / 255.f;
                    uint8_t* d = &c.rgba[(size_t(py) * size_t(c.width) + size_t(px)) * 4];
                    const float rgb[3] = {color.r, color.g, color.b};
                    for (int k = 0; k < 3; ++k) d[k] = uint8_t(d[k] * (1 - a) + rgb[k] * 255 * a);
                }
            x += int(g->advance.x >> 6);
        }
    }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

/// What the fighter's set says about one clip.
struct Record {
    const AnimAttackData* data = nullptr;
    float speed = 1;
    /// Clip time at which the blow lands.
    float HitClipTime() const { return data->HitTime * speed; }
    /// How far the blow's forward step has carried the fighter at a clip time.
    float Step(float clipTime) const {
        const float moveTime = data->AttackMoveEndTime - data->AttackMoveStartTime;
        const float clock = clipTime / speed - data->AttackMoveStartTime;
        if (clock <= 0 || moveTime <= 0) return clock > 0 ? data->MoveDistance : 0;
        return Mathfx::Hermite(0.f, data->MoveDistance, std::min(1.f, clock / moveTime));
    }
};

std::map<std::string, Record> Records(engine::Object& fighter, engine::Animation& anims) {
    std::vector<const AnimAttackData*> found;
    if (auto* hero = fighter.Get<AnimSetPlayer>()) {
        for (const auto& r : hero->AttackData)
            if (r) found.push_back(r.get());
        if (hero->AttackKnockdown) found.push_back(hero->AttackKnockdown.get());
    } else if (auto* set = fighter.Get<AnimSet>()) {
        for (const auto& w : EnumTable(E_WeaponType{}))
            for (const auto& t : EnumTable(E_AttackType{}))
                if (auto* r = set->GetFirstAttackAnim(w.value, t.value)) found.push_back(r);
        if (auto* r = set->GetRollAttackAnim()) found.push_back(r);
        if (auto* r = set->GetWhirlAttackAnim()) found.push_back(r);
    }
    std::map<std::string, Record> records;
    for (const AnimAttackData* r : found)
        if (!r->AnimName.empty()) records[r->AnimName] = {r, anims.State(r->AnimName)->Speed};
    return records;
}

class Sheet {
public:
    explicit Sheet(Options o) : options_(std::move(o)) {}

    int Run() {
        const int cell = options_.cell;
        context_ = test::GlContext::Make(cell, cell);
        if (!context_) {
            fmt::print(stderr, "sheet: no GL ES 3.0 context (EGL surfaceless)\n");
            return 3;
        }
        if (!MakeWorld()) return 4;
        if (!options_.blade.empty()) return PrintBlade();

        std::vector<engine::AnimationState*> clips;
        for (size_t i = 0; i < anims_->StateCount(); ++i) {
            engine::AnimationState* s = anims_->StateAt(i);
            std::istringstream patterns(options_.clips);
            for (std::string p; std::getline(patterns, p, ',');)
                if (fnmatch(p.c_str(), s->Name().c_str(), 0) == 0) {
                    clips.push_back(s);
                    break;
                }
        }
        if (options_.list) {
            for (auto* s : clips) {
                fmt::print("{:<22} {:5.2f} s  speed {:.2f}", s->Name(), s->Length(), s->Speed);
                if (auto r = records_.find(s->Name()); r != records_.end())
                    fmt::print("  hit {:.3f} s (clip {:.3f})", r->second.data->HitTime,
                               r->second.HitClipTime());
                fmt::print("\n");
            }
            return 0;
        }
        if (clips.empty()) {
            fmt::print(stderr, "sheet: no clip matches '{}'\n", options_.clips);
            return 2;
        }
        const size_t perPage = options_.perPage > 0 ? size_t(options_.perPage) : clips.size();
        const size_t pages = (clips.size() + perPage - 1) / perPage;
        for (size_t p = 0; p < pages; ++p) {
            std::vector<engine::AnimationState*> page(
                clips.begin() + long(p * perPage),
                clips.begin() + long(std::min(clips.size(), (p + 1) * perPage)));
            std::filesystem::path out = options_.out;
            if (pages > 1)
                out.replace_filename(
                    fmt::format("{}_{}{}", out.stem().string(), p + 1, out.extension().string()));
            if (!DrawPage(page, out)) return 1;
            fmt::print("{}\n", out.string());
        }
        return 0;
    }

private:
    bool MakeWorld() {
        world_ = std::make_unique<engine::World>(engine::WorldOptions{options_.contentDir});
        engine::World& w = *world_;
        w.onContentError = [](const engine::ContentError& e) {
            fmt::print(stderr, "sheet: {}\n", e.Message());
        };
        static engine::AudioSystem audio(engine::AudioSystem::Device::None);
        w.AddSystem(physics_);
        w.AddSystem(audio);
        render_ = std::make_unique<engine::RenderSystem>(w);
        animation_ = std::make_unique<engine::AnimationSystem>(w);
        particles_ = std::make_unique<engine::ParticleSystemManager>(w);
        engine::SoundClip::RegisterLoader(w.GetResources());
        engine::RegisterEngineTypes(w.Types());
        RegisterGameTypes(w.Types());
        render_->SetScreenSize(options_.cell, options_.cell);
        if (!render_->Init()) return false;

        engine::Object& sun = w.CreateObject("Sun");
        sun.GetTransform().SetEulerAngles({50, -35, 0});
        auto& light = sun.AddComponent<engine::Light>();
        light.Color = {1.0f, 0.9f, 0.75f, 1};
        light.Intensity = 1.05f;
        auto& look = w.CreateObject("Atmosphere").AddComponent<engine::RenderSettings>();
        look.AmbientSky = {0.55f, 0.55f, 0.6f, 1};
        look.AmbientGround = {0.3f, 0.26f, 0.22f, 1};

        // A deep floor: whatever sinks below it vanishes, which is what the sheet must show.
        engine::Object& floor = w.CreateObject("Floor");
        floor.GetTransform().SetPosition({0, -0.5f, 0.5f});
        floor.AddComponent<engine::MeshFilter>().GetMesh().SetData(
            test::BoxData({30, 1, 30}, {0.46f, 0.4f, 0.34f, 1}));
        floor.AddComponent<engine::MeshRenderer>();
        // Metre marks along the facing direction.
        for (int i = -1; i <= 3; ++i) {
            engine::Object& mark = w.CreateObject("Mark");
            mark.GetTransform().SetPosition({0, 0.002f, float(i)});
            mark.AddComponent<engine::MeshFilter>().GetMesh().SetData(
                test::BoxData({2.4f, 0.004f, 0.015f}, {0.3f, 0.26f, 0.22f, 1}));
            mark.AddComponent<engine::MeshRenderer>();
        }
        target_ = &w.CreateObject("Target");
        target_->AddComponent<engine::MeshFilter>().GetMesh().SetData(
            test::BoxData({0.5f, 1.6f, 0.3f}, {0.62f, 0.2f, 0.17f, 1}));
        target_->AddComponent<engine::MeshRenderer>();

        engine::Object& cam = w.CreateObject("Camera");
        camera_ = &cam.AddComponent<engine::Camera>();
        camera_->IsMain = true;
        camera_->Near = 0.1f;
        camera_->Far = 60;
        camera_->Background = {0.2f, 0.2f, 0.23f, 1};

        if (!options_.templatePath.empty()) {
            const auto* prefab = w.GetResources().Load<engine::Template>(options_.templatePath);
            if (!prefab) {
                fmt::print(stderr, "sheet: no template {}\n", options_.templatePath);
                return false;
            }
            fighter_ = w.Instantiate(*prefab);
        } else {
            fighter_ = &w.CreateObject("Fighter");
            auto* clips = w.GetResources().Load<engine::ClipSet>(options_.modelPath);
            auto* model = w.GetResources().Load<engine::Model>(options_.modelPath);
            if (model) model->Instantiate(w, fighter_->GetTransform());
            if (!clips || !model) {
                fmt::print(stderr, "sheet: no model {}\n", options_.modelPath);
                return false;
            }
            auto& a = fighter_->AddComponent<engine::Animation>();
            a.Clips.push_back(clips);
            a.Rebind();
        }
        if (!fighter_ || !(anims_ = fighter_->Get<engine::Animation>())) {
            fmt::print(stderr, "sheet: the fighter has no clip player\n");
            return false;
        }
        if (auto* agent = fighter_->Get<Agent>()) weaponRange_ = agent->BlackBoard.WeaponRange;
        records_ = Records(*fighter_, *anims_);
        sword_ = fighter_->GetTransform().FindDeep("sword");
        scale_ = FighterScale();
        return true;
    }

    /// How much bigger than a person the fighter is, over all its clips: the views widen by it,
    /// so that a serpent fits its frames as a swordsman does.
    float FighterScale() {
        std::vector<engine::Transform*> bones;
        std::vector<engine::Transform*> open{&fighter_->GetTransform()};
        while (!open.empty()) {
            engine::Transform* t = open.back();
            open.pop_back();
            bones.push_back(t);
            for (engine::Transform* c : t->Children()) open.push_back(c);
        }
        float height = 0, reach = 0;
        for (size_t i = 0; i < anims_->StateCount(); ++i) {
            engine::AnimationState* s = anims_->StateAt(i);
            for (int k = 0; k <= 4; ++k) {
                anims_->Sample(s->Name(), s->Length() * float(k) / 4);
                for (engine::Transform* b : bones) {
                    const Vec3 p = fighter_->GetTransform().InverseTransformPoint(b->Position());
                    height = std::max(height, p.y);
                    reach = std::max(reach, std::hypot(p.x, p.z));
                }
            }
        }
        return std::max({1.f, height / PersonHeight, reach / PersonReach});
    }

    /// The figure at one moment of a clip: posed, stepped forward as its blow moves it, with the
    /// target post and the trail where the game would show them.
    void Pose(engine::AnimationState& clip, float t) {
        const auto r = records_.find(clip.Name());
        const Record* record = r != records_.end() ? &r->second : nullptr;
        const float step = record ? record->Step(t) : 0;
        fighter_->GetTransform().SetPosition({0, 0, step});
        // A clip that leaves bones (a flinch that leaves the arms) is drawn over the idle
        // beneath it, as it plays in the game.
        if (!anims_->DefaultClip.empty()) anims_->Sample(anims_->DefaultClip, 0);
        anims_->Sample(clip.Name(), t);
        target_->SetActive(record != nullptr);
        target_->GetTransform().SetPosition({0, 0.8f, weaponRange_});
        for (auto& [name, rec] : records_) {
            if (rec.data->Trail) rec.data->Trail->SetActive(false);
            if (rec.data->Dust) rec.data->Dust->SetActive(false);
        }
        if (!record || !record->data->Trail) return;
        const float hit = record->HitClipTime();
        // The trail appears at the hit and fades at 2 a second after a tenth of a second.
        const float since = (t - hit) / record->speed;
        if (since < 0) return;
        const float alpha = std::clamp(1 - 2 * (since - 0.1f), 0.f, 1.f);
        if (alpha <= 0) return;
        engine::Object* trail = record->data->Trail;
        if (record->data->Parent)
            record->data->Parent->SetPositionAndRotation({0, TrailLift, record->Step(hit)},
                                                         engine::Quat{1, 0, 0, 0});
        trail->SetActive(true);
        if (record->data->Material)
            record->data->Material->SetColor("_TintColor", Color(1, 1, 1, alpha));
        // The dust rises with the trail, spreads at twice its clip's speed and fades at 3 a second.
        const float dustAlpha = 1 - DustFade * since;
        if (engine::Object* dust = record->data->Dust; dust && dustAlpha > 0) {
            dust->SetActive(true);
            if (auto* a = record->data->AnimationDust) a->Sample(a->DefaultClip, 2 * since);
            if (record->data->MaterialDust)
                record->data->MaterialDust->SetColor("_TintColor", Color(1, 1, 1, dustAlpha));
        }
    }

    /// Draws the current pose from one of the two views into a cell.
    std::vector<uint8_t> Shoot(bool side, float lookZ) {
        engine::Transform& t = camera_->GetTransform();
        const Vec3 focus{0, (side ? 1.0f : 0.7f) * scale_, lookZ};
        if (side) {
            camera_->Orthographic = true;
            camera_->OrthographicSize = 1.45f * scale_;
            t.SetPosition(focus + Vec3{8 * scale_, 0, 0});
        } else {
            camera_->Orthographic = false;
            camera_->FieldOfView = GameFieldOfView * 0.42f;
            t.SetPosition(focus + engine::math::Normalized(GameCameraOffset) * 9.5f * scale_);
        }
        t.LookAt(focus);
        render_->Draw();
        return render_->ReadPixels();
    }

    bool DrawPage(const std::vector<engine::AnimationState*>& clips,
                  const std::filesystem::path& out) {
        const int cell = options_.cell;
        const int views = (options_.noGame ? 0 : 1) + (options_.noSide ? 0 : 1);
        // Frame times per clip: evenly spaced over the clip, with the hit moment put in.
        std::vector<std::vector<std::pair<float, bool>>> times;
        size_t columns = 0;
        for (auto* s : clips) {
            std::vector<std::pair<float, bool>> row;
            const int n = std::max(2, options_.frames);
            row.reserve(static_cast<size_t>(n) + 1 + options_.at.size());
            for (int i = 0; i < n; ++i)
                row.emplace_back(s->Length() * float(i) / float(n - 1), false);
            if (auto r = records_.find(s->Name()); r != records_.end())
                row.emplace_back(std::min(r->second.HitClipTime(), s->Length()), true);
            for (float t : options_.at)
                if (t <= s->Length()) row.emplace_back(t, false);
            std::stable_sort(row.begin(), row.end());
            columns = std::max(columns, row.size());
            times.push_back(row);
        }
        const int rowHeight = LabelHeight + views * cell;
        Canvas page(int(columns) * cell, int(clips.size()) * rowHeight, {0.12f, 0.12f, 0.14f, 1});
        for (size_t c = 0; c < clips.size(); ++c) {
            engine::AnimationState& s = *clips[c];
            const int top = int(c) * rowHeight;
            std::string title = fmt::format("{}   {:.2f} s", s.Name(), s.Length());
            if (s.Speed != 1) title += fmt::format("   speed {:.2f}", s.Speed);
            if (auto r = records_.find(s.Name()); r != records_.end())
                title += fmt::format("   hit {:.2f} s, at clip {:.2f}   step {:.2f} m",
                                     r->second.data->HitTime, r->second.HitClipTime(),
                                     r->second.data->MoveDistance);
            if (s.Wrap == engine::WrapMode::Loop) title += "   loop";
            if (s.Wrap == engine::WrapMode::ClampForever) title += "   holds";
            writer_.Text(page, 6, top + LabelHeight - 6, 15, title, {0.95f, 0.92f, 0.85f, 1});
            const auto r = records_.find(s.Name());
            // A blow that steps back (the archer's shot) is framed on the middle of its step.
            const float lookZ = r == records_.end() ? 0.2f * scale_
                                : r->second.data->MoveDistance < 0
                                    ? 0.5f * r->second.data->MoveDistance
                                    : std::min(weaponRange_ * 0.4f, MostLookAhead * scale_);
            for (size_t i = 0; i < times[c].size(); ++i) {
                const auto [t, hit] = times[c][i];
                Pose(s, t);
                int y = top + LabelHeight;
                for (int v = 0; v < 2; ++v) {
                    if ((v == 0 && options_.noGame) || (v == 1 && options_.noSide)) continue;
                    page.Blit(Shoot(v == 1, lookZ), cell, cell, int(i) * cell, y);
                    writer_.Text(page, int(i) * cell + 4, y + cell - 5, CellLabel,
                                 fmt::format("{:.2f}{}", t, hit ? " hit" : ""),
                                 hit ? Color{1, 0.35f, 0.3f, 1} : Color{0.85f, 0.85f, 0.8f, 1});
                    y += cell;
                }
            }
        }
        if (!engine::detail::WritePng(out, page.width, page.height, page.rgba)) {
            fmt::print(stderr, "sheet: cannot write {}\n", out.string());
            return false;
        }
        return true;
    }

    /// Prints the blade's inner and outer edge between two clip times, in the frame of the trail
    /// object at the hit (feet lifted by the trail's height, the blow's step undone), ready for a
    /// ribbon in a trail model.
    int PrintBlade() {
        if (options_.blade.size() != 3 || !sword_) {
            fmt::print(stderr, "sheet: --blade CLIP FROM TO needs a fighter with a sword bone\n");
            return 2;
        }
        const std::string& name = options_.blade[0];
        if (!anims_->Has(name)) {
            fmt::print(stderr, "sheet: no clip {}\n", name);
            return 2;
        }
        const float from = std::stof(options_.blade[1]), to = std::stof(options_.blade[2]);
        const auto r = records_.find(name);
        const float hitStep = r != records_.end() ? r->second.Step(r->second.HitClipTime()) : 0;
        // The blade runs along the sword bone's z from the guard.
        const Vec3 alongBlade{0, 0.03f, 1};
        std::ostringstream inner, outer;
        const int samples = std::max(2, options_.samples);
        for (int i = 0; i <= samples; ++i) {
            const float t = from + (to - from) * float(i) / samples;
            auto& clip = *anims_->State(name);
            Pose(clip, t);
            const Vec3 lift{0, TrailLift, hitStep};
            const Vec3 a = sword_->TransformPoint(alongBlade * BladeInner) - lift;
            const Vec3 b = sword_->TransformPoint(alongBlade * BladeTip) - lift;
            auto put = [](std::ostringstream& s, Vec3 p, bool first) {
                s << (first ? "" : ", ") << fmt::format("[{:.3f}, {:.3f}, {:.3f}]", p.x, p.y, p.z);
            };
            put(inner, a, i == 0);
            put(outer, b, i == 0);
        }
        fmt::print("[[{}],\n [{}]]\n", inner.str(), outer.str());
        return 0;
    }

    Options options_;
    std::unique_ptr<test::GlContext> context_;
    engine::PhysicsSystem physics_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::RenderSystem> render_;
    std::unique_ptr<engine::AnimationSystem> animation_;
    std::unique_ptr<engine::ParticleSystemManager> particles_;
    engine::Camera* camera_ = nullptr;
    engine::Object* fighter_ = nullptr;
    engine::Object* target_ = nullptr;
    engine::Animation* anims_ = nullptr;
    engine::Transform* sword_ = nullptr;
    float weaponRange_ = 2;
    float scale_ = 1;
    std::map<std::string, Record> records_;
    Writer writer_;
};

/// Reads the command line and draws (or lists) what it asks for.
int DrawSheets(int argc, char** argv) {
    Options o;
    CLI::App cli{"Draws a fighter's clips as a contact sheet"};
    auto* source = cli.add_option_group("source");
    source->add_option("--template", o.templatePath, "A fighter's template (Characters/Hero)");
    source->add_option("--model", o.modelPath, "A baked model with its clips (models/foe_rig)");
    source->require_option(1);
    cli.add_option("--content", o.contentDir, "The baked content folder")
        ->default_val((std::filesystem::path(argv[0]).parent_path() / "content").string());
    cli.add_option("--out", o.out, "The PNG to write; pages get _1, _2 ... before the extension");
    cli.add_option("--clips", o.clips,
                   "Which clips: shell patterns, comma-separated ('attack*,idle')");
    cli.add_option("--frames", o.frames, "Evenly spaced frames per clip (the hit comes on top)");
    cli.add_option("--cell", o.cell, "Pixels of one frame, square");
    cli.add_option("--per-page", o.perPage, "Clips per PNG (default: all on one)");
    cli.add_flag("--list", o.list, "Only list the clips with their lengths and hit times");
    cli.add_flag("--no-game-view", o.noGame, "Leave out the view from the game's camera");
    cli.add_flag("--no-side-view", o.noSide, "Leave out the view from the side");
    cli.add_option("--blade", o.blade, "CLIP FROM TO: print the blade's path for a trail")
        ->expected(3);
    cli.add_option("--at", o.at, "Clip times (seconds) drawn besides the even ones")
        ->delimiter(',');
    cli.add_option("--samples", o.samples, "Points along the blade's path for --blade");
    CLI11_PARSE(cli, argc, argv);
    if (o.noGame && o.noSide) {
        fmt::print(stderr, "sheet: nothing to draw without either view\n");
        return 2;
    }
    Sheet sheet(std::move(o));
    return sheet.Run();
}

}  // namespace

int main(int argc, char** argv) {
    // A template or model that will not load says why rather than ending in a crash.
    try {
        return DrawSheets(argc, argv);
    } catch (const std::exception& e) {
        std::fputs(fmt::format("sheet: {}\n", e.what()).c_str(), stderr);
        return 1;
    }
}
