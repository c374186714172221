/*
 * Holds the GLSL sources for meshes and the overlay and turns them into linked programs with their
 * uniform locations looked up. The version line and the skinning defines are put in front as text,
 * so one mesh vertex source serves both a rigid and a skinned program. A build compiles the vertex
 * stage, then the fragment stage, then links; the first step that fails ends it with an empty
 * program and the log in the error string. A GL context has to be current for all of this.
 */
#include "engine/render/detail/Shaders.h"

#include "engine/render/detail/MeshGpu.h"

#include <fmt/format.h>

#include <vector>

namespace engine::detail {

namespace {

// Raised once per glCompileShader call, so a program that links has added two.
int compiled = 0;

// Light and fog are worked out per vertex: the software rasteriser of the target machines
// affords that for the 20,000 triangles of a frame, and faceted shapes look right with it.
constexpr const char* MeshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
layout(location = 4) in vec4 a_joints;
layout(location = 5) in vec4 a_weights;

uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProj;
uniform vec3 u_cameraPos;
uniform vec4 u_color;
uniform int u_lit;
uniform vec3 u_lightDir;    // towards the light
uniform vec3 u_lightColor;  // colour times intensity
uniform vec3 u_ambientSky;
uniform vec3 u_ambientGround;
uniform vec2 u_fog;         // start, end; no fog when end <= start
#ifdef SKINNED
uniform mat4 u_bones[MAX_BONES];
#endif

out vec4 v_color;
out vec2 v_uv;
out float v_fog;

void main() {
#ifdef SKINNED
    mat4 skin = a_weights.x * u_bones[int(a_joints.x)] + a_weights.y * u_bones[int(a_joints.y)] +
                a_weights.z * u_bones[int(a_joints.z)] + a_weights.w * u_bones[int(a_joints.w)];
    vec4 world = skin * vec4(a_position, 1.0);
    vec3 normal = mat3(skin) * a_normal;
#else
    vec4 world = u_model * vec4(a_position, 1.0);
    vec3 normal = u_normalMatrix * a_normal;
#endif
    vec4 color = a_color * u_color;
    if (u_lit == 1) {
        vec3 n = length(normal) > 1e-6 ? normalize(normal) : vec3(0.0, 1.0, 0.0);
        vec3 ambient = mix(u_ambientGround, u_ambientSky, n.y * 0.5 + 0.5);
        color.rgb *= ambient + u_lightColor * max(dot(n, u_lightDir), 0.0);
    }
    v_color = color;
    // Meshes count v from the bottom of the picture; textures are stored top row first.
    v_uv = vec2(a_uv.x, 1.0 - a_uv.y);
    float dist = length(world.xyz - u_cameraPos);
    v_fog = u_fog.y > u_fog.x ? clamp((u_fog.y - dist) / (u_fog.y - u_fog.x), 0.0, 1.0) : 1.0;
    gl_Position = u_viewProj * world;
}
)";

// v_fog is the share of the surface colour that survives: with fog from 10 to 50, a vertex at
// distance 20 gets (50 - 20) / 40 = 0.75. The additive branch multiplies alpha and fog into the
// colour itself and writes alpha 0, so colour 0.8 with alpha 0.5 and fog 0.5 comes out as 0.2.
constexpr const char* MeshFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform vec3 u_fogColor;
uniform int u_additive;
in vec4 v_color;
in vec2 v_uv;
in float v_fog;
out vec4 o_color;

void main() {
    vec4 c = texture(u_texture, v_uv) * v_color;
    if (u_additive == 1) {
        // Added light fades into fog rather than taking its colour.
        o_color = vec4(c.rgb * c.a * v_fog, 0.0);
    } else {
        o_color = vec4(mix(u_fogColor, c.rgb, v_fog), c.a);
    }
}
)";

// Maps pixels to clip space: on a surface 1280 wide, x = 640 gives 640 / 1280 * 2 - 1 = 0, the
// middle. y = 0 gives -1, the bottom edge, so positions count upwards. Unlike the mesh shader this
// one passes v through unflipped, so v = 0 is the first stored row. The locations skip 1 because
// they follow AttributeSlot, where 1 is the normal.
constexpr const char* OverlayVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
uniform vec2 u_screen;
out vec4 v_color;
out vec2 v_uv;
void main() {
    v_color = a_color;
    v_uv = a_uv;
    gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Neither light nor fog applies here; a white texel shows the vertex colour unchanged.
constexpr const char* OverlayFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
in vec4 v_color;
in vec2 v_uv;
out vec4 o_color;
void main() { o_color = texture(u_texture, v_uv) * v_color; }
)";

// Failure is reported by an empty wrapper, which callers test as a bool, with the stage and the
// driver's log in the error string.
GlShader Compile(GLenum type, const std::string& source, std::string& error) {
    GlShader shader(glCreateShader(type));
    const char* text = source.c_str();
    glShaderSource(shader.Get(), 1, &text, nullptr);
    glCompileShader(shader.Get());
    ++compiled;
    GLint ok = 0;
    glGetShaderiv(shader.Get(), GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader.Get(), GL_INFO_LOG_LENGTH, &length);
        // At least one zeroed char, so the log reads as an empty string even if the driver reports
        // length 0.
        std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
        glGetShaderInfoLog(shader.Get(), length, nullptr, log.data());
        error = fmt::format("{} shader: {}", type == GL_VERTEX_SHADER ? "vertex" : "fragment",
                            log.data());
        return {};
    }
    return shader;
}

GlProgram Link(const std::string& vertex, const std::string& fragment, std::string& error) {
    GlShader vs = Compile(GL_VERTEX_SHADER, vertex, error);
    // Stops before the fragment stage is compiled, so the error text describes the first failure
    // alone.
    if (!vs) return {};
    GlShader fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) return {};
    GlProgram program(glCreateProgram());
    // The program keeps attached shaders alive inside GL, so vs and fs may give up their names
    // when this function returns.
    glAttachShader(program.Get(), vs.Get());
    glAttachShader(program.Get(), fs.Get());
    glLinkProgram(program.Get());
    GLint ok = 0;
    glGetProgramiv(program.Get(), GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program.Get(), GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
        glGetProgramInfoLog(program.Get(), length, nullptr, log.data());
        error = fmt::format("linking: {}", log.data());
        return {};
    }
    return program;
}

}  // namespace

bool BuildMeshProgram(bool skinned, MeshProgram& out, std::string& error) {
    // GLSL ES wants the version directive on the very first line, and the raw strings open with a
    // line break, so it has to be joined on in front. MAX_BONES sizes the u_bones array.
    std::string header = "#version 300 es\n";
    if (skinned) header += fmt::format("#define SKINNED 1\n#define MAX_BONES {}\n", ShaderMaxBones);
    out.program = Link(header + MeshVertex, "#version 300 es\n" + std::string(MeshFragment), error);
    if (!out.program) return false;
    const GLuint p = out.program.Get();
    // A uniform the linked program does not use yields -1, and GL ignores uploads to -1. So the
    // rigid program has no u_bones and the skinned one no u_model or u_normalMatrix, yet the same
    // fields serve both.
    auto at = [p](const char* name) { return glGetUniformLocation(p, name); };
    out.model = at("u_model");
    out.normalMatrix = at("u_normalMatrix");
    out.viewProj = at("u_viewProj");
    out.cameraPos = at("u_cameraPos");
    out.color = at("u_color");
    out.lit = at("u_lit");
    out.lightDir = at("u_lightDir");
    out.lightColor = at("u_lightColor");
    out.ambientSky = at("u_ambientSky");
    out.ambientGround = at("u_ambientGround");
    out.fog = at("u_fog");
    out.fogColor = at("u_fogColor");
    out.additive = at("u_additive");
    out.texture = at("u_texture");
    // The bare array name gives the location of element 0, from which one call can upload
    // consecutive matrices.
    out.bones = at("u_bones");
    return true;
}

bool BuildOverlayProgram(OverlayProgram& out, std::string& error) {
    out.program = Link(std::string("#version 300 es\n") + OverlayVertex,
                       std::string("#version 300 es\n") + OverlayFragment, error);
    // Locations exist only for a linked program, so a failed build returns before asking and
    // leaves those already in the struct as they were.
    if (!out.program) return false;
    out.screen = glGetUniformLocation(out.program.Get(), "u_screen");
    out.texture = glGetUniformLocation(out.program.Get(), "u_texture");
    return true;
}

// The count never goes down, so comparing two readings tells whether anything was compiled in
// between.
int ShadersCompiled() {
    return compiled;
}

}  // namespace engine::detail
