// Widgets that scroll.
#pragma once

#include <functional>
#include <optional>

#include "engine/widgets/panel.h"

namespace tormelix::engine {

enum class ScrollDirection { Vertical, Horizontal, Both };

enum class ScrollEvent {
  // The content moved, for whatever reason.
  Scrolling,
  // The content came up against one of its ends.
  ReachedEnd,
  // The content is at rest after a drag, the wheel or ScrollToPercent.
  Stopped,
};

// A window onto a larger content panel, anchored at its bottom left. AddChild, GetChildren, Find and their kin work on
// the content's children, whose GetParent is the content.
class ScrollView : public Widget {
 public:
  using ScrollHandler = std::function<void(ScrollView&, ScrollEvent)>;

  explicit ScrollView(Director& director, ScrollDirection direction = ScrollDirection::Vertical);
  ScrollView(const ScrollView& other);

  ScrollDirection GetDirection() const { return settings_.direction; }
  void SetDirection(ScrollDirection direction) { settings_.direction = direction; }
  void SetBounce(bool bounce) { settings_.bounce = bounce; }
  void SetInertia(bool inertia) { settings_.inertia = inertia; }
  // Whether the player can scroll it.
  void SetScrollable(bool scrollable) { settings_.scrollable = scrollable; }
  void SetScrollHandler(ScrollHandler handler) { scrollHandler_ = std::move(handler); }

  // Give it an arrangement to have the children lined up.
  Panel& GetContent() const { return *content_; }
  Size GetContentSize() const { return content_->GetSize(); }
  // The size last asked for, which the content exceeds where the view is larger.
  Size GetLaidOutContentSize() const { return wantedContentSize_; }
  // The content is never smaller than the view. The distance scrolled from its top left is kept where possible.
  void SetContentSize(Size size);
  // Makes the content as long as its children together along the direction, and as wide as the view across it.
  void FitContent();

  // Of the content's bottom left corner in the view: with the top showing, y is view height less content height.
  Vec2 GetContentPosition() const { return content_->GetPosition(); }
  // Is not held to the ends.
  void SetContentPosition(Vec2 position);

  // 0 shows the top or left end, 100 the other.
  double GetPercent() const;
  void JumpToPercent(double percent);
  // Slows down toward the end.
  void ScrollToPercent(double percent, double seconds);

 protected:
  NodePtr CloneSelf() const override { return std::make_shared<ScrollView>(*this); }
  void Update(double seconds) override;
  void OnResized() override;
  void OnDropCallbacks() override;

  virtual void OnContentChanged() {}

 private:
  friend class Input;
  friend class Widget;
  class Content;

  struct Settings {
    ScrollDirection direction;
    bool bounce = false;
    bool inertia = true;
    bool scrollable = true;
  };
  struct Glide {
    Vec2 from;
    Vec2 to;
    double seconds;
    double elapsed = 0;
  };
  enum class Motion { Resting, Held, Coasting };

  void adopt(std::shared_ptr<Panel> content);
  Vec2 alongDirection(Vec2 offset) const;
  // How far the content can travel on each axis.
  Vec2 range() const;
  Vec2 clamped(Vec2 position) const;
  Vec2 positionAt(double percent) const;

  // The player's part. `hold` and `wheel` answer whether the view responds at all.
  bool hold();
  bool wantsDrag(Vec2 offset) const;
  void drag(Vec2 from, Vec2 to);
  void letGo();
  bool wheel(double notches);

  void glideTo(Vec2 position, double seconds);
  void glide(double seconds);
  void coast(double seconds);
  void halt();
  void stopAt(Vec2 position);
  void moveTo(Vec2 position);
  void announce(ScrollEvent event);

  Settings settings_;
  Panel* content_ = nullptr;
  Size viewSize_;
  Size wantedContentSize_;
  Motion motion_ = Motion::Resting;
  // Whether the touch that holds the content has dragged it, or caught it moving.
  bool moved_ = false;
  Vec2 velocity_;
  Vec2 draggedThisStep_;
  std::optional<Glide> glide_;
  ScrollHandler scrollHandler_;
};

// A scroll view that lines its children up along its direction, and keeps its content as long as they are.
class ListView : public ScrollView {
 public:
  explicit ListView(Director& director, ScrollDirection direction = ScrollDirection::Vertical);

 protected:
  NodePtr CloneSelf() const override { return std::make_shared<ListView>(*this); }
  void OnContentChanged() override { FitContent(); }
};

}  // namespace tormelix::engine
