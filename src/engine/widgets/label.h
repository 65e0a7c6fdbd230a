// Widgets that show a text.
#pragma once

#include <string>

#include "engine/text_block.h"
#include "engine/widgets/widget.h"

namespace tormelix::engine {

// UTF-8 text in the game's typeface and the node's colour, anchored at its centre. It is measured at once, and takes
// the size of its text until SetSize gives it a box; a side of that box that is 0 goes on following the text.
class Label : public Widget {
 public:
  explicit Label(Director& director, std::string text = {}, double fontSize = 24);

  std::string GetText() const override { return text_; }
  void SetText(std::string text) override;
  void SetSize(Size box) override;
  // The room that the shown text itself takes.
  Size GetTextSize() const { return block_.GetTextSize(); }
  Rect GetInkBounds() const override { return block_.GetInkBounds(); }

  const TextStyle& GetStyle() const { return style_; }
  void SetStyle(const TextStyle& style);
  double GetFontSize() const { return style_.font.size; }
  void SetFontSize(double size);
  void SetOutline(double width, Color color = kBlack);
  void SetAlign(Align horizontal, Align vertical);

 protected:
  NodePtr CloneSelf() const override { return std::make_shared<Label>(*this); }
  void Draw(Renderer& renderer, const DrawContext& context) const override;

  virtual std::string GetShownText() const { return text_; }
  // The colour of the letters, given that of the node.
  virtual Color GetInk(Color color) const;
  void Typeset();
  const TextBlock& GetBlock() const { return block_; }

 private:
  std::string text_;
  TextStyle style_;
  Size box_;
  TextBlock block_;
};

// One line of text in a bitmap font, anchored at its centre. Characters that the font lacks are left out.
class BitmapLabel : public Widget {
 public:
  BitmapLabel(Director& director, std::string text, std::string_view fontPath);

  std::string GetText() const override { return text_; }
  void SetText(std::string text) override;

 protected:
  NodePtr CloneSelf() const override { return std::make_shared<BitmapLabel>(*this); }
  void Draw(Renderer& renderer, const DrawContext& context) const override;

 private:
  std::string text_;
  std::shared_ptr<const BitmapFont> font_;
  std::vector<const BitmapFont::Glyph*> glyphs_;
};

}  // namespace tormelix::engine
