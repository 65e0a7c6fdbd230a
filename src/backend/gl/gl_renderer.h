// Draws with OpenGL ES 2, in as few calls as the order of the pictures allows.
//
// Pictures, glyphs and plain boxes share the atlas, and normal and additive blending share one blend function. A batch
// has one look, whose values travel with the vertices and which plain pictures pass through untouched. So a batch ends
// only at a backdrop, another atlas page, a second look, a stencil, or a picture that a clip really cuts.
#pragma once

#include <vector>

#include "backend/gl/atlas.h"
#include "backend/gl/glyph_cache.h"
#include "backend/gl/program_library.h"
#include "backend/gl/quad_batch.h"
#include "engine/renderer.h"

namespace tormelix::backend {

class GlRenderer : public engine::Renderer {
 public:
  // Needs a current GL context for as long as it lives.
  explicit GlRenderer(Typeface& typeface);

  // The world from the origin to `visible` fills `viewport`; the rest of the surface is black.
  void BeginFrame(const PixelBox& viewport, engine::Size visible);
  void EndFrame() { flush(); }
  // Of the frame just ended.
  int GetDrawCalls() const { return drawCalls_; }
  Bitmap ReadPixels() const;

  std::shared_ptr<const engine::LoadedImage> LoadImage(const std::string& file) override;
  void DrawImage(const engine::LoadedImage& image, const engine::ImageRegion& region, const engine::Quad& quad,
                 const engine::Paint& paint) override;
  void DrawSolid(const engine::Quad& quad, engine::Color color) override;
  void DrawText(std::span<const engine::PlacedGlyph> glyphs, const engine::Transform& transform,
                const engine::TextPaint& paint) override;
  void PushClip(const engine::Rect& box) override;
  void PopClip() override { clips_.pop_back(); }
  void BeginStencil(bool inverted) override;
  void EndStencil() override;
  void PopStencil() override;

 private:
  // In design units.
  struct Extent {
    float left, bottom, right, top;

    static Extent Of(const engine::Quad& quad);
    bool Holds(const Extent& other) const;
    bool Meets(const Extent& other) const;
  };
  struct Clip {
    PixelBox pixels;
    Extent extent;
  };
  struct Look {
    const Program* program = nullptr;          // Null for none.
    const engine::Shader* uniforms = nullptr;  // Set only if it has uniforms besides "param".
    std::array<float, 4> param{};
  };
  struct BatchState {
    unsigned texture = 0;
    bool blends = true;
    Look look;
    Clip clip;
  };
  // Each open stencil has one bit of the stencil buffer.
  struct Stencil {
    bool inverted;
    bool beingDrawn;
  };

  Look lookOf(const engine::Paint& paint);
  // Makes the batch one that the quad can join, by drawing it and starting another if need be.
  void prepareBatch(unsigned texture, bool blends, const Look& look, const Extent& extent);
  void flush();
  Clip clipOf(const PixelBox& pixels) const;
  void applyStencils();
  void drawGlyphs(std::span<const engine::PlacedGlyph> glyphs, const engine::Transform& transform,
                  const engine::Font& font, double outline, engine::Color color);

  ProgramLibrary programs_;
  Atlas atlas_;
  GlyphCache glyphs_;
  std::unique_ptr<AtlasImage> white_;
  QuadBatch batch_;
  BatchState state_;

  PixelBox viewport_;
  engine::Size visible_;
  engine::Vec2 pixelsPerUnit_;
  std::vector<Clip> clips_;
  std::vector<Stencil> stencils_;
  bool drawingStencil_ = false;
  // The shader of the previous picture, which the next one most often shares.
  const engine::Shader* lastShader_ = nullptr;
  Look lastLook_;
  int drawCalls_ = 0;
};

}  // namespace tormelix::backend
