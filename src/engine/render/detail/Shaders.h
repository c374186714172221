#pragma once
// Private to the renderer: the two shader programs. One draws every mesh (lit or not, skinned or
// not, blended or not: uniforms choose), the other the 2D overlay.

#include "engine/render/detail/Gl.h"

#include <string>

namespace engine::detail {

/// Bone matrices a skinned draw can carry.
constexpr int ShaderMaxBones = 64;

struct MeshProgram {
    GlProgram program;
    GLint model = -1, normalMatrix = -1, viewProj = -1, cameraPos = -1, color = -1, lit = -1;
    GLint lightDir = -1, lightColor = -1, ambientSky = -1, ambientGround = -1;
    GLint fog = -1, fogColor = -1, additive = -1, texture = -1, bones = -1;
};

struct OverlayProgram {
    GlProgram program;
    GLint screen = -1, texture = -1;
};

/// False with the compiler's or linker's words in `error`.
bool BuildMeshProgram(bool skinned, MeshProgram& out, std::string& error);
bool BuildOverlayProgram(OverlayProgram& out, std::string& error);

/// Shaders compiled so far in this process, built or not: all of them belong before the first
/// frame, so a frame that waits on a compile shows up as a later rise.
int ShadersCompiled();

}  // namespace engine::detail
