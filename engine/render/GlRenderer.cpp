// Index: shaders; GPU caches (meshes, textures); targets; cameras (sky, meshes, particles);
// image effects; the 2D pass; present and read-back.
#include "engine/render/GlRenderer.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Antialiasing.hpp"
#include "engine/render/Blur.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Frustum.hpp"
#include "engine/render/ImageEffect.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/MotionBlur.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderRegistry.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/Texture.hpp"

namespace engine {

namespace {

// ---- shaders ----

constexpr const char* kMeshVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMat;
uniform vec4 uUvST;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
  vec4 w = uModel * vec4(aPos, 1.0);
  vWorld = w.xyz;
  vNormal = uNormalMat * aNormal;
  vUv = aUv * uUvST.xy + uUvST.zw;
  vColor = aColor;
  gl_Position = uViewProj * w;
}
)";

// Texture times colour, then light, then fog. Ambient light mixes by the normal's y: a face
// looking up gets uSky, one looking down uGround, a wall half of each. Linear fog from 10 to 110
// leaves half the colour at distance 60. Additive surfaces fade to black instead of the fog
// colour, since adding black changes nothing while adding fog would brighten the picture.
constexpr const char* kMeshFs = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform vec4 uColor;
uniform sampler2D uTex;
uniform int uLit;
uniform int uVertexColor;
uniform int uBlend;        // 0 opaque, 1 alpha, 2 additive
uniform vec3 uLightDir;    // towards the light
uniform vec3 uLightColor;  // colour times intensity (0 without a light)
uniform vec3 uSky;
uniform vec3 uGround;
uniform int uFogMode;      // 0 off, 1 linear, 2 exponential, 3 exponential squared
uniform vec3 uFogColor;
uniform vec3 uFogParams;   // start, end, density
uniform vec3 uCamPos;
out vec4 fragColor;
void main() {
  vec4 c = texture(uTex, vUv) * uColor;
  if (uVertexColor == 1) c *= vColor;
  if (uLit == 1) {
    vec3 n = normalize(vNormal);
    vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
    float lambert = max(dot(n, uLightDir), 0.0);
    c.rgb *= ambient + uLightColor * lambert;
  }
  if (uFogMode != 0) {
    float d = length(vWorld - uCamPos);
    float visible = 1.0;
    if (uFogMode == 1) visible = (uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 1e-5);
    else if (uFogMode == 2) visible = exp(-uFogParams.z * d);
    else { float k = uFogParams.z * d; visible = exp(-k * k); }
    visible = clamp(visible, 0.0, 1.0);
    c.rgb = mix(uBlend == 2 ? vec3(0.0) : uFogColor, c.rgb, visible);
  }
  if (uBlend == 0) c.a = 1.0;
  fragColor = c;
}
)";

// One triangle with corners (-1,-1), (3,-1) and (-1,3) covers the whole clip square. The corners
// come from gl_VertexID, so no vertex buffer is needed.
constexpr const char* kSkyVs = R"(#version 330 core
out vec2 vNdc;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vNdc = p;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Unprojects the pixel on the near and far planes; the difference of the two points is the viewing
// direction. Directions below the horizon clamp to up = 0 and show the horizon colour. The power
// 0.7 brings the top colour in early: at up = 0.5 the mix is already about 0.62.
constexpr const char* kSkyFs = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uTint;  // the sky material's, as RenderSettings::skyColor applies it
out vec4 fragColor;
void main() {
  vec4 a = uInvViewProj * vec4(vNdc, -1.0, 1.0);
  vec4 b = uInvViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
  float up = clamp(dir.y, 0.0, 1.0);
  fragColor = vec4(clamp(mix(uHorizon, uTop, pow(up, 0.7)) * uTint, 0.0, 1.0), 1.0);
}
)";

// Image effects: one full-screen triangle reading the picture so far (uSrc).
constexpr const char* kPostVs = R"(#version 330 core
out vec2 vUv;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vUv = p * 0.5 + 0.5;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

constexpr const char* kCopyFs = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSrc;
out vec4 fragColor;
void main() { fragColor = texture(uSrc, vUv); }
)";

// Nine taps along one axis (uStep apart); two passes make a round blur.
constexpr const char* kBlurFs = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSrc;
uniform vec2 uStep;
out vec4 fragColor;
void main() {
  const float w[5] = float[](0.227027, 0.1945946, 0.1216216, 0.054054, 0.016216);
  vec4 c = texture(uSrc, vUv) * w[0];
  for (int i = 1; i < 5; ++i)
    c += (texture(uSrc, vUv + uStep * float(i)) + texture(uSrc, vUv - uStep * float(i))) * w[i];
  fragColor = c;
}
)";

// Streaks: sideways by uShift, outwards from the centre by uZoom (both in picture widths).
constexpr const char* kMotionFs = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSrc;
uniform vec2 uShift;
uniform float uZoom;
out vec4 fragColor;
void main() {
  vec2 d = uShift + (vUv - 0.5) * uZoom;
  vec4 c = vec4(0.0);
  for (int i = 0; i < 8; ++i) c += texture(uSrc, clamp(vUv + d * (float(i) / 7.0 - 0.5), 0.0, 1.0));
  fragColor = c / 8.0;
}
)";

// Edge smoothing: where the brightness around a pixel differs by more than the threshold,
// blend with the pixels along the edge (across the brightness gradient).
constexpr const char* kEdgeFs = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSrc;
uniform vec2 uTexel;
uniform float uThreshold;
out vec4 fragColor;
float luma(vec2 uv) { return dot(texture(uSrc, uv).rgb, vec3(0.299, 0.587, 0.114)); }
void main() {
  vec4 m = texture(uSrc, vUv);
  float n = luma(vUv + vec2(0.0, uTexel.y)), s = luma(vUv - vec2(0.0, uTexel.y));
  float e = luma(vUv + vec2(uTexel.x, 0.0)), w = luma(vUv - vec2(uTexel.x, 0.0));
  float c = dot(m.rgb, vec3(0.299, 0.587, 0.114));
  float lo = min(c, min(min(n, s), min(e, w))), hi = max(c, max(max(n, s), max(e, w)));
  if (hi - lo < uThreshold) { fragColor = m; return; }
  vec2 along = vec2(s - n, e - w);
  along = along / max(max(abs(along.x), abs(along.y)), 1e-4) * uTexel;
  vec4 blend = (texture(uSrc, vUv + along * 0.5) + texture(uSrc, vUv - along * 0.5) +
                texture(uSrc, vUv + along * 1.5) + texture(uSrc, vUv - along * 1.5)) * 0.25;
  fragColor = mix(m, blend, 0.5);
}
)";

// Particles (world positions, camera-facing) and the 2D list (pixels) share one program.
constexpr const char* kSpriteVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProj;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uProj * vec4(aPos, 1.0);
}
)";

// The round dot uses the unflipped vUv: r is 0 at the quad's centre and 1 at the middle of an
// edge, so alpha is 0.75 halfway out and 0 in the corners. The texture is still multiplied in, so
// a dot needs the white one bound to keep its own colour.
constexpr const char* kSpriteFs = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform int uRound;  // soft round dot instead of a texture
uniform int uFlipV;  // 2D lists give v downwards; textures store their bottom row first
out vec4 fragColor;
void main() {
  vec2 uv = uFlipV == 1 ? vec2(vUv.x, 1.0 - vUv.y) : vUv;
  vec4 c = texture(uTex, uv) * vColor;
  if (uRound == 1) {
    float r = length(vUv - vec2(0.5)) * 2.0;
    c.a *= clamp(1.0 - r * r, 0.0, 1.0);
  }
  fragColor = c;
}
)";

// Returns the shader name, or 0 with the driver's log in `error`. A failed compile shows up in
// GL_COMPILE_STATUS and not in glGetError, so the status has to be asked for.
GLuint compileStage(GLenum type, const char* src, std::string& error) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(s, sizeof log - 1, nullptr, log);
    error = std::string("shader compile failed: ") + log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

GLuint linkProgram(const char* vs, const char* fs, std::string& error) {
  GLuint v = compileStage(GL_VERTEX_SHADER, vs, error);
  if (!v) return 0;
  GLuint f = compileStage(GL_FRAGMENT_SHADER, fs, error);
  if (!f) {
    glDeleteShader(v);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, v);
  glAttachShader(p, f);
  glLinkProgram(p);
  // An attached shader is only marked for deletion and goes with its program, which is why both
  // can be deleted before the link status is read.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(p, sizeof log - 1, nullptr, log);
    error = std::string("shader link failed: ") + log;
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

void setVec3(GLint loc, const Color& c, float scale = 1.0f) { glUniform3f(loc, c.r * scale, c.g * scale, c.b * scale); }

// Additive (glows) or ordinary alpha blending; the target's alpha is kept either way.
void setBlend(bool additive) {
  glBlendFuncSeparate(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

// Frames an unused mesh or texture stays uploaded.
constexpr std::int64_t kKeepFrames = 300;
// flush2D divides by four times this to count quads, so the attribute pointers in init and the
// rows pushed by drawParticles and draw2D must change together with it.
constexpr int kSpriteFloats = 9;  // position 3, uv 2, colour 4
constexpr int kMeshFloats = 12;   // position 3, normal 3, uv 2, colour 4

}  // namespace

// The linked programs with their uniform locations, looked up once in init. The destructor needs
// the GL context current; glDeleteProgram ignores the zeros left when init stops halfway.
struct GlRenderer::Programs {
  GLuint mesh = 0, sky = 0, sprite = 0, copy = 0, blur = 0, motion = 0, edge = 0;
  struct {
    GLint model, viewProj, normalMat, uvST, color, tex, lit, vertexColor, blend, lightDir, lightColor, sky, ground,
        fogMode, fogColor, fogParams, camPos;
  } m{};
  struct {
    GLint invViewProj, top, horizon, tint;
  } s{};
  struct {
    GLint proj, tex, round, flipV;
  } p{};
  GLint copySrc = -1, blurSrc = -1, blurStep = -1, motionSrc = -1, motionShift = -1, motionZoom = -1, edgeSrc = -1,
        edgeTexel = -1, edgeThreshold = -1;
  ~Programs() {
    for (GLuint prog : {mesh, sky, sprite, copy, blur, motion, edge}) glDeleteProgram(prog);
  }
};

// One mesh on the GPU, with its sub-meshes sharing one vertex and one index buffer. `version` is
// the mesh version last taken over, `valid` is false when triangles point outside the vertices,
// and `lastUsed` is the frame number collectGarbage compares.
struct GlRenderer::GpuMesh {
  GLuint vao = 0, vbo = 0, ebo = 0;
  std::uint64_t version = 0;
  std::vector<std::pair<std::size_t, int>> subs;  // byte offset, index count
  bool valid = false;
  std::int64_t lastUsed = 0;
  ~GpuMesh() {
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ebo);
  }
};

// One texture on the GPU with the sampling settings last sent to GL, so textureFor can skip them
// while nothing has changed.
struct GlRenderer::GpuTexture {
  GLuint id = 0;
  std::uint64_t version = 0;
  TextureWrap wrap = TextureWrap::Repeat;
  TextureFilter filter = TextureFilter::Bilinear;
  bool mips = false;
  std::int64_t lastUsed = 0;
  ~GpuTexture() { glDeleteTextures(1, &id); }
};

// The off-screen pictures of a camera with image effects: two colour textures the passes
// read and write in turn, the first with a depth buffer for drawing the scene.
struct GlRenderer::EffectTarget {
  GLuint fbo[2] = {0, 0}, tex[2] = {0, 0}, depth = 0;
  int width = 0, height = 0;
  std::int64_t lastUsed = 0;
  ~EffectTarget() {
    glDeleteFramebuffers(2, fbo);
    glDeleteTextures(2, tex);
    glDeleteRenderbuffers(1, &depth);
  }
};

// One sub-mesh to draw. The pointers are borrowed: `gpu` belongs to the meshes_ cache, which is
// thinned out at the start of a frame, so an item is good for the renderCamera call that made it.
struct GlRenderer::DrawItem {
  GpuMesh* gpu;
  int subMesh;
  const Material* material;
  Mat4 model;
  float distance;
  int queue;
};

GlRenderer::GlRenderer() = default;

GlRenderer::~GlRenderer() {
  effectTargets_.clear();
  meshes_.clear();
  textures_.clear();
  programs_.reset();
  releaseTargets();
  glDeleteTextures(1, &whiteTexture_);
  glDeleteVertexArrays(1, &skyVao_);
  glDeleteVertexArrays(1, &dynVao_);
  glDeleteBuffers(1, &dynVbo_);
  glDeleteBuffers(1, &dynEbo_);
}

// Links the programs, then makes the white texture and the two vertex arrays. Until all programs
// are linked they belong to the local `p`, so a failure deletes those already made and leaves
// programs_ as it was.
bool GlRenderer::init(std::string& error) {
  auto p = std::make_unique<Programs>();
  if (!(p->mesh = linkProgram(kMeshVs, kMeshFs, error))) return false;
  if (!(p->sky = linkProgram(kSkyVs, kSkyFs, error))) return false;
  if (!(p->sprite = linkProgram(kSpriteVs, kSpriteFs, error))) return false;
  if (!(p->copy = linkProgram(kPostVs, kCopyFs, error))) return false;
  if (!(p->blur = linkProgram(kPostVs, kBlurFs, error))) return false;
  if (!(p->motion = linkProgram(kPostVs, kMotionFs, error))) return false;
  if (!(p->edge = linkProgram(kPostVs, kEdgeFs, error))) return false;
  auto u = [](GLuint prog, const char* name) { return glGetUniformLocation(prog, name); };
  // Filled by position: this list must keep the order of the fields in Programs::m, or values
  // would go to the wrong uniforms. The same holds for `s` and `p` below.
  p->m = {u(p->mesh, "uModel"),      u(p->mesh, "uViewProj"),   u(p->mesh, "uNormalMat"), u(p->mesh, "uUvST"),
          u(p->mesh, "uColor"),      u(p->mesh, "uTex"),        u(p->mesh, "uLit"),       u(p->mesh, "uVertexColor"),
          u(p->mesh, "uBlend"),      u(p->mesh, "uLightDir"),   u(p->mesh, "uLightColor"), u(p->mesh, "uSky"),
          u(p->mesh, "uGround"),     u(p->mesh, "uFogMode"),    u(p->mesh, "uFogColor"),  u(p->mesh, "uFogParams"),
          u(p->mesh, "uCamPos")};
  p->s = {u(p->sky, "uInvViewProj"), u(p->sky, "uTop"), u(p->sky, "uHorizon"), u(p->sky, "uTint")};
  p->p = {u(p->sprite, "uProj"), u(p->sprite, "uTex"), u(p->sprite, "uRound"), u(p->sprite, "uFlipV")};
  p->copySrc = u(p->copy, "uSrc");
  p->blurSrc = u(p->blur, "uSrc");
  p->blurStep = u(p->blur, "uStep");
  p->motionSrc = u(p->motion, "uSrc");
  p->motionShift = u(p->motion, "uShift");
  p->motionZoom = u(p->motion, "uZoom");
  p->edgeSrc = u(p->edge, "uSrc");
  p->edgeTexel = u(p->edge, "uTexel");
  p->edgeThreshold = u(p->edge, "uThreshold");
  programs_ = std::move(p);

  // One white pixel stands in for a missing picture: multiplying by it changes nothing, so the
  // shaders need no branch for untextured surfaces.
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &whiteTexture_);
  glBindTexture(GL_TEXTURE_2D, whiteTexture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

  // skyVao_ gets no attributes. The core profile refuses to draw without a bound vertex array,
  // even when the shader makes its own positions.
  glGenVertexArrays(1, &skyVao_);
  glGenVertexArrays(1, &dynVao_);
  glGenBuffers(1, &dynVbo_);
  glGenBuffers(1, &dynEbo_);
  glBindVertexArray(dynVao_);
  glBindBuffer(GL_ARRAY_BUFFER, dynVbo_);
  // The index buffer binding is stored in the vertex array, so binding dynVao_ later brings
  // dynEbo_ along for flush2D.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynEbo_);
  const GLsizei stride = kSpriteFloats * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
  glBindVertexArray(0);

  if (GLenum e = glGetError(); e != GL_NO_ERROR) {
    error = "GL error " + std::to_string(e) + " while setting up";
    return false;
  }
  return true;
}

// ---- targets ----

void GlRenderer::releaseTargets() {
  glDeleteFramebuffers(1, &fbo_);
  glDeleteTextures(1, &colorTex_);
  glDeleteRenderbuffers(1, &depthRb_);
  glDeleteFramebuffers(1, &msFbo_);
  glDeleteRenderbuffers(1, &msColorRb_);
  glDeleteRenderbuffers(1, &msDepthRb_);
  // ensureTargets tests fbo_ and the drawing code tests msFbo_ to learn what exists, so the names
  // must go back to 0.
  fbo_ = colorTex_ = depthRb_ = msFbo_ = msColorRb_ = msDepthRb_ = 0;
}

// Makes the targets for a size and sample count, or returns at once when the present ones fit.
// fbo_ holds the final picture, with its colour in a texture; msFbo_ is made when multisampling is
// asked for and works, and endScene resolves it into fbo_.
void GlRenderer::ensureTargets(int width, int height, int samples) {
  if (msaaBroken_) samples = 0;
  if (width == width_ && height == height_ && samples == samples_ && fbo_) return;
  releaseTargets();
  width_ = width;
  height_ = height;
  // Keeps the requested count, not the limited one: with 8 asked for and 4 possible, samples_
  // stays 8, so the next frame's request matches and nothing is rebuilt.
  samples_ = samples;

  glGenTextures(1, &colorTex_);
  glBindTexture(GL_TEXTURE_2D, colorTex_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glGenRenderbuffers(1, &depthRb_);
  glBindRenderbuffer(GL_RENDERBUFFER, depthRb_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTex_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthRb_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    logError("renderer: the off-screen target is incomplete");

  if (samples > 0) {
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    const int n = std::min(samples, int(maxSamples));
    glGenRenderbuffers(1, &msColorRb_);
    glBindRenderbuffer(GL_RENDERBUFFER, msColorRb_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, n, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &msDepthRb_);
    glBindRenderbuffer(GL_RENDERBUFFER, msDepthRb_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, n, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &msFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, msFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColorRb_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, msDepthRb_);
    // After a failure msaaBroken_ turns later requests into 0, and samples_ is set to 0 to match,
    // so the warning comes once and the targets are not rebuilt each frame.
    if (n < 1 || glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      logWarning("renderer: no multisampling on this GL; drawing without");
      msaaBroken_ = true;
      glDeleteFramebuffers(1, &msFbo_);
      glDeleteRenderbuffers(1, &msColorRb_);
      glDeleteRenderbuffers(1, &msDepthRb_);
      msFbo_ = msColorRb_ = msDepthRb_ = 0;
      samples_ = 0;
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Must come before drawCamera, since the targets, the statistics and the frame number used by the
// caches are set here. Sizes are raised to at least 1, as a framebuffer without any pixels would
// not be complete.
void GlRenderer::beginFrame(int width, int height, int samples) {
  ++frame_;
  stats_ = RenderStats{};
  ensureTargets(std::max(1, width), std::max(1, height), std::max(0, samples));
  // No camera, no picture: the frame starts black.
  for (GLuint f : {msFbo_, fbo_}) {
    // Without multisampling msFbo_ is 0, and binding 0 would clear the window instead.
    if (!f) continue;
    glBindFramebuffer(GL_FRAMEBUFFER, f);
    glViewport(0, 0, width_, height_);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    // glClear obeys the depth mask, and draw2D leaves it off: without this line the previous
    // frame's depth would survive.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  collectGarbage();
}

// Looks through the caches on every 60th frame and frees what has been idle for more than 300.
// Something last used in frame 100 is still kept at 360 and goes at 420. This runs before the
// frame's drawing, so no pointer handed out by upload is in use.
void GlRenderer::collectGarbage() {
  if (frame_ % 60 != 0) return;
  std::erase_if(meshes_, [&](const auto& kv) { return frame_ - kv.second->lastUsed > kKeepFrames; });
  std::erase_if(textures_, [&](const auto& kv) { return frame_ - kv.second->lastUsed > kKeepFrames; });
  std::erase_if(effectTargets_, [&](const auto& t) { return frame_ - t->lastUsed > kKeepFrames; });
}

// ---- GPU caches ----

GlRenderer::GpuMesh* GlRenderer::upload(const Mesh& mesh) {
  // Returns the mesh's GPU copy, refreshed if its version changed, or null when its indices do not
  // fit its vertices.
  auto& slot = meshes_[mesh.id()];
  if (!slot) slot = std::make_unique<GpuMesh>();
  GpuMesh& g = *slot;
  g.lastUsed = frame_;
  if (g.version == mesh.version()) return g.valid ? &g : nullptr;
  // Noted before the indices are checked, so a broken mesh is examined once per version and then
  // refused by the test above.
  g.version = mesh.version();
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ebo);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    const GLsizei stride = kMeshFloats * sizeof(float);
    const int sizes[4] = {3, 3, 2, 4};
    size_t offset = 0;
    for (GLuint a = 0; a < 4; ++a) {
      glEnableVertexAttribArray(a);
      glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset * sizeof(float)));
      offset += size_t(sizes[a]);
    }
    glBindVertexArray(0);
  }

  const size_t n = size_t(mesh.vertexCount());
  // An optional array counts when it has one entry per vertex; otherwise the whole mesh gets
  // normals pointing up, uv 0 or white.
  const bool hasN = mesh.normals().size() == n, hasUv = mesh.uv().size() == n, hasC = mesh.colors().size() == n;
  vertexScratch_.resize(n * kMeshFloats);
  float* v = vertexScratch_.data();
  for (size_t i = 0; i < n; ++i, v += kMeshFloats) {
    const Vec3& p = mesh.vertices()[i];
    const Vec3 nn = hasN ? mesh.normals()[i] : Vec3(0, 1, 0);
    const Vec2 uv = hasUv ? mesh.uv()[i] : Vec2(0);
    const Color c = hasC ? mesh.colors()[i] : Color::white();
    const float row[kMeshFloats] = {p.x, p.y, p.z, nn.x, nn.y, nn.z, uv.x, uv.y, c.r, c.g, c.b, c.a};
    std::memcpy(v, row, sizeof row);
  }
  indexScratch_.clear();
  g.subs.clear();
  g.valid = true;
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const auto& tri = mesh.triangles(s);
    // The offset is in bytes, as glDrawElements wants it: after a first sub-mesh of 6 indices the
    // second starts at 24.
    g.subs.emplace_back(indexScratch_.size() * sizeof(std::uint32_t), int(tri.size()));
    for (int i : tri) {
      // Positions may have been cut below what the triangles use: draw nothing then.
      if (i < 0 || size_t(i) >= n) g.valid = false;
      indexScratch_.push_back(std::uint32_t(i));
    }
  }
  // Has to be bound before the index upload below: the GL_ELEMENT_ARRAY_BUFFER binding is part of
  // the vertex array, and this is what selects g.ebo.
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexScratch_.size() * sizeof(float)), vertexScratch_.data(),
               GL_DYNAMIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indexScratch_.size() * sizeof(std::uint32_t)),
               indexScratch_.data(), GL_DYNAMIC_DRAW);
  glBindVertexArray(0);
  return g.valid ? &g : nullptr;
}

// Returns the GL name of a texture, sending pixels when its version changed and sampling settings
// when those changed. A null or empty texture gives the white pixel and returns before any bind,
// while the other path leaves the texture bound to the active unit, so callers bind the result
// themselves.
unsigned GlRenderer::textureFor(const Texture* texture) {
  if (!texture || texture->empty()) return whiteTexture_;
  auto& slot = textures_[texture->id()];
  if (!slot) slot = std::make_unique<GpuTexture>();
  GpuTexture& g = *slot;
  g.lastUsed = frame_;
  const bool fresh = !g.id;
  if (fresh) glGenTextures(1, &g.id);
  glBindTexture(GL_TEXTURE_2D, g.id);
  if (fresh || g.version != texture->version()) {
    g.version = texture->version();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->bytes());
    if (texture->mipMaps()) glGenerateMipmap(GL_TEXTURE_2D);
    g.mips = !texture->mipMaps();  // force the sampling settings below
  }
  if (fresh || g.wrap != texture->wrapMode() || g.filter != texture->filterMode() || g.mips != texture->mipMaps()) {
    g.wrap = texture->wrapMode();
    g.filter = texture->filterMode();
    g.mips = texture->mipMaps();
    const GLint wrap = g.wrap == TextureWrap::Clamp    ? GL_CLAMP_TO_EDGE
                       : g.wrap == TextureWrap::Mirror ? GL_MIRRORED_REPEAT
                                                       : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    const bool point = g.filter == TextureFilter::Point;
    GLint minF = point ? GL_NEAREST : GL_LINEAR;
    // A mipmap filter is chosen only when the levels exist, since a texture without them would be
    // incomplete and sample as black. Bilinear stays on the nearest level; Trilinear blends two.
    if (g.mips) minF = point ? GL_NEAREST_MIPMAP_NEAREST
                             : (g.filter == TextureFilter::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minF);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
  }
  return g.id;
}

// ---- cameras ----

void GlRenderer::drawCamera(const Camera& camera) {
  // Rounds the edges and takes the size from them, so neighbouring viewports meet without gap or
  // overlap. The halves of a 101 pixel wide screen become 0 to 51 and 51 to 101; rounding the
  // widths would give 51 twice.
  const Rect r = camera.pixelRect();
  const int x = int(std::lround(r.x)), y = int(std::lround(r.y));
  const int w = int(std::lround(r.x + r.width)) - x, h = int(std::lround(r.y + r.height)) - y;
  if (w <= 0 || h <= 0) return;
  ++stats_.cameras;
  const GLuint scene = msFbo_ ? msFbo_ : fbo_;
  // runEffects reads this same scratch list later, so nothing may refill it in between.
  ImageEffect::collect(camera, effectScratch_);
  if (effectScratch_.empty()) {
    renderCamera(camera, scene, x, y, w, h);
    return;
  }
  // With effects: draw into a picture of the viewport that starts as what is there already,
  // depth included (a camera that clears little or nothing paints over the cameras before
  // it), run the effects over it, and put the result back.
  EffectTarget& t = effectTarget(w, h);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, scene);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, t.fbo[0]);
  glDisable(GL_SCISSOR_TEST);
  // Depth and stencil can only be copied with GL_NEAREST. Both rectangles have the same size, as
  // resolving a multisampled source requires.
  glBlitFramebuffer(x, y, x + w, y + h, 0, 0, w, h, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT,
                    GL_NEAREST);
  renderCamera(camera, t.fbo[0], 0, 0, w, h);
  const int result = runEffects(t);
  glBindFramebuffer(GL_FRAMEBUFFER, scene);
  // postPass turns the scissor test off, so this viewport is what confines the copy to the
  // camera's part of the scene.
  glViewport(x, y, w, h);
  postPass(programs_->copy, programs_->copySrc, t.tex[result]);
}

// Draws one camera into a rectangle of `target`: clear, sky, opaque meshes, blended meshes,
// particles. The order matters, as blended surfaces need the opaque colour and depth beneath them.
// On return depth writes are on, blending and the scissor test off.
void GlRenderer::renderCamera(const Camera& camera, unsigned target, int x, int y, int w, int h) {
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(x, y, w, h);
  glScissor(x, y, w, h);
  // glClear ignores the viewport; the scissor box is what keeps it from wiping the other cameras'
  // parts of the screen.
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  GLbitfield clear = 0;
  if (camera.clearFlags == CameraClearFlags::SolidColor) {
    const Color& c = camera.backgroundColor;
    glClearColor(c.r, c.g, c.b, 1.0f);
    clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
  } else if (camera.clearFlags == CameraClearFlags::Skybox || camera.clearFlags == CameraClearFlags::Depth) {
    // The sky paints every pixel of the rectangle, so its colour needs no clearing; with Depth the
    // earlier picture stays. Nothing keeps the old depth too, which can still hide new surfaces.
    clear = GL_DEPTH_BUFFER_BIT;
  }
  if (clear) glClear(clear);

  const Mat4 view = camera.worldToCameraMatrix();
  const Mat4 viewProj = camera.projectionMatrix() * view;
  if (camera.clearFlags == CameraClearFlags::Skybox) drawSky(viewProj);

  // Collect what this camera sees, one item per sub-mesh.
  opaque_.clear();
  transparent_.clear();
  const Vec3 camPos = camera.obj().position();
  // The same test that tells objects they became visible (Visibility).
  const Frustum frustum = Frustum::fromViewProjection(viewProj);
  for (MeshRenderer* mr : RenderRegistry::get().renderers) {
    const Object& o = mr->obj();
    // Layer n is drawn when bit n is set: a mask of 5 shows layers 0 and 2.
    if (!(camera.cullingMask & (1 << o.layer()))) continue;
    const MeshFilter* f = mr->meshFilter();
    const Mesh* mesh = f ? f->sharedMesh().get() : nullptr;
    if (!mesh || mesh->vertexCount() == 0 || mesh->triangleCount() == 0) continue;
    const Bounds b = mr->bounds();
    if (!frustum.intersects(b)) {
      ++stats_.culled;
      continue;
    }
    const Mat4 model = o.localToWorld();
    GpuMesh* gpu = upload(*mesh);
    if (!gpu) continue;
    const auto& mats = mr->sharedMaterials();
    const float dist = glm::length(b.center - camPos);
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
      if (gpu->subs[size_t(s)].second == 0) continue;
      // With fewer materials than sub-meshes the last one repeats: three sub-meshes and two
      // materials use 0, 1, 1. A null entry falls back to the default material.
      const Material* m = mats.empty() ? nullptr : mats[std::min(size_t(s), mats.size() - 1)].get();
      if (!m) m = Material::defaultMaterial().get();
      // Either a transparent shader or a queue of 2500 and above puts the item on the blended
      // list, so the queue alone can move an opaque shader there.
      DrawItem item{gpu, s, m, model, dist, m->renderQueue()};
      (m->shader()->transparent() || item.queue >= 2500 ? transparent_ : opaque_).push_back(item);
    }
  }
  // The material's address has no meaning as an order; it just puts equal materials side by side,
  // so drawItems sends their uniforms once.
  std::stable_sort(opaque_.begin(), opaque_.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    return a.material < b.material;
  });
  // Blended surfaces write no depth, so order alone decides what covers what. Sub-meshes of one
  // renderer share a distance, and the stable sort keeps them in their own order when their queues
  // are equal.
  std::stable_sort(transparent_.begin(), transparent_.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    return a.distance > b.distance;  // far first
  });

  const Programs& P = *programs_;
  glUseProgram(P.mesh);
  glUniformMatrix4fv(P.m.viewProj, 1, GL_FALSE, &viewProj[0][0]);
  glUniform1i(P.m.tex, 0);
  const RenderSettings& rs = RenderSettings::get();
  setVec3(P.m.sky, rs.ambientSkyColor, rs.ambientIntensity);
  setVec3(P.m.ground, rs.ambientGroundColor, rs.ambientIntensity);
  if (const Light* light = Light::mainLight()) {
    const Vec3 toLight = -glm::normalize(light->direction());
    glUniform3f(P.m.lightDir, toLight.x, toLight.y, toLight.z);
    setVec3(P.m.lightColor, light->color, light->intensity);
  } else {
    glUniform3f(P.m.lightDir, 0, 1, 0);
    glUniform3f(P.m.lightColor, 0, 0, 0);
  }
  // Shifted by one because the shader keeps 0 for fog switched off.
  glUniform1i(P.m.fogMode, rs.fog ? int(rs.fogMode) + 1 : 0);
  setVec3(P.m.fogColor, rs.fogColor);
  glUniform3f(P.m.fogParams, rs.fogStartDistance, rs.fogEndDistance, rs.fogDensity);
  glUniform3f(P.m.camPos, camPos.x, camPos.y, camPos.z);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // our front faces run clockwise on screen
  glActiveTexture(GL_TEXTURE0);

  const Material* bound = nullptr;
  // Draws a sorted list. Material state is sent when the material differs from the one before,
  // while matrices and the vertex array are set for every item. `bound` outlives a call, so it is
  // reset between the two lists.
  auto drawItems = [&](std::vector<DrawItem>& items, bool blended) {
    for (const DrawItem& it : items) {
      const Material& m = *it.material;
      if (&m != bound) {
        bound = &m;
        const Shader& sh = *m.shader();
        const Color c = sh.hasColor() ? m.color : Color::white();
        glUniform4f(P.m.color, c.r, c.g, c.b, c.a);
        glUniform4f(P.m.uvST, m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x, m.mainTextureOffset.y);
        glUniform1i(P.m.lit, sh.lit() ? 1 : 0);
        glUniform1i(P.m.vertexColor, sh.vertexColors() ? 1 : 0);
        // An additive shader wins over the list the item is in. uBlend tells the shader how to
        // treat fog and alpha, and setBlend picks the matching GL function.
        const int blend = sh.additive() ? 2 : (blended ? 1 : 0);
        glUniform1i(P.m.blend, blend);
        setBlend(blend == 2);
        // An additive surface may carry a projected light pattern instead (caustics and the like).
        const Texture* shadow = sh.additive() ? m.getTexture("_ShadowTex").get() : nullptr;
        glBindTexture(GL_TEXTURE_2D, textureFor(shadow ? shadow : m.mainTexture.get()));
      }
      // The inverse transpose keeps normals at right angles to an unevenly scaled surface: a model
      // scaled by (2, 1, 1) scales its normals by (0.5, 1, 1). The shader restores their length.
      const glm::mat3 normalMat = glm::transpose(glm::inverse(glm::mat3(it.model)));
      glUniformMatrix4fv(P.m.model, 1, GL_FALSE, &it.model[0][0]);
      glUniformMatrix3fv(P.m.normalMat, 1, GL_FALSE, &normalMat[0][0]);
      glBindVertexArray(it.gpu->vao);
      const auto [offset, count] = it.gpu->subs[size_t(it.subMesh)];
      glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(offset));
      ++stats_.drawCalls;
      stats_.triangles += count / 3;
    }
  };
  glDisable(GL_BLEND);
  drawItems(opaque_, false);
  glEnable(GL_BLEND);
  // Blended surfaces still test against the opaque depth but must not write their own, or one
  // could hide another that is drawn after it.
  glDepthMask(GL_FALSE);
  bound = nullptr;
  drawItems(transparent_, true);
  glBindVertexArray(0);

  drawParticles(camera, viewProj);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
}

// Runs before the meshes and neither tests nor writes depth, so everything drawn later covers it.
// It leaves the depth test and face culling off; renderCamera turns them on again for the meshes.
void GlRenderer::drawSky(const Mat4& viewProj) {
  const Programs& P = *programs_;
  const RenderSettings& rs = RenderSettings::get();
  const Mat4 inv = glm::inverse(viewProj);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glUseProgram(P.sky);
  glUniformMatrix4fv(P.s.invViewProj, 1, GL_FALSE, &inv[0][0]);
  setVec3(P.s.top, rs.skyTopColor);
  setVec3(P.s.horizon, rs.skyHorizonColor);
  const Vec3 tint = rs.skyTintFactor();
  glUniform3f(P.s.tint, tint.x, tint.y, tint.z);
  glBindVertexArray(skyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

// Draws the particle systems on the camera's layers as camera-facing quads, one draw call per
// system, far systems first. Within a system the particles keep their list order. Target, viewport
// and scissor come from renderCamera, which also puts depth writes and blending back afterwards.
void GlRenderer::drawParticles(const Camera& camera, const Mat4& viewProj) {
  std::vector<ParticleSystem*>& systems = systemScratch_;
  systems.clear();
  for (ParticleSystem* ps : RenderRegistry::get().particleSystems)
    if (ps->particleCount() > 0 && (camera.cullingMask & (1 << ps->obj().layer()))) systems.push_back(ps);
  if (systems.empty()) return;
  const Vec3 camPos = camera.obj().position();
  std::stable_sort(systems.begin(), systems.end(), [&](ParticleSystem* a, ParticleSystem* b) {
    return glm::length(a->obj().position() - camPos) > glm::length(b->obj().position() - camPos);
  });
  const Vec3 right = camera.obj().right(), up = camera.obj().up();

  const Programs& P = *programs_;
  glUseProgram(P.sprite);
  glUniformMatrix4fv(P.p.proj, 1, GL_FALSE, &viewProj[0][0]);
  glUniform1i(P.p.tex, 0);
  glUniform1i(P.p.flipV, 0);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBindVertexArray(dynVao_);
  for (ParticleSystem* ps : systems) {
    const Material* m = ps->material.get();
    const bool additive = m && m->shader()->additive();
    const Color tint = m && m->shader()->hasColor() ? m->color : Color::white();
    setBlend(additive);
    const bool textured = m && m->mainTexture;
    glUniform1i(P.p.round, textured ? 0 : 1);
    glBindTexture(GL_TEXTURE_2D, textureFor(textured ? m->mainTexture.get() : nullptr));

    // upload leaves mesh data in this shared buffer, so it has to be emptied before the first
    // quad.
    vertexScratch_.clear();
    for (const Particle& p : ps->particles()) {
      const Vec3 c = ps->worldPosition(p);
      const float half = ps->sizeOf(p) * 0.5f;
      Color k = ps->colorOf(p);
      k = k * tint;
      // Bottom left, top left, top right, bottom right: the order of the uvs and of the two
      // triangles flush2D makes from each four vertices.
      const Vec3 corners[4] = {c - right * half - up * half, c - right * half + up * half,
                               c + right * half + up * half, c + right * half - up * half};
      const Vec2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      for (int i = 0; i < 4; ++i)
        vertexScratch_.insert(vertexScratch_.end(),
                              {corners[i].x, corners[i].y, corners[i].z, uvs[i].x, uvs[i].y, k.r, k.g, k.b, k.a});
    }
    stats_.particles += ps->particleCount();
    flush2D(0);  // uploads and draws the quads in vertexScratch_
  }
  glBindVertexArray(0);
}

// ---- image effects ----

GlRenderer::EffectTarget& GlRenderer::effectTarget(int width, int height) {
  // Finds the pictures for this exact size or makes them. Cameras with equal viewport sizes share
  // them, which works because drawCamera copies the result back before it returns. The vector
  // holds pointers, so the returned reference survives later growth.
  for (auto& t : effectTargets_)
    if (t->width == width && t->height == height) {
      t->lastUsed = frame_;
      return *t;
    }
  auto t = std::make_unique<EffectTarget>();
  t->width = width;
  t->height = height;
  t->lastUsed = frame_;
  glGenFramebuffers(2, t->fbo);
  glGenTextures(2, t->tex);
  glGenRenderbuffers(1, &t->depth);
  glBindRenderbuffer(GL_RENDERBUFFER, t->depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  for (int i = 0; i < 2; ++i) {
    glBindTexture(GL_TEXTURE_2D, t->tex[i]);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Blur and edge samples reach past the border; clamping repeats the last pixel there, while
    // wrapping would pull in colours from the opposite side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, t->fbo[i]);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t->tex[i], 0);
    // The scene is drawn into picture 0, so only that one needs depth; the effect passes run
    // without a depth test.
    if (i == 0) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t->depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      logError("renderer: an image effect's off-screen target is incomplete");
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  effectTargets_.push_back(std::move(t));
  return *effectTargets_.back();
}

// One full-screen pass of `program` reading `source` into the bound framebuffer and viewport.
void GlRenderer::postPass(unsigned program, int sourceUniform, unsigned source) {
  // Sets the state it depends on, whatever the drawing before left behind. The caller binds the
  // target, the viewport and the program's other uniforms first; uniform values stay with their
  // program, so the glUseProgram below does not lose them.
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glUseProgram(program);
  glUniform1i(sourceUniform, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, source);
  glBindVertexArray(skyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  ++stats_.effectPasses;
}

// Runs the effects of effectScratch_ in list order over picture 0 and returns the index of the
// picture holding the result. When no pass runs, as with a Blur of 0 iterations, that is 0, the
// scene as drawn.
int GlRenderer::runEffects(EffectTarget& t) {
  const Programs& P = *programs_;
  int src = 0;
  // Each pass reads the picture so far and writes the other one.
  auto pass = [&](unsigned program, int sourceUniform) {
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo[1 - src]);
    glViewport(0, 0, t.width, t.height);
    postPass(program, sourceUniform, t.tex[src]);
    src = 1 - src;
  };
  const float texelX = 1.0f / float(t.width), texelY = 1.0f / float(t.height);
  for (const ImageEffect* e : effectScratch_) {
    switch (e->kind()) {
      case ImageEffectKind::MotionBlur: {
        const auto& mb = static_cast<const MotionBlur&>(*e);
        const Vec3 v = mb.motion() * std::max(0.0f, mb.blurAmount);
        Vec2 shift(v.x * 0.004f, v.y * 0.004f);
        // Sideways motion of 25 at blurAmount 1 gives a shift of 0.1. The cap of 0.25 is reached
        // at 62.5, and shortening the whole vector keeps its direction.
        if (glm::length(shift) > 0.25f) shift = glm::normalize(shift) * 0.25f;
        const float zoom = std::clamp(v.z * 0.01f, -0.25f, 0.25f);
        if (glm::length(shift) < 1e-5f && std::abs(zoom) < 1e-5f) break;  // no motion, no streaks
        glUseProgram(P.motion);
        glUniform2f(P.motionShift, shift.x, shift.y);
        glUniform1f(P.motionZoom, zoom);
        pass(P.motion, P.motionSrc);
        break;
      }
      case ImageEffectKind::Blur: {
        const auto& b = static_cast<const Blur&>(*e);
        const int iterations = std::clamp(b.iterations, 0, 10);
        for (int i = 0; i < iterations; ++i) {
          // Each round spreads wider: with blurSpread 1 the steps are 1, 1.5 and 2 pixels. Passes
          // come in pairs, sideways then upright, so a Blur ends in the picture it began with.
          const float spread = std::max(0.0f, b.blurSpread) * (1.0f + 0.5f * float(i));
          glUseProgram(P.blur);
          glUniform2f(P.blurStep, spread * texelX, 0.0f);
          pass(P.blur, P.blurSrc);
          glUseProgram(P.blur);
          glUniform2f(P.blurStep, 0.0f, spread * texelY);
          pass(P.blur, P.blurSrc);
        }
        break;
      }
      case ImageEffectKind::Antialiasing: {
        const auto& a = static_cast<const Antialiasing&>(*e);
        glUseProgram(P.edge);
        glUniform2f(P.edgeTexel, texelX, texelY);
        glUniform1f(P.edgeThreshold, std::clamp(a.edgeThreshold, 0.0f, 1.0f));
        pass(P.edge, P.edgeSrc);
        break;
      }
    }
  }
  return src;
}

// ---- 2D ----

void GlRenderer::endScene() {
  // Without multisampling the cameras have drawn straight into fbo_. Otherwise the samples are
  // resolved into it here, so this must run after the last camera and before draw2D, whose quads
  // it would overwrite.
  if (!msFbo_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, msFbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Draws the quads whose vertices are in vertexScratch_ (4 per quad) with the bound program
// and texture; `texture` (when not 0) is bound first.
void GlRenderer::flush2D(unsigned texture) {
  // Relies on dynVao_ being bound, for both the attribute layout and the index buffer. With no
  // vertices it returns without a draw call, so draw2D can end with a flush even if every quad was
  // skipped.
  const size_t quads = vertexScratch_.size() / (4 * kSpriteFloats);
  if (quads == 0) return;
  if (texture) glBindTexture(GL_TEXTURE_2D, texture);
  // Doubling plus 1024 keeps rebuilds rare: a first batch of 10 quads makes room for 1024, and a
  // later one of 1025 makes room for 3072.
  if (quadCapacity_ < quads) {
    // The same two triangles per quad, made once for the largest batch so far.
    quadCapacity_ = std::max<size_t>(quads, quadCapacity_ * 2 + 1024);
    std::vector<std::uint32_t> idx;
    idx.reserve(quadCapacity_ * 6);
    for (size_t q = 0; q < quadCapacity_; ++q) {
      const std::uint32_t b = std::uint32_t(q * 4);
      idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynEbo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * sizeof(std::uint32_t)), idx.data(), GL_STATIC_DRAW);
  }
  glBindBuffer(GL_ARRAY_BUFFER, dynVbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexScratch_.size() * sizeof(float)), vertexScratch_.data(),
               GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, GLsizei(quads * 6), GL_UNSIGNED_INT, nullptr);
  ++stats_.drawCalls;
  vertexScratch_.clear();
}

// Paints the list over the resolved picture, in list order and without depth. Neighbouring quads
// with the same GL texture share a draw call. Depth writes stay off on return, which beginFrame
// undoes.
void GlRenderer::draw2D(const std::vector<DrawQuad>& quads) {
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, width_, height_);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  setBlend(false);
  if (quads.empty()) return;

  const Programs& P = *programs_;
  glUseProgram(P.sprite);
  // Pixels with the origin at the top left.
  const Mat4 proj = glm::ortho(0.0f, float(width_), float(height_), 0.0f, -1.0f, 1.0f);
  glUniformMatrix4fv(P.p.proj, 1, GL_FALSE, &proj[0][0]);
  glUniform1i(P.p.tex, 0);
  glUniform1i(P.p.round, 0);
  glUniform1i(P.p.flipV, 1);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(dynVao_);
  vertexScratch_.clear();
  unsigned current = 0;
  std::uint64_t checkedId = 0;  // the last texture id found alive
  // The picture of the quad before: runs of quads with one picture look it up once.
  const Texture* currentTexture = nullptr;
  bool looked = false;
  for (const DrawQuad& q : quads) {
    // A run of quads with one live texture id is checked once. Id 0 with a texture pointer goes to
    // textureGone each time, which rejects it.
    if (q.texture && (q.textureId == 0 || q.textureId != checkedId)) {
      if (DrawList2D::textureGone(q)) continue;  // destroyed since
      checkedId = q.textureId;
    }
    if (!looked || q.texture != currentTexture) {
      const unsigned tex = textureFor(q.texture);
      // textureFor may just have bound the new texture, so the waiting quads are flushed with
      // `current` to bind their own again. Names are compared, so a null and an empty texture,
      // both the white pixel, stay in one batch.
      if (tex != current && !vertexScratch_.empty()) flush2D(current);
      current = tex;
      currentTexture = q.texture;
      looked = true;
    }
    const Rect& r = q.rect;
    const Rect& t = q.uv;
    Vec2 corners[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    Vec2 uvs[4] = {{t.x, t.y}, {t.x, t.y + t.height}, {t.x + t.width, t.y + t.height}, {t.x + t.width, t.y}};
    if (q.freeform) {
      // A free shape: its own four corners, painted as the triangles (0, 1, 2) and (0, 2, 3).
      for (int i = 0; i < 4; ++i) {
        corners[i] = q.corners[i];
        uvs[i] = q.cornerUv[i];
      }
    }
    const Color& c = q.color;
    for (int i = 0; i < 4; ++i) {
      const glm::vec3 p = q.transform * glm::vec3(corners[i], 1.0f);
      vertexScratch_.insert(vertexScratch_.end(), {p.x, p.y, 0.0f, uvs[i].x, uvs[i].y, c.r, c.g, c.b, c.a});
    }
    ++stats_.quads2D;
  }
  flush2D(current);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

// ---- present and read-back ----

void GlRenderer::present(int windowWidth, int windowHeight) {
  // Copies the final picture to the window, framebuffer 0, stretched to its size; equal sizes copy
  // pixel for pixel. Swapping the window's buffers is left to the caller.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glViewport(0, 0, windowWidth, windowHeight);
  glDisable(GL_SCISSOR_TEST);
  const GLenum filter = windowWidth == width_ && windowHeight == height_ ? GL_NEAREST : GL_LINEAR;
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT, filter);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Returns the final picture as RGBA bytes, bottom row first as GL stores it. Without a target the
// result is empty, though width and height are still set. With multisampling endScene has to run
// first, or the cameras' drawing is not in it yet.
std::vector<std::uint8_t> GlRenderer::readPixels(int& width, int& height) {
  width = width_;
  height = height_;
  std::vector<std::uint8_t> out(size_t(width_) * size_t(height_) * 4);
  if (!fbo_) return {};
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return out;
}

}  // namespace engine
