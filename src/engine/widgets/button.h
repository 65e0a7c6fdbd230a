// Buttons and check boxes.
#pragma once

#include <functional>
#include <string>

#include "engine/text_block.h"
#include "engine/widgets/widget.h"

namespace tormelix::engine {

// A face with a title, anchored at its centre. While pressed it sinks a little, with its children, and shows its
// pressed picture or, having none, darkens. The title is centred, and shrinks to fit.
class Button : public Widget {
 public:
  explicit Button(Director& director, std::string_view image = {});

  void SetPressedImage(std::string_view image);

  std::string GetText() const override { return title_; }
  void SetText(std::string text) override;
  void SetTextStyle(const TextStyle& style);
  void SetTextColor(Color color) { titleColor_ = color; }
  Rect GetInkBounds() const override;

 protected:
  NodePtr CloneSelf() const override { return std::make_shared<Button>(*this); }
  void Draw(Renderer& renderer, const DrawContext& context) const override;
  void DrawWithChildren(Renderer& renderer, const DrawContext& context) const override;
  void OnResized() override { typeset(); }
  const Frame* GetStateFrame() const override;

  virtual Color GetTitleColor() const { return titleColor_; }

 private:
  void typeset();
  // From the title's box to the button's own space.
  Transform toTitle() const;

  Frame pressedFrame_;
  std::string title_;
  TextStyle titleStyle_;
  Color titleColor_;
  TextBlock titleBlock_;
};

// A button that each tap selects or clears, before the touch handler hears of the release. It also serves as a tab.
class CheckBox : public Button {
 public:
  using ChangeHandler = std::function<void(bool selected)>;

  explicit CheckBox(Director& director, std::string_view image = {}) : Button(director, image) {}

  bool IsSelected() const { return selected_; }
  // Does not call the change handler; only taps do.
  void SetSelected(bool selected) { selected_ = selected; }
  void SetChangeHandler(ChangeHandler handler) { changeHandler_ = std::move(handler); }

  // While it is selected: a face in place of the usual one, a mark over its centre, another colour for the title.
  void SetSelectedImage(std::string_view image);
  void SetMarkImage(std::string_view image);
  void SetSelectedTextColor(Color color) { selectedTitleColor_ = color; }

 protected:
  NodePtr CloneSelf() const override { return std::make_shared<CheckBox>(*this); }
  void Draw(Renderer& renderer, const DrawContext& context) const override;
  void OnTouch(const Touch& touch) override;
  void OnDropCallbacks() override;
  const Frame* GetStateFrame() const override;
  Color GetTitleColor() const override;

 private:
  bool selected_ = false;
  Frame selectedFrame_;
  Frame mark_;
  Color selectedTitleColor_ = kClear;
  Uncloned<ChangeHandler> changeHandler_;
};

}  // namespace tormelix::engine
