// Widgets that show a percentage.
#pragma once

#include <functional>

#include "engine/widgets/widget.h"

namespace tormelix::engine {

// A bar over a track (the widget's own picture, if any), anchored at its centre. It fills from the left. A sliced bar
// is shortened, any other is cut off.
class ProgressBar : public Widget {
 public:
  explicit ProgressBar(Director& director);

  void SetBarImage(std::string_view image);
  void SetBarSlice(const Insets& slice) { bar_.slice = slice; }
  void SetBarTint(Color tint) { bar_.tint = tint; }

  double GetPercent() const { return percent_; }
  // Is held to 0..100.
  void SetPercent(double percent);

 protected:
  NodePtr CloneSelf() const override { return std::make_shared<ProgressBar>(*this); }
  void Draw(Renderer& renderer, const DrawContext& context) const override;

 private:
  Picture bar_;
  double percent_ = 0;
};

// A progress bar with a knob that the player drags. One that is taller than wide runs from the top down, and shows
// only its track and knob.
class Slider : public ProgressBar {
 public:
  using ChangeHandler = std::function<void(double percent)>;

  explicit Slider(Director& director);

  void SetKnobImage(std::string_view image);
  // Hears the player's changes, not SetPercent.
  void SetChangeHandler(ChangeHandler handler) { changeHandler_ = std::move(handler); }

 protected:
  NodePtr CloneSelf() const override { return std::make_shared<Slider>(*this); }
  void Draw(Renderer& renderer, const DrawContext& context) const override;
  void OnTouch(const Touch& touch) override;
  void OnDropCallbacks() override;
  Rect GetTouchBox() const override;

 private:
  bool isUpright() const { return GetSize().height > GetSize().width; }

  Frame knob_;
  Uncloned<ChangeHandler> changeHandler_;
};

}  // namespace tormelix::engine
