/*
 * Collects quads into a batch and draws it when the next quad needs different GL state. Solids and
 * text end up in DrawImage, which drops invisible quads, works out the look and lets prepareBatch
 * decide whether the quad may join. Clips are a stack that is consulted for each quad, so changing
 * it draws nothing. Stencils change GL state at once, so their methods flush first. BeginFrame
 * must come before any drawing, as it sets the scale and the bottom clip, and EndFrame draws what
 * is left.
 */
#include "backend/gl/gl_renderer.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include <cmath>

#include "backend/gl/submit_time.h"
#include "base/error.h"
#include "base/package.h"

namespace tormelix::backend {
namespace {

using engine::Blend;
using engine::Color;
using engine::Quad;

constexpr size_t kStencilBits = 8;

Color premultiplied(Color color, Blend blend) {
  if (color.a != 255) color = color * Color{color.a, color.a, color.a};
  // The blend function keeps 1 - alpha of the background, so an alpha of 0 adds: 200 over 50 gives
  // 250. This must follow the multiplication, which still needs the real alpha.
  if (blend == Blend::Add) color.a = 0;
  return color;
}

void scissor(const PixelBox& box) { glScissor(box.x, box.y, box.width, box.height); }

void setCapability(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

GlRenderer::Extent GlRenderer::Extent::Of(const Quad& quad) {
  const auto& [a, b, c, d] = quad.corners;
  return {std::min(std::min(a.x, b.x), std::min(c.x, d.x)), std::min(std::min(a.y, b.y), std::min(c.y, d.y)),
          std::max(std::max(a.x, b.x), std::max(c.x, d.x)), std::max(std::max(a.y, b.y), std::max(c.y, d.y))};
}

bool GlRenderer::Extent::Holds(const Extent& other) const {
  return other.left >= left && other.right <= right && other.bottom >= bottom && other.top <= top;
}

// Unlike in Holds, touching edges do not count, so a quad that only borders on the clip is
// skipped.
bool GlRenderer::Extent::Meets(const Extent& other) const {
  return other.right > left && other.left < right && other.top > bottom && other.bottom < top;
}

GlRenderer::GlRenderer(Typeface& typeface)
    : programs_(PackageDir() + "/res/shader"),
      glyphs_(typeface, atlas_),
      white_(atlas_.Add(Bitmap(2, 2, engine::kWhite))) {
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glClearColor(0, 0, 0, 1);
}

void GlRenderer::BeginFrame(const PixelBox& viewport, engine::Size visible) {
  viewport_ = viewport;
  visible_ = visible;
  pixelsPerUnit_ = {viewport.width / visible.width, viewport.height / visible.height};
  // The bottom entry is the whole viewport. It must outlast all pops, since prepareBatch uses it
  // for quads that no clip cuts.
  clips_.assign(1, clipOf(viewport));
  stencils_.clear();
  // Comes before the clear, which obeys the colour mask that an open stencil would have left off.
  applyStencils();
  // Shaders are compared by address, so forgetting the last one makes its uniforms be looked at
  // again in each frame.
  lastShader_ = nullptr;
  drawCalls_ = 0;
  glyphs_.Trim();

  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  // A clear is limited by the scissor but not by the viewport, so this also blackens the surface
  // around the viewport.
  glDisable(GL_SCISSOR_TEST);
  glClear(GL_COLOR_BUFFER_BIT);
}

Bitmap GlRenderer::ReadPixels() const {
  Bitmap bitmap(viewport_.width, viewport_.height);
  glReadPixels(viewport_.x, viewport_.y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // GL counts rows from the bottom.
  for (int y = 0; y < bitmap.height / 2; ++y) {
    std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + bitmap.width, &bitmap.At(0, bitmap.height - 1 - y));
  }
  // Drawing without blending can leave a lower alpha in the frame.
  for (Color& pixel : bitmap.pixels) pixel.a = 255;
  return bitmap;
}

std::shared_ptr<const engine::LoadedImage> GlRenderer::LoadImage(const std::string& file) {
  // Stays outside the try block, so that only errors from the atlas get the file name put in
  // front.
  const Bitmap bitmap = LoadBitmap(file);
  try {
    return atlas_.Add(bitmap);
  } catch (const Error& error) {
    Fail(fmt::format("{}: {}", file, error.what()));
  }
}

void GlRenderer::DrawImage(const engine::LoadedImage& loaded, const engine::ImageRegion& region, const Quad& quad,
                           const engine::Paint& paint) {
  const Extent extent = Extent::Of(quad);
  if (paint.color.a == 0 || !clips_.back().extent.Meets(extent)) return;

  const auto& image = static_cast<const AtlasImage&>(loaded);
  const Look look = lookOf(paint);
  const bool hidesAll = image.solidBackdrop && paint.color.a == 255 && paint.blend == Blend::Normal && !look.program;
  prepareBatch(image.texture, !hidesAll && paint.blend != Blend::Opaque, look, extent);

  const float left = image.left + image.width * region.left;
  const float right = image.left + image.width * region.right;
  const float top = image.top + image.height * region.top;
  const float bottom = image.top + image.height * region.bottom;
  const Color color = premultiplied(paint.color, paint.blend);
  // Marks, vertex by vertex, which quads the look applies to, so that plain ones can share a batch
  // with it.
  const uint8_t hasLook = look.program ? 255 : 0;
  const std::span<Vertex, 4> corners = batch_.Add();
  corners[0] = {quad.corners[0], left, bottom, color, 0, 0, hasLook, 0, look.param};
  corners[1] = {quad.corners[1], right, bottom, color, 255, 0, hasLook, 0, look.param};
  corners[2] = {quad.corners[2], right, top, color, 255, 255, hasLook, 0, look.param};
  corners[3] = {quad.corners[3], left, top, color, 0, 255, hasLook, 0, look.param};
}

void GlRenderer::DrawSolid(const Quad& quad, Color color) { DrawImage(*white_, {}, quad, {color}); }

GlRenderer::Look GlRenderer::lookOf(const engine::Paint& paint) {
  if (drawingStencil_) return {&programs_.Stencil()};
  if (!paint.shader) return {paint.grey ? &programs_.Grey() : nullptr};
  if (paint.shader != lastShader_) {
    const Program& program = programs_.Of(*paint.shader);
    const auto& uniforms = paint.shader->uniforms;
    lastLook_ = {&program == &programs_.Plain() ? nullptr : &program};
    if (const auto param = uniforms.find("param"); param != uniforms.end()) lastLook_.param = param->second;
    // Uniforms other than "param" cannot travel with the vertices, so they tie a batch to this one
    // shader. With "param" alone, 1 > 1 is false, and shaders of the same program can share a
    // batch.
    if (uniforms.size() > uniforms.count("param")) lastLook_.uniforms = paint.shader;
    lastShader_ = paint.shader;
  }
  return lastLook_;
}

void GlRenderer::prepareBatch(unsigned texture, bool blends, const Look& look, const Extent& extent) {
  const Clip& clip = clips_.back();
  const bool uncut = clip.extent.Holds(extent);
  // A quad that its own clip does not cut can join a batch with another clip, if that one does not
  // cut it either. For example, a quad from 20 to 30 under a clip from 10 to 50 fits a batch
  // clipped from 0 to 100.
  const bool clipFits = state_.clip.pixels == clip.pixels || (uncut && state_.clip.extent.Holds(extent));
  const bool lookFits = !look.program || !state_.look.program ||
                        (look.program == state_.look.program && look.uniforms == state_.look.uniforms);
  if (batch_.IsEmpty() || batch_.IsFull() || texture != state_.texture || blends != state_.blends || !clipFits ||
      !lookFits) {
    flush();
    // An uncut quad starts its batch with the widest clip, which leaves room for later quads from
    // other clips.
    state_ = {texture, blends, look, uncut ? clips_.front() : clip};
  } else if (look.program) {
    // A batch of plain quads takes on the first look that comes along.
    state_.look = look;
  }
}

void GlRenderer::flush() {
  if (batch_.IsEmpty()) return;
  const SubmitTimer timer;
  (state_.look.program ? *state_.look.program : programs_.Plain()).Use(visible_, state_.look.uniforms);
  // The state is set anew for each batch, because adding a glyph to the atlas in between may have
  // bound another texture.
  glBindTexture(GL_TEXTURE_2D, state_.texture);
  setCapability(GL_BLEND, state_.blends);
  // At the viewport's own edges GL cuts the quads anyway.
  setCapability(GL_SCISSOR_TEST, state_.clip.pixels != viewport_);
  scissor(state_.clip.pixels);
  batch_.Draw();
  ++drawCalls_;
}

void GlRenderer::DrawText(std::span<const engine::PlacedGlyph> glyphs, const engine::Transform& transform,
                          const engine::TextPaint& paint) {
  // All outlines come before all faces, so that no outline covers a neighbouring letter.
  if (paint.outlineWidth > 0) drawGlyphs(glyphs, transform, paint.font, paint.outlineWidth, paint.outlineColor);
  drawGlyphs(glyphs, transform, paint.font, 0, paint.color);
}

void GlRenderer::drawGlyphs(std::span<const engine::PlacedGlyph> glyphs, const engine::Transform& transform,
                            const engine::Font& font, double outline, Color color) {
  // Glyphs are rasterised at the size that they have on the screen. Sizes go in steps, so that text which is growing
  // or shrinking does not need new ones on every frame.
  constexpr double kStepsPerUnit = 4;
  constexpr double kSameSize = 0.01;
  const double scale = std::hypot(transform.c, transform.d);
  // Rounds up to quarters: a scale of 1.1 gives ceil(4.39) / 4 = 1.25. The small deduction keeps
  // 1.002 at 1 instead of lifting it to 1.25.
  const double stepped = std::clamp(std::ceil(scale * kStepsPerUnit - kSameSize) / kStepsPerUnit, 0.5, 3.0);
  const double density = stepped * pixelsPerUnit_.y;
  const bool pixelExact = transform.b == 0 && transform.c == 0 && std::abs(transform.a - stepped) < kSameSize &&
                          std::abs(transform.d - stepped) < kSameSize;

  engine::Transform toWorld{transform.a / density, transform.b / density, transform.c / density, transform.d / density};
  if (pixelExact) toWorld = {.a = 1 / pixelsPerUnit_.x, .d = 1 / pixelsPerUnit_.y};
  for (const engine::PlacedGlyph& placed : glyphs) {
    const GlyphCache::Glyph& glyph = glyphs_.Get({font.size * density, font.bold}, placed.character, outline * density);
    if (!glyph.image) continue;
    const engine::Vec2 pen = transform.Apply({placed.x, placed.y});
    // Whole pixels keep unscaled text sharp. At 2 pixels a unit, a pen at 10.3 goes to pixel 21,
    // which is 10.5.
    toWorld.tx = pixelExact ? std::round(pen.x * pixelsPerUnit_.x) / pixelsPerUnit_.x : pen.x;
    toWorld.ty = pixelExact ? std::round(pen.y * pixelsPerUnit_.y) / pixelsPerUnit_.y : pen.y;
    DrawImage(*glyph.image, {}, Quad::Of(glyph.box, toWorld), {color});
  }
}

GlRenderer::Clip GlRenderer::clipOf(const PixelBox& pixels) const {
  const auto x = [&](int pixel) { return static_cast<float>((pixel - viewport_.x) / pixelsPerUnit_.x); };
  const auto y = [&](int pixel) { return static_cast<float>((pixel - viewport_.y) / pixelsPerUnit_.y); };
  return {pixels, {x(pixels.x), y(pixels.y), x(pixels.x + pixels.width), y(pixels.y + pixels.height)}};
}

void GlRenderer::PushClip(const engine::Rect& box) {
  const auto column = [&](double x) {
    return static_cast<int>(std::lround(std::clamp(x, 0.0, visible_.width) * pixelsPerUnit_.x)) + viewport_.x;
  };
  const auto row = [&](double y) {
    return static_cast<int>(std::lround(std::clamp(y, 0.0, visible_.height) * pixelsPerUnit_.y)) + viewport_.y;
  };
  // Sizes are differences of rounded edges, so adjoining boxes neither overlap nor leave a gap. At
  // 1.5 pixels a unit, 0 to 5 and 5 to 10 become 8 and 7 pixels wide, meeting at 8.
  const PixelBox pixels{column(box.x), row(box.y), column(box.Right()) - column(box.x), row(box.Top()) - row(box.y)};
  clips_.push_back(clipOf(pixels.Intersection(clips_.back().pixels)));
}

void GlRenderer::BeginStencil(bool inverted) {
  Assert(stencils_.size() < kStencilBits, "stencils are nested too deeply");
  flush();
  // The bit is set wherever drawing is to show.
  glEnable(GL_SCISSOR_TEST);
  scissor(clips_.back().pixels);
  // Limits the clear to the new stencil's bit, so that the enclosing stencils keep theirs.
  glStencilMask(1u << stencils_.size());
  // An inverted stencil starts with its bit set everywhere, and its shape then clears it.
  glClearStencil(inverted ? 0xff : 0);
  glClear(GL_STENCIL_BUFFER_BIT);
  stencils_.push_back({inverted, true});
  applyStencils();
}

void GlRenderer::EndStencil() {
  flush();
  stencils_.back().beingDrawn = false;
  applyStencils();
}

void GlRenderer::PopStencil() {
  flush();
  stencils_.pop_back();
  applyStencils();
}

void GlRenderer::applyStencils() {
  // A shape that is being drawn writes its own bit, and is limited only by the stencils opened inside it.
  GLuint tested = 0, written = 0, value = 0;
  for (GLuint bit = 1; const Stencil& stencil : stencils_) {
    if (stencil.beingDrawn) {
      // Drops the bits of the enclosing stencils, so the shape is recorded even where they would
      // hide it.
      tested = 0;
      written = bit;
      value = stencil.inverted ? 0 : bit;
    } else {
      tested |= bit;
    }
    bit <<= 1;
  }
  drawingStencil_ = written != 0;
  setCapability(GL_STENCIL_TEST, !stencils_.empty());
  // The reference serves as both the value to test for and the value to write. While a first,
  // normal stencil is drawn, it is 1 with a test mask of 0, so every pixel passes and gets bit 1.
  // After EndStencil the mask is 1 and nothing is written, so only pixels with that bit pass.
  glStencilFunc(GL_EQUAL, static_cast<GLint>(tested | value), tested);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glStencilMask(written);
  glColorMask(!drawingStencil_, !drawingStencil_, !drawingStencil_, !drawingStencil_);
}

}  // namespace tormelix::backend
