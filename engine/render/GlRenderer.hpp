#pragma once
// The OpenGL 3.3 core drawing of a frame, used by the window backend (GlBackend) with its
// context current. Everything is drawn into an off-screen target at the rendering resolution
// (Screen::width() x Screen::height()): the cameras in depth order (multisampled when the
// quality level asks for it), then the 2D list of the GUI and UI on top; present() scales the
// target up to the window. A capture reads the finished target. A camera with image effects
// switched on (ImageEffect) draws into an off-screen picture of its viewport first; the
// effects run over it and the result goes back into the viewport.
//
// Frame: beginFrame() -> drawCamera() per camera -> endScene() -> draw2D() -> present().
//
// The look: lit materials get a hemispheric ambient (sky colour from above, ground colour from
// below) plus lambert light from the sun; fog blends towards the fog colour by distance.
//
// Meshes and textures are uploaded on first use and again when their version changes (both are
// known by their ids, never by address); entries unused for a few seconds of frames are released.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/DrawList2D.hpp"

namespace engine {

class Camera;
class ImageEffect;
class Mesh;
class ParticleSystem;
class Texture;

struct RenderStats {
  int cameras = 0;
  int drawCalls = 0;
  int triangles = 0;
  int culled = 0;     // renderers left out, once per camera that did not see them
  int effectPasses = 0;  // full-screen passes of image effects, the copies back included
  int particles = 0;
  int quads2D = 0;
};

class GlRenderer {
 public:
  GlRenderer();
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Compiles the shaders; false with `error` set when the GL cannot run them.
  bool init(std::string& error);

  // Starts a frame at width x height pixels with `samples` multisampling (0 = off).
  void beginFrame(int width, int height, int samples);
  void drawCamera(const Camera& camera);
  // Resolves the multisampled scene; the 2D list paints over it afterwards.
  void endScene();
  // Quads whose texture was destroyed since DrawList2D::add noted it are left out.
  void draw2D(const std::vector<DrawQuad>& quads);
  // Scales the finished frame into the window's default framebuffer.
  void present(int windowWidth, int windowHeight);

  // The finished frame: RGBA bytes, bottom row first.
  std::vector<std::uint8_t> readPixels(int& width, int& height);

  const RenderStats& stats() const { return stats_; }
  int targetWidth() const { return width_; }
  int targetHeight() const { return height_; }
  int samples() const { return samples_; }

 private:
  struct GpuMesh;
  struct GpuTexture;
  struct Programs;
  struct DrawItem;
  struct EffectTarget;

  void ensureTargets(int width, int height, int samples);
  void releaseTargets();
  GpuMesh* upload(const Mesh& mesh);
  unsigned textureFor(const Texture* texture);
  void renderCamera(const Camera& camera, unsigned target, int x, int y, int w, int h);
  EffectTarget& effectTarget(int width, int height);
  // Runs the collected effects over t's first picture; returns the index of the result.
  int runEffects(EffectTarget& t);
  void postPass(unsigned program, int sourceUniform, unsigned source);
  void drawSky(const Mat4& viewProj);
  void drawParticles(const Camera& camera, const Mat4& viewProj);
  void flush2D(unsigned texture);
  void collectGarbage();

  std::unique_ptr<Programs> programs_;
  std::unordered_map<std::uint64_t, std::unique_ptr<GpuMesh>> meshes_;
  std::unordered_map<std::uint64_t, std::unique_ptr<GpuTexture>> textures_;  // by Texture::id()
  std::vector<std::unique_ptr<EffectTarget>> effectTargets_;                   // one per viewport size
  std::vector<const ImageEffect*> effectScratch_;
  unsigned whiteTexture_ = 0;
  unsigned skyVao_ = 0;
  unsigned dynVao_ = 0, dynVbo_ = 0, dynEbo_ = 0;  // particles and 2D
  // Off-screen targets: msFbo_ (multisampled scene) resolves into fbo_ (colour texture).
  unsigned fbo_ = 0, colorTex_ = 0, depthRb_ = 0;
  unsigned msFbo_ = 0, msColorRb_ = 0, msDepthRb_ = 0;
  int width_ = 0, height_ = 0, samples_ = 0;
  bool msaaBroken_ = false;
  std::int64_t frame_ = 0;
  RenderStats stats_;
  std::vector<DrawItem> opaque_, transparent_;
  std::vector<ParticleSystem*> systemScratch_;
  std::vector<float> vertexScratch_;
  std::vector<std::uint32_t> indexScratch_;
  size_t quadCapacity_ = 0;  // quads the shared index buffer of dynVao_ covers
};

}  // namespace engine
