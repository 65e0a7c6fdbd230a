// The base of all widgets, and the plain image.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/node.h"
#include "engine/texture.h"

namespace tormelix::engine {

class ScrollView;

// A node that can be pressed, with a picture that fills its box. Everything in a layout is one.
//
// Visible, touchable and dimmed are independent: a dimmed widget still takes touches. Buttons, check boxes, sliders,
// text fields and scroll views start touchable, the others do not. A widget swallows the touches that it takes.
class Widget : public Node {
 public:
  using TouchHandler = std::function<void(Widget&, const Touch&)>;

  explicit Widget(Director& director) : Node(director) {}

  bool IsTouchable() const { return touchable_; }
  void SetTouchable(bool touchable) { touchable_ = touchable; }
  // While a widget is disabled, neither it nor any widget in it takes touches. It looks the same.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // A dimmed widget shows its dimmed picture or, having none, turns grey.
  bool IsDimmed() const { return dimmed_; }
  void SetDimmed(bool dimmed) { dimmed_ = dimmed; }
  // Whether a touch is down on it just now.
  bool IsPressed() const { return gesture_.pressed; }
  // Whether it would take a touch at this world point, were nothing above it.
  bool Accepts(Vec2 world) const;
  // Takes touches only where its picture is opaque enough, as a planet or a door of any outline.
  void SetAlphaTouchEnabled(bool enabled) { alphaTouch_ = enabled; }
  bool IsAlphaTouchEnabled() const { return alphaTouch_; }

  // A widget has one handler. The phase is Ended for a release on the widget, and Cancelled for one elsewhere, or
  // at the moment when a scroll view around the widget takes the touch over.
  void SetTouchHandler(TouchHandler handler) { touchHandler_ = std::move(handler); }
  // A widget that keeps its touches never loses one to a scroll view.
  void SetKeepsTouch(bool keeps) { keepsTouch_ = keeps; }

  // The picture: a panel's background, a button's face, a bar's track. `image` is a path, the name of a picture in a
  // loaded sheet, or empty for none. A widget whose size was never set takes the size of its picture.
  void SetImage(std::string_view image);
  void SetFrame(Frame frame);
  Size GetImageSize() const { return picture_.frame.size; }
  // The file of the picture; empty for none.
  std::string_view GetImageFile() const;
  void SetDimmedImage(std::string_view image);
  const Insets& GetSlice() const { return picture_.slice; }
  void SetSlice(const Insets& slice) { picture_.slice = slice; }
  // Colours or fades the picture alone, not the children.
  void SetImageTint(Color tint) { picture_.tint = tint; }
  Color GetImageTint() const { return picture_.tint; }
  // A plain colour behind the picture.
  void SetFill(Color fill) { fill_ = fill; }

  void SetSize(Size size) override;

  // What labels, fields and buttons show. Other widgets have an empty text, and throw when given one.
  virtual std::string GetText() const { return {}; }
  virtual void SetText(std::string text);
  // Where the letters of that text lie, in the widget's own space; empty for a widget that shows none.
  virtual Rect GetInkBounds() const { return {}; }

 protected:
  NodePtr CloneSelf() const override { return std::make_shared<Widget>(*this); }
  void Draw(Renderer& renderer, const DrawContext& context) const override;
  void OnNotice(Notice notice) override;
  void OnDropCallbacks() override { touchHandler_ = nullptr; }

  // The widget's own reaction to a touch; it comes before the handler's.
  virtual void OnTouch(const Touch&) {}
  virtual void OnResized() {}
  // A picture to show in place of the usual one, if any.
  virtual const Frame* GetStateFrame() const { return nullptr; }

  Frame LoadFrame(std::string_view image) const;
  // Takes the size, unless one was set.
  void SuggestSize(Size size);
  // The paint for the widget's own pictures: grey when it is dimmed.
  Paint WidgetPaint(const DrawContext& context) const;

 private:
  friend class Input;

  struct Gesture {
    // Whether the widget still reports the touch, which it does until a scroll view around it takes over.
    bool active = false;
    bool pressed = false;
    // Whether the touch has gone far enough to show if it scrolls.
    bool decided = false;
    // The scroll views that watch the touch, innermost first, and the one that has taken it over.
    std::vector<std::weak_ptr<ScrollView>> watchers;
    std::weak_ptr<ScrollView> scroller;
  };

  void resize(Size size);
  bool isOpaqueAt(Vec2 world) const;
  void handleTouch(const Touch& touch);
  void beginGesture(const Touch& touch);
  void continueGesture(const Touch& touch);
  void offerToScrollViews(const Touch& touch);
  void endGesture();
  void report(Touch touch, TouchPhase phase);

  Picture picture_;
  Frame dimmedFrame_;
  Color fill_ = kClear;
  bool touchable_ = false;
  bool enabled_ = true;
  bool dimmed_ = false;
  bool keepsTouch_ = false;
  bool sizeFixed_ = false;
  bool alphaTouch_ = false;
  Uncloned<Gesture> gesture_;
  Uncloned<TouchHandler> touchHandler_;
};

// A picture anchored at its centre. With SetSlice and SetSize it is a nine-slice.
class Image : public Widget {
 public:
  explicit Image(Director& director, std::string_view image = {});

 protected:
  NodePtr CloneSelf() const override { return std::make_shared<Image>(*this); }
};

}  // namespace tormelix::engine
