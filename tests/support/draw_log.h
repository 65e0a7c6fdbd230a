// What a tree of nodes draws, in order, as boxes on the screen: for checks of what covers what.
//
//   DrawLog log;
//   log.DrawTree(layer);
//   EXPECT_THAT(log.CoveredTexts(), testing::IsEmpty());
#pragma once

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/node.h"
#include "engine/renderer.h"

namespace tormelix {

// Stands in for the screen: `DrawImage` and `DrawText` append boxes to one list, and the place in
// the list tells what lies on top. Clips, stencils and solid fills are ignored, so a picture
// counts with its whole box even where a clip would hide it.
class DrawLog : public engine::Renderer {
 public:
  struct Drawn {
    bool isText;
    engine::Rect box;
  };

  // As the stage would draw the node, with what it holds.
  void DrawTree(const engine::Node& node) {
    const engine::Node* parent = node.GetParent();
    // A node inside a larger tree starts from its parent's world transform, so that its boxes come
    // out in screen coordinates; a root starts from the identity.
    const engine::Transform above = parent ? parent->GetTransformToWorld() : engine::Transform{};
    node.DrawTree(*this, {above, engine::kWhite, engine::kWhite});
  }

  // Each text on which a picture drawn after it lies, by more than a sliver.
  std::vector<std::string> CoveredTexts() const {
    std::vector<std::string> faults;
    for (size_t text = 0; text < drawn_.size(); ++text) {
      if (!drawn_[text].isText) continue;
      // Only the text is shrunk. A text box from 0 to 100 becomes 4 to 96, so a picture beginning
      // at 96 passes and one beginning at 95 is reported.
      const engine::Rect words = shrunk(drawn_[text].box);
      for (size_t later = text + 1; later < drawn_.size(); ++later) {
        const engine::Rect& box = drawn_[later].box;
        if (drawn_[later].isText ||
            !(words.x < box.Right() && box.x < words.Right() && words.y < box.Top() && box.y < words.Top())) {
          continue;
        }
        // One entry for each pair, so a text under two pictures appears twice. The position
        // printed is that of the shrunk box, 4 more than the recorded one.
        faults.push_back(fmt::format("the text at {:.0f},{:.0f} under a picture at {:.0f},{:.0f} {:.0f}x{:.0f}",
                                     words.x, words.y, box.x, box.y, box.width, box.height));
      }
    }
    return faults;
  }

  // Boxes in drawing order. Nothing clears them, so a second `DrawTree` adds to the first.
  const std::vector<Drawn>& GetDrawn() const { return drawn_; }

  std::shared_ptr<const engine::LoadedImage> LoadImage(const std::string&) override {
    return std::make_shared<engine::LoadedImage>();
  }
  void DrawImage(const engine::LoadedImage&, const engine::ImageRegion&, const engine::Quad& quad,
                 const engine::Paint& paint) override {
    // A fully transparent picture hides nothing; one with any other alpha counts as if opaque.
    if (paint.color.a == 0) return;
    // Starts inside out, so that the first corner sets all four sides. A turned picture gets the
    // upright box around its corners.
    double left = std::numeric_limits<double>::infinity(), bottom = left, right = -left, top = -left;
    for (const auto& corner : quad.corners) {
      left = std::min<double>(left, corner.x), right = std::max<double>(right, corner.x);
      bottom = std::min<double>(bottom, corner.y), top = std::max<double>(top, corner.y);
    }
    drawn_.push_back({false, {left, bottom, right - left, top - bottom}});
  }
  void DrawSolid(const engine::Quad&, engine::Color) override {}
  void DrawText(std::span<const engine::PlacedGlyph> glyphs, const engine::Transform& transform,
                const engine::TextPaint& paint) override {
    // Without glyphs the box would stay infinite.
    if (glyphs.empty()) return;
    const double size = paint.font.size;
    double left = std::numeric_limits<double>::infinity(), bottom = left, right = -left, top = -left;
    for (const engine::PlacedGlyph& glyph : glyphs) {
      left = std::min<double>(left, glyph.x), right = std::max<double>(right, glyph.x + size);
      // Glyph sizes are estimated from the font size: at size 20, a glyph at 10,30 spans 10 to 30
      // across and 26 to 46 upwards.
      bottom = std::min<double>(bottom, glyph.y - 0.2 * size), top = std::max<double>(top, glyph.y + 0.8 * size);
    }
    drawn_.push_back({true, transform.Bounds({left, bottom, right - left, top - bottom})});
  }
  void PushClip(const engine::Rect&) override {}
  void PopClip() override {}
  void BeginStencil(bool) override {}
  void EndStencil() override {}
  void PopStencil() override {}

 private:
  // Texts and pictures touch at their edges.
  static engine::Rect shrunk(const engine::Rect& box) {
    constexpr double kSliver = 4;
    return {box.x + kSliver, box.y + kSliver, box.width - 2 * kSliver, box.height - 2 * kSliver};
  }

  std::vector<Drawn> drawn_;
};

}  // namespace tormelix
