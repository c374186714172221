/*
 * Draws a world through OpenGL: a visibility pass lists what each camera sees, the cameras are
 * then painted in order, and the 2D overlay goes on top. The visibility pass runs before the check
 * for GL, so renderers learn whether they are visible even when nothing can be drawn. Everything
 * after it depends on one ready flag, set by Init once the shaders build and cleared by Shutdown.
 * Gpu carries the lists from the first step to the second, along with the GL objects. The
 * constructor hooks the texture, material and model loaders into the world's resources, and the
 * read-back methods copy what the framebuffer holds.
 */
#include "engine/render/RenderSystem.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/Gl.h"
#include "engine/render/detail/Image.h"
#include "engine/render/detail/MeshGpu.h"
#include "engine/render/detail/Registry.h"
#include "engine/render/detail/RenderAssets.h"
#include "engine/render/detail/Shaders.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace engine {

namespace detail {
namespace {
// One flag for the whole process, not one per RenderSystem: code that has no RenderSystem at hand
// asks it through GlReady().
bool glReady = false;
}
bool GlReady() {
    return glReady;
}
void SetGlReady(bool ready) {
    glReady = ready;
}
}  // namespace detail

namespace {

/// GL takes an offset into the bound vertex buffer where its signature says pointer.
const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): see above
}

/// The six planes of a view, pointing inwards.
struct Frustum {
    // Each plane is (normal, w), and a point is inside when dot(normal, point) + w >= 0. The
    // normals are not unit length, which is enough because only the sign is tested.
    std::array<Vec4, 6> planes;

    // Takes the planes straight from a view-projection matrix. A point is in view when -w <= x, y,
    // z <= w in clip space, so x >= -w becomes row3 + row0 >= 0, and so on. Feeding it a
    // world-to-clip matrix gives planes in world space, which is what the world bounds need.
    explicit Frustum(const Mat4& m) {
        // glm indexes by column first, so a row has to be gathered across the four columns.
        auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
        const Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
        planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    }

    // If even the farthest corner is behind a plane, the whole box is. With plane x + 5 >= 0 and a
    // box from x = -8 to -6, the corner tested is -6, giving -1: rejected. The test errs towards
    // true: a box beyond an edge of the view, but not wholly behind any single plane, still counts
    // as seen.
    bool Intersects(const Bounds& b) const {
        for (const Vec4& p : planes) {
            // The corner farthest along the plane's normal.
            const Vec3 far{p.x >= 0 ? b.max.x : b.min.x, p.y >= 0 ? b.max.y : b.min.y,
                           p.z >= 0 ? b.max.z : b.min.z};
            if (p.x * far.x + p.y * far.y + p.z * far.z + p.w < 0) return false;
        }
        return true;
    }
};

/// Cameras of this world that draw, by depth (ties keep their order of creation).
std::vector<Camera*> DrawingCameras(const World& world) {
    std::vector<Camera*> cameras;
    // Live<Camera>() is not limited to one world, hence the comparison with `world`.
    for (Camera* c : detail::Live<Camera>())
        if (&c->GetWorld() == &world && c->IsActiveAndEnabled()) cameras.push_back(c);
    // Lower Depth comes first, so a camera of Depth 1 paints over one of Depth 0 where their
    // rectangles overlap.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->Depth < b->Depth; });
    return cameras;
}

/// World bounds of a system's live particles, each as a ball as wide as the particle.
bool ParticleBounds(const ParticleSystem& system, Bounds& out) {
    const auto particles = system.Particles();
    // `out` is left untouched when there is nothing alive, so callers must check the result before
    // reading it.
    if (particles.empty()) return false;
    const Mat4 toWorld = system.SimulationToWorld();
    for (size_t i = 0; i < particles.size(); ++i) {
        const Vec3 p = math::TransformPoint(toWorld, particles[i].position);
        // The full size serves as radius although a quad reaches only size / 2 along its axes:
        // turned by 45 degrees its corners lie about 0.71 * size from the centre. abs keeps min
        // below max for a negative size.
        const Vec3 r(std::abs(particles[i].size));
        // The first particle replaces whatever `out` held; otherwise the caller's starting box
        // would be merged into the result.
        if (i == 0) out = {p - r, p + r};
        out.Encapsulate(p - r);
        out.Encapsulate(p + r);
    }
    return true;
}

/// Camera-facing quads, one per live particle in the system's order, into `mesh`.
void BuildParticleQuads(const ParticleSystem& system, const Camera& camera, Mesh& mesh) {
    const auto particles = system.Particles();
    const Mat4 toWorld = system.SimulationToWorld();
    const Quat view = camera.GetTransform().Rotation();
    // The quads lie in the camera's own right/up plane, so the mesh fits this one camera and has
    // to be rebuilt for the next.
    const Vec3 right = view * math::Right, up = view * math::Up;
    auto& positions = mesh.EditPositions();
    auto& colors = mesh.EditColors();
    auto& uvs = mesh.EditUvs();
    // The vertex arrays are emptied, not replaced, so their storage serves again for the next
    // system.
    positions.clear();
    colors.clear();
    uvs.clear();
    std::vector<uint32_t> indices;
    indices.reserve(particles.size() * 6);
    for (const Particle& p : particles) {
        const Vec3 centre = math::TransformPoint(toWorld, p.position);
        const float half = p.size * 0.5f;
        // Rotation is in degrees. With size 2 and rotation 90, c = 0 and s = 1, so a becomes up
        // and b becomes -right: a quarter turn. Size is taken in world units; the system's
        // transform moves the centre but does not scale the quad.
        const float c = std::cos(p.rotation * math::Deg2Rad) * half,
                    s = std::sin(p.rotation * math::Deg2Rad) * half;
        const Vec3 a = right * c + up * s, b = up * c - right * s;  // the quad's half axes, turned
        // Must be read before the corners are pushed, since it is the index of this quad's first
        // vertex.
        const auto base = static_cast<uint32_t>(positions.size());
        // Corners run lower left, upper left, upper right, lower right as seen before turning. The
        // UVs below follow the same order, so changing one means changing the other.
        for (const Vec3& corner : {centre - a - b, centre - a + b, centre + a + b, centre + a - b})
            positions.push_back(corner);
        for (const Vec2& uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) uvs.push_back(uv);
        for (int k = 0; k < 4; ++k) colors.push_back(p.color);
        // Two triangles share the diagonal from corner 0 to corner 2. The second particle has base
        // 4 and gets 4, 5, 6, 4, 6, 7.
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
    }
    mesh.SetIndices(std::move(indices));
}

/// The overlay's triangles that can change a pixel, in their batches. One with no alpha at any
/// corner leaves the screen as it was, yet costs a software rasteriser a blend of every pixel it
/// spans: a faded-out screen cover is a whole screen of them.
void VisibleOverlay(const DrawList2D& overlay, std::vector<Vertex2D>& shown,
                    std::vector<DrawList2D::Batch>& batches) {
    const std::vector<Vertex2D>& all = overlay.Vertices();
    shown.clear();
    batches.clear();
    for (const DrawList2D::Batch& b : overlay.Batches()) {
        DrawList2D::Batch kept = b;
        // Offsets are rewritten for the shortened vertex list. If the first batch keeps 3 of its 6
        // vertices, the next one starts at 3 instead of 6.
        kept.first = shown.size();
        kept.count = 0;
        // Steps over whole triangles: one or two vertices left at the end of a batch are dropped.
        // With first 6 and count 7, triangles start at 6 and 9 and vertex 12 is left out.
        for (size_t i = b.first; i + 3 <= b.first + b.count; i += 3) {
            // One corner with some alpha is enough to keep the triangle, as alpha is interpolated
            // across it. Leaving out the rest relies on the overlay's blend factors in Draw, where
            // a source alpha of 0 keeps the target as it is; another blend mode there would need
            // another test here.
            if (all[i].color.a <= 0 && all[i + 1].color.a <= 0 && all[i + 2].color.a <= 0) continue;
            shown.insert(shown.end(), all.begin() + static_cast<long>(i),
                         all.begin() + static_cast<long>(i + 3));
            kept.count += 3;
        }
        if (kept.count > 0) batches.push_back(kept);
    }
}

// Stands in for renderers without a material. It is made on first use and shared from then on, so
// it is handed out const.
const Material& DefaultMaterial() {
    static const Material material(ShaderKind::Lit);
    return material;
}

}  // namespace

// Assigning a fresh Gpu{} is how a failed Init and Shutdown let go of everything at once, so what
// must last beyond the GL context does not belong here.
struct RenderSystem::Gpu {
    detail::MeshProgram meshProgram, skinnedProgram;
    detail::OverlayProgram overlayProgram;
    detail::GlTexture white;
    detail::GlVertexArray overlayVao;
    detail::GlBuffer overlayBuffer;

    /// What the visibility pass found, kept for drawing: renderers seen, per camera.
    struct Seen {
        // Borrowed pointers, good only while the object lives. Draw refills the lists at its
        // start, before it reads them.
        Renderer* renderer;
        Bounds bounds;
    };
    struct SeenParticles {
        const ParticleSystem* system;
        Vec3 centre;
    };
    // `seen` and `seenParticles` run parallel to this list: entry i belongs to cameras[i].
    std::vector<Camera*> cameras;
    std::vector<std::vector<Seen>> seen;
    std::vector<std::vector<SeenParticles>> seenParticles;
    /// Rebuilt for every particle system drawn; particles carry their colour per vertex.
    Mesh particleQuads;
    Material particleAlpha{ShaderKind::UnlitTransparent};
    Material particleAdditive{ShaderKind::Additive};
    /// Particle pictures by path; a missing one is asked for (and logged) once.
    std::map<std::string, const Texture*, std::less<>> particleTextures;
    // Scratch space for one skinned draw, kept here so that its storage is reused.
    std::vector<Mat4> bonePose;
    bool warnedBones = false;
    /// The overlay less what cannot show, rebuilt every frame.
    std::vector<Vertex2D> overlayShown;
    std::vector<DrawList2D::Batch> overlayBatches;
};

// No GL call is made here, so a RenderSystem can exist before there is a context. The material
// loader holds `resources` by reference and passes it on to Material::FromJson; the material and
// model loaders log the reason and return null when parsing fails.
RenderSystem::RenderSystem(World& world) : world_(world), gpu_(std::make_unique<Gpu>()) {
    gpu_->particleQuads.SetDynamic(true);
    Resources& resources = world.GetResources();
    resources.RegisterLoader(Texture::Kind, {".png"},
                             [](const std::filesystem::path& file, std::string_view) {
                                 return detail::LoadTextureFile(file);
                             });
    resources.RegisterLoader(Material::Kind, {".json"},
                             [&resources](const std::filesystem::path& file,
                                          std::string_view) -> std::unique_ptr<Asset> {
                                 std::ifstream in(file);
                                 std::stringstream text;
                                 text << in.rdbuf();
                                 std::string error;
                                 auto material = Material::FromJson(text.str(), &resources, error);
                                 if (!material) Log::Error("{}: {}", file.string(), error);
                                 return material;
                             });
    resources.RegisterLoader(
        Model::Kind, {".glb"},
        [](const std::filesystem::path& file, std::string_view) -> std::unique_ptr<Asset> {
            std::string error;
            auto model = Model::FromFile(file, error);
            if (!model) Log::Error("{}: {}", file.string(), error);
            return model;
        });
}

// When Init has succeeded, the context must still be current at this point, because GL objects can
// only be deleted through it. Without a successful Init, Shutdown returns at once.
RenderSystem::~RenderSystem() {
    Shutdown();
}

void RenderSystem::RegisterTypes(TypeRegistry& types) {
    types.Add<Camera>();
    types.Add<Light>();
    types.Add<RenderSettings>();
    types.Add<MeshFilter>();
    types.Add<MeshRenderer>();
    types.Add<SkinnedMeshRenderer>();
    types.Add<ModelInstance>();
}

bool RenderSystem::HasContext() const {
    return detail::GlReady();
}

bool RenderSystem::Init() {
    // glGetString gives null when no context is current, which makes it a cheap probe before any
    // other GL work.
    const GLubyte* version = glGetString(GL_VERSION);
    if (!version) {
        Log::Error("renderer: no GL context is current; drawing nothing");
        return false;
    }
    std::string error;
    Gpu& g = *gpu_;
    // Stops at the first program that fails, so `error` speaks of that one.
    if (!detail::BuildMeshProgram(false, g.meshProgram, error) ||
        !detail::BuildMeshProgram(true, g.skinnedProgram, error) ||
        !detail::BuildOverlayProgram(g.overlayProgram, error)) {
        Log::Error("renderer: the shaders do not build on '{}': {}",
                   reinterpret_cast<const char*>(version), error);
        // Drops the programs that did build, for example both mesh programs when only the
        // overlay's fails. The ready flag has not been set yet, so Draw goes on without painting.
        g = Gpu{};
        return false;
    }
    detail::SetGlReady(true);
    // A single white texel, bound wherever a material or overlay batch has no usable texture, so
    // that untextured things go through the same shaders as textured ones.
    g.white = detail::MakeTexture();
    const uint8_t white[4] = {255, 255, 255, 255};
    glBindTexture(GL_TEXTURE_2D, g.white.Get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    g.overlayVao = detail::MakeVertexArray();
    g.overlayBuffer = detail::MakeBuffer();
    // The vertex array remembers the attribute layout and the buffer each attribute reads from.
    // Draw can therefore refill the buffer and bind this one object, without describing the layout
    // again. The buffer needs no storage yet.
    glBindVertexArray(g.overlayVao.Get());
    glBindBuffer(GL_ARRAY_BUFFER, g.overlayBuffer.Get());
    const auto stride = static_cast<GLsizei>(sizeof(Vertex2D));
    // Offsets and stride follow Vertex2D by themselves, but the component counts (2, 2 and 4
    // floats) do not: they have to be changed by hand along with the struct.
    glVertexAttribPointer(detail::SlotPosition, 2, GL_FLOAT, GL_FALSE, stride,
                          BufferOffset(offsetof(Vertex2D, position)));
    glVertexAttribPointer(detail::SlotUv, 2, GL_FLOAT, GL_FALSE, stride,
                          BufferOffset(offsetof(Vertex2D, uv)));
    glVertexAttribPointer(detail::SlotColor, 4, GL_FLOAT, GL_FALSE, stride,
                          BufferOffset(offsetof(Vertex2D, color)));
    for (GLuint slot : {detail::SlotPosition, detail::SlotUv, detail::SlotColor})
        glEnableVertexAttribArray(slot);
    // Unbound so that later attribute calls cannot alter the overlay's layout.
    glBindVertexArray(0);
    Log::Info("renderer: {} on {}", reinterpret_cast<const char*>(version),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return true;
}

void RenderSystem::Shutdown() {
    if (!detail::GlReady()) return;
    *gpu_ = Gpu{};
    // The fresh Gpu has a new quad mesh, so the mark given by the constructor must be given again.
    gpu_->particleQuads.SetDynamic(true);
    // Cleared last: whatever runs while the old Gpu is being released still sees GL as ready.
    detail::SetGlReady(false);
}

int RenderSystem::ShadersCompiled() {
    return detail::ShadersCompiled();
}

void RenderSystem::SetScreenSize(int width, int height) {
    detail::SetScreenSize(width, height);
}

void RenderSystem::ComputeVisibility() {
    Gpu& g = *gpu_;
    // Asked for anew on every pass, so cameras that were enabled, moved to another depth or
    // removed take effect at once.
    g.cameras = DrawingCameras(world_);
    g.seen.assign(g.cameras.size(), {});
    std::vector<Frustum> frusta;
    for (Camera* c : g.cameras) frusta.emplace_back(c->ViewProjection());
    for (Renderer* r : detail::Live<Renderer>()) {
        if (&r->GetWorld() != &world_) continue;
        // Reset before the checks below, so that a disabled renderer, or one without a mesh, does
        // not keep last frame's answer.
        r->visible_ = false;
        if (!r->IsActiveAndEnabled() || !r->DrawnMesh()) continue;
        const int layer = r->GetObject().Layer();
        Bounds bounds;
        bool measured = false;
        for (size_t i = 0; i < g.cameras.size(); ++i) {
            const Rect pixels = g.cameras[i]->PixelRect();
            if (!g.cameras[i]->SeesLayer(layer) || pixels.width <= 0 || pixels.height <= 0)
                continue;
            // Bounds are worked out at most once per renderer, and only when some camera with the
            // right layer and a visible area asks for them.
            if (!measured) {
                bounds = r->WorldBounds();
                measured = true;
            }
            if (!frusta[i].Intersects(bounds)) continue;
            // One flag covers all cameras, while the lists are per camera: a renderer seen by two
            // of them gets two entries and is drawn twice.
            r->visible_ = true;
            g.seen[i].push_back({r, bounds});
        }
    }
    // Sized before the early return below, since Draw reads seenParticles[ci] for each camera even
    // in a world without a particle manager.
    g.seenParticles.assign(g.cameras.size(), {});
    auto* particles = world_.GetSystem<ParticleSystemManager>();
    if (!particles) return;
    for (const ParticleSystem* p : particles->Systems()) {
        Bounds bounds;
        if (!p || !p->IsActiveAndEnabled() || !ParticleBounds(*p, bounds)) continue;
        // A camera's pixel area is not checked here; Draw passes over cameras with none.
        for (size_t i = 0; i < g.cameras.size(); ++i)
            if (g.cameras[i]->SeesLayer(p->GetObject().Layer()) && frusta[i].Intersects(bounds))
                g.seenParticles[i].push_back({p, bounds.Center()});
    }
}

// The old scene's pictures may be released with it.
void RenderSystem::SceneUnloading() {
    // The next request for a path goes back to Resources, so a picture that was missing gets
    // another try in the new scene.
    gpu_->particleTextures.clear();
}

const Texture* RenderSystem::ParticleTexture(const std::string& path) {
    if (path.empty()) return nullptr;
    auto& cache = gpu_->particleTextures;
    auto it = cache.find(path);
    // A null result is stored too. Testing for the entry and not for the pointer is what keeps a
    // missing file from being loaded again every frame.
    if (it == cache.end())
        it = cache.emplace(path, world_.GetResources().Load<Texture>(path)).first;
    return it->second;
}

void RenderSystem::Draw() {
    // Comes before the GL check so that visibility stays up to date without a window.
    ComputeVisibility();
    if (!detail::GlReady()) {
        // The overlay is still emptied, or it would grow with each frame that is not drawn. The
        // statistics keep their previous values on this path.
        overlay_.Clear();
        return;
    }
    Gpu& g = *gpu_;
    RenderStats stats;
    const int screenW = Screen::Width(), screenH = Screen::Height();
    // The picture of every particle system there is, seen or not, so that the first burst of a
    // fight's sparks or dust does not wait on its file. After the first frame of a scene these
    // are lookups.
    if (auto* particles = world_.GetSystem<ParticleSystemManager>())
        for (const ParticleSystem* p : particles->Systems())
            if (p) ParticleTexture(p->Texture);

    const Light* light = Light::Active(world_);
    const RenderSettings* settings = RenderSettings::Active(world_);
    // Never attached to an object; it only supplies the default values declared in RenderSettings.
    static const RenderSettings defaults;
    const RenderSettings& look = settings ? *settings : defaults;
    // A light shines along its forward axis, while the shaders are given the direction towards it,
    // hence the minus. Without a light the direction is simply up and the colour black, which
    // leaves the ambient colours to do the work.
    const Vec3 towardsLight = light ? -light->GetTransform().Forward() : Vec3{0, 1, 0};
    const Vec3 lightColor =
        light ? Vec3(light->Color.r, light->Color.g, light->Color.b) * light->Intensity : Vec3{0};
    // Fog that is off reaches the shaders as (0, 0).
    const Vec2 fog = look.Fog ? Vec2{look.FogStart, look.FogEnd} : Vec2{0, 0};

    // Uniforms belong to a program, so the values that hold for the whole frame are set on both.
    // Those that change per camera or per item are set in the draw loop.
    for (const detail::MeshProgram* p : {&g.meshProgram, &g.skinnedProgram}) {
        glUseProgram(p->program.Get());
        glUniform3fv(p->lightDir, 1, glm::value_ptr(towardsLight));
        glUniform3fv(p->lightColor, 1, glm::value_ptr(lightColor));
        glUniform3f(p->ambientSky, look.AmbientSky.r, look.AmbientSky.g, look.AmbientSky.b);
        glUniform3f(p->ambientGround, look.AmbientGround.r, look.AmbientGround.g,
                    look.AmbientGround.b);
        glUniform2fv(p->fog, 1, glm::value_ptr(fog));
        glUniform3f(p->fogColor, look.FogColor.r, look.FogColor.g, look.FogColor.b);
        glUniform1i(p->texture, 0);
    }

    // glClear ignores the viewport but respects the scissor box. With the test on, a camera
    // covering half the screen clears only its half.
    glEnable(GL_SCISSOR_TEST);
    // Stays on for the whole frame; opaque materials get factors ONE and ZERO, which overwrite the
    // target.
    glEnable(GL_BLEND);
    // Our triangles wind clockwise seen from the front (left-handed space).
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glActiveTexture(GL_TEXTURE0);
    glDepthMask(GL_TRUE);
    // LEQUAL lets a surface at exactly the stored depth pass, so the same geometry can be drawn
    // again over itself.
    glDepthFunc(GL_LEQUAL);
    if (g.cameras.empty()) {
        // Nothing looks at the world: the screen still starts clean.
        glViewport(0, 0, screenW, screenH);
        glScissor(0, 0, screenW, screenH);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    struct Item {
        Renderer* renderer;  ///< null for particles
        const ParticleSystem* particles;
        const Material* material;
        const Mesh* mesh;
        // Squared distance from the eye to the centre of the bounds. That is enough for ordering
        // and saves a square root.
        float distance;
    };
    std::vector<Item> opaque, blended;
    for (size_t ci = 0; ci < g.cameras.size(); ++ci) {
        const Camera& camera = *g.cameras[ci];
        const Rect r = camera.PixelRect();
        const auto x = static_cast<GLint>(r.x), y = static_cast<GLint>(r.y);
        const auto w = static_cast<GLsizei>(std::lround(r.width)),
                   h = static_cast<GLsizei>(std::lround(r.height));
        // Tested after rounding: a width of 0.4 counts as an area in the visibility pass but
        // becomes 0 pixels here.
        if (w <= 0 || h <= 0) continue;
        glViewport(x, y, w, h);
        glScissor(x, y, w, h);
        if (camera.ClearFlags == ClearFlags::Color) {
            glClearColor(camera.Background.r, camera.Background.g, camera.Background.b,
                         camera.Background.a);
            // glClear leaves depth alone while depth writes are off, and the previous camera may
            // have ended on a material that turned them off.
            glDepthMask(GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else if (camera.ClearFlags == ClearFlags::DepthOnly) {
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
        }

        const Vec3 eye = camera.GetTransform().Position();
        const Mat4 viewProj = camera.ViewProjection();
        opaque.clear();
        blended.clear();
        for (const auto& s : g.seen[ci]) {
            const Material* m = s.renderer->GetMaterial();
            if (!m) m = &DefaultMaterial();
            const Item item{s.renderer, nullptr, m, s.renderer->DrawnMesh(),
                            math::SqrLength(s.bounds.Center() - eye)};
            (m->IsTransparent() ? blended : opaque).push_back(item);
        }
        for (const auto& s : g.seenParticles[ci]) {
            Material& m = s.system->BlendMode == ParticleBlend::Additive ? g.particleAdditive
                                                                         : g.particleAlpha;
            m.DoubleSided = true;
            m.SetTexture("_MainTex", ParticleTexture(s.system->Texture));
            // Each system's quads are built now, so its material settings are read now too.
            blended.push_back(
                {nullptr, s.system, &m, &g.particleQuads, math::SqrLength(s.centre - eye)});
        }
        // Opaque near to far, so hidden surfaces fail the depth test early; blended far to near.
        std::stable_sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) {
            // The queue outranks distance: an item in queue 1 at distance 50 is drawn before one
            // in queue 2 at distance 3.
            if (a.material->RenderQueue != b.material->RenderQueue)
                return a.material->RenderQueue < b.material->RenderQueue;
            return a.distance < b.distance;
        });
        std::stable_sort(blended.begin(), blended.end(), [](const Item& a, const Item& b) {
            if (a.material->RenderQueue != b.material->RenderQueue)
                return a.material->RenderQueue < b.material->RenderQueue;
            // With squared distances 4 and 25, the 25 goes first, so the nearer surface blends
            // over the farther one. Order is per item, not per triangle.
            return a.distance > b.distance;
        });

        glEnable(GL_DEPTH_TEST);
        // Two separate lists mean that RenderQueue orders items within opaque or within blended,
        // but never lifts a blended item in front of the opaque ones.
        for (const auto* list : {&opaque, &blended})
            for (const Item& item : *list) {
                // All systems share this one mesh, so the quads have to be built right before
                // their own upload and draw; the next system overwrites them.
                if (item.particles) BuildParticleQuads(*item.particles, camera, g.particleQuads);
                detail::MeshGpu& mesh = item.mesh->Upload();
                if (!mesh.Drawable()) continue;
                // The renderer is null for particles; dynamic_cast of a null pointer yields null,
                // so they fall through to the unskinned path.
                auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(item.renderer);
                // A skinned renderer without bones, or whose mesh lacks the skin stream, is drawn
                // as a rigid mesh by its own transform.
                const bool useSkin =
                    skinned && !skinned->Bones().empty() && mesh.Has(detail::StreamIndexSkin);
                if (useSkin && static_cast<int>(skinned->Bones().size()) > detail::ShaderMaxBones) {
                    // Logged once, for the first such renderer only; later ones are left out
                    // silently until Gpu is replaced.
                    if (!g.warnedBones)
                        Log::Warning(
                            "renderer: '{}' has {} bones, more than the {} a skin can have; not "
                            "drawn",
                            skinned->Name(), skinned->Bones().size(), detail::ShaderMaxBones);
                    g.warnedBones = true;
                    continue;
                }
                const detail::MeshProgram& p = useSkin ? g.skinnedProgram : g.meshProgram;
                glUseProgram(p.program.Get());
                // Sent for each item because the program may have just changed, and each program
                // keeps its own copy.
                glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
                glUniform3fv(p.cameraPos, 1, glm::value_ptr(eye));
                if (useSkin) {
                    // No model or normal matrix is sent on this path: the pose matrices alone
                    // place the vertices.
                    skinned->PoseMatrices(g.bonePose);
                    glUniformMatrix4fv(p.bones, static_cast<GLsizei>(g.bonePose.size()), GL_FALSE,
                                       glm::value_ptr(g.bonePose[0]));
                } else {
                    // Particle quads were built in world space, so they get the identity.
                    const Mat4 model =
                        item.renderer ? item.renderer->GetTransform().LocalToWorld() : Mat4{1};
                    // The inverse transpose keeps normals perpendicular under uneven scale. With
                    // scale (2, 1, 1), normal (1, 1, 0) becomes (0.5, 1, 0), still at right angles
                    // to the stretched edge (2, -1, 0).
                    const Mat3 normal = glm::transpose(glm::inverse(Mat3(model)));
                    glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(model));
                    glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(normal));
                }
                const Material& m = *item.material;
                const Vec4 color = m.DrawColor().ToVec4();
                glUniform4fv(p.color, 1, glm::value_ptr(color));
                glUniform1i(p.lit, m.Lit() ? 1 : 0);
                const bool additive = m.Shader() == ShaderKind::Additive;
                glUniform1i(p.additive, additive ? 1 : 0);
                const Texture* texture = m.MainTexture();
                glBindTexture(GL_TEXTURE_2D,
                              texture && texture->Handle() ? texture->Handle() : g.white.Get());

                if (m.DoubleSided)
                    glDisable(GL_CULL_FACE);
                else
                    glEnable(GL_CULL_FACE);
                glDepthMask(m.DepthWrite ? GL_TRUE : GL_FALSE);
                // Additive drawing sums colours and leaves the target's alpha alone. The blended
                // case uses ONE for source alpha so that coverage adds up: alpha 0.5 over an
                // opaque 1 gives 0.5 + 0.5 * 1 = 1, where SRC_ALPHA would give 0.75.
                if (additive)
                    glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
                else if (m.Blends())
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                        GL_ONE_MINUS_SRC_ALPHA);
                else
                    glBlendFunc(GL_ONE, GL_ZERO);

                glBindVertexArray(mesh.vao.Get());
                mesh.BindDefaults();
                // The null is an offset of 0 into the index buffer recorded in the bound vertex
                // array, not a missing pointer.
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.IndexCount()),
                               GL_UNSIGNED_INT, nullptr);
                stats.triangles += static_cast<int>(mesh.IndexCount() / 3);
                ++stats.drawCalls;
            }
    }
    glBindVertexArray(0);

    // The widgets' overlay: over everything, in the order given.
    glViewport(0, 0, screenW, screenH);
    // The overlay has no depth, and its triangles may wind either way, so neither test applies to
    // it.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    VisibleOverlay(overlay_, g.overlayShown, g.overlayBatches);
    if (!g.overlayShown.empty()) {
        glUseProgram(g.overlayProgram.program.Get());
        glUniform2f(g.overlayProgram.screen, static_cast<float>(screenW),
                    static_cast<float>(screenH));
        glUniform1i(g.overlayProgram.texture, 0);
        glBindVertexArray(g.overlayVao.Get());
        glBindBuffer(GL_ARRAY_BUFFER, g.overlayBuffer.Get());
        // Gives the buffer new storage every frame, so the driver need not wait until the GPU has
        // finished with the last frame's vertices.
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(g.overlayShown.size() * sizeof(Vertex2D)),
                     g.overlayShown.data(), GL_STREAM_DRAW);
        // The scissor box is still that of the last camera drawn and would cut the overlay off at
        // its edges.
        glScissor(0, 0, screenW, screenH);
        for (const DrawList2D::Batch& b : g.overlayBatches) {
            if (b.count == 0) continue;
            glBindTexture(GL_TEXTURE_2D,
                          b.texture && b.texture->Handle() ? b.texture->Handle() : g.white.Get());
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
            stats.triangles += static_cast<int>(b.count / 3);
            ++stats.drawCalls;
        }
        glBindVertexArray(0);
    }
    // The overlay lasts one frame: whoever draws into it has to do so again before the next Draw.
    overlay_.Clear();
    glScissor(0, 0, screenW, screenH);
    glDisable(GL_SCISSOR_TEST);
    // Counted in a local and published at the end, so readers get the totals of a finished frame.
    // An object seen by two cameras counts twice.
    stats_ = stats;
}

// Gives RGBA rows from the top down, or an empty vector without GL. Call it after Draw and before
// the window swaps buffers, since the back buffer's contents are undefined after a swap.
std::vector<uint8_t> RenderSystem::ReadPixels() const {
    if (!detail::GlReady()) return {};
    const int w = Screen::Width(), h = Screen::Height();
    std::vector<uint8_t> bottomUp(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    // Rows are packed without padding, matching the stride of w * 4 used below.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint8_t> rows(bottomUp.size());
    const size_t stride = static_cast<size_t>(w) * 4;
    // GL returns the bottom row first. With h = 3, row 0 goes to 2, row 1 stays and row 2 goes to
    // 0.
    for (int y = 0; y < h; ++y)
        std::copy_n(bottomUp.begin() + static_cast<long>(static_cast<size_t>(y) * stride), stride,
                    rows.begin() + static_cast<long>(static_cast<size_t>(h - 1 - y) * stride));
    return rows;
}

bool RenderSystem::SaveScreenshot(const std::filesystem::path& file) const {
    std::vector<uint8_t> pixels = ReadPixels();
    // Also true for a screen of zero width or height, as no pixels come back then.
    if (pixels.empty()) {
        Log::Warning("screenshot {}: nothing is drawn without a window", file.string());
        return false;
    }
    // What the screen shows is opaque, whatever the blending left in alpha.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    if (!detail::WritePng(file, Screen::Width(), Screen::Height(), pixels)) {
        Log::Error("screenshot {}: cannot write the file", file.string());
        return false;
    }
    return true;
}

}  // namespace engine
