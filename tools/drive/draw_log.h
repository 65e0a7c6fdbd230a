// What a tree of nodes draws, in order, as boxes on the screen: for checks of what covers what.
//
//   DrawLog log;
//   log.DrawTree(layer);
//   EXPECT_THAT(log.Covered(DrawLog::IsText), testing::IsEmpty());
#pragma once

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/node.h"
#include "engine/renderer.h"

namespace tormelix {

// Stands in for a real renderer: a node's own drawing calls land here, and each picture or run of
// text becomes an upright box appended to one list. Position in that list is the drawing order,
// which is what Covered relies on to tell what lies over what. Nothing empties the list, so
// several DrawTree calls on one log add up as if drawn one after another.
class DrawLog : public engine::Renderer {
 public:
  struct Drawn {
    bool isText;
    // Of a picture.
    std::string file;
    engine::Rect box;
  };

  static bool IsText(const Drawn& drawn) { return drawn.isText; }

  // As the stage would draw the node, with what it holds.
  void DrawTree(const engine::Node& node) {
    const engine::Node* parent = node.GetParent();
    // A node drawn on its own still lands where its parents place it, so boxes from separate calls
    // share world coordinates.
    const engine::Transform above = parent ? parent->GetTransformToWorld() : engine::Transform{};
    node.DrawTree(*this, {above, engine::kWhite, engine::kWhite});
  }

  // Each name on which a picture other than a name, drawn after it, lies by more than a sliver.
  template <class IsName>
  std::vector<std::string> Covered(const IsName& isName) const {
    std::vector<std::string> faults;
    for (size_t name = 0; name < drawn_.size(); ++name) {
      if (!isName(drawn_[name])) continue;
      const engine::Rect words = shrunk(drawn_[name].box);
      for (size_t later = name + 1; later < drawn_.size(); ++later) {
        const Drawn& over = drawn_[later];
        const engine::Rect& box = over.box;
        if (over.isText || isName(over) || !words.Overlaps(box)) {
          continue;
        }
        // The name's place is that of its shrunk box, 4 further in on both axes than where it was
        // drawn.
        faults.push_back(fmt::format("the name {} at {:.0f},{:.0f} under {} at {:.0f},{:.0f} {:.0f}x{:.0f}",
                                     drawn_[name].file, words.x, words.y, over.file, box.x, box.y, box.width,
                                     box.height));
      }
    }
    return faults;
  }

  const std::vector<Drawn>& GetDrawn() const { return drawn_; }

  std::shared_ptr<const engine::LoadedImage> LoadImage(const std::string& file) override {
    auto image = std::make_shared<engine::LoadedImage>();
    // Holding the image keeps its address from being reused, so a key can't come to mean another
    // file.
    files_[image.get()] = {image, file};
    return image;
  }
  bool OnlyLooks() const override { return true; }
  void DrawImage(const engine::LoadedImage& image, const engine::ImageRegion&, const engine::Quad& quad,
                 const engine::Paint& paint) override {
    if (paint.color.a == 0) return;
    // Inverted infinities let the first corner set all four sides. A turned picture gets the
    // upright box around it, which is larger than the picture.
    double left = std::numeric_limits<double>::infinity(), bottom = left, right = -left, top = -left;
    for (const auto& corner : quad.corners) {
      left = std::min<double>(left, corner.x), right = std::max<double>(right, corner.x);
      bottom = std::min<double>(bottom, corner.y), top = std::max<double>(top, corner.y);
    }
    const auto file = files_.find(&image);
    drawn_.push_back(
        {false, file == files_.end() ? "" : file->second.second, {left, bottom, right - left, top - bottom}});
  }
  void DrawSolid(const engine::Quad&, engine::Color) override {}
  void DrawText(std::span<const engine::PlacedGlyph> glyphs, const engine::Transform& transform,
                const engine::TextPaint& paint) override {
    // Without a glyph the box would stay infinite.
    if (glyphs.empty()) return;
    const double size = paint.font.size;
    double left = std::numeric_limits<double>::infinity(), bottom = left, right = -left, top = -left;
    for (const engine::PlacedGlyph& glyph : glyphs) {
      left = std::min<double>(left, glyph.x), right = std::max<double>(right, glyph.x + size);
      // Each glyph counts as a square of the font size, whatever its real shape: at size 20 and y
      // 100 it spans 96 to 116.
      bottom = std::min<double>(bottom, glyph.y - 0.2 * size), top = std::max<double>(top, glyph.y + 0.8 * size);
    }
    drawn_.push_back({true, "text", transform.Bounds({left, bottom, right - left, top - bottom})});
  }
  // Clips and stencils are ignored, so a box keeps its full extent even where the screen would cut
  // it.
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

  std::map<const engine::LoadedImage*, std::pair<std::shared_ptr<const engine::LoadedImage>, std::string>> files_;
  std::vector<Drawn> drawn_;
};

}  // namespace tormelix
