// The dispatch of touches, keys and typed text.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/node.h"

namespace tormelix::engine {

class TextField;
class Widget;

// Letters have the codes of their capitals, and other printable keys their ASCII codes.
inline constexpr int kKeyEscape = 256;
inline constexpr int kKeyEnter = 257;
inline constexpr int kKeyBackspace = 259;
inline constexpr int kKeyDown = 264;
inline constexpr int kKeyUp = 265;
inline constexpr int kKeyControl = 341;

struct KeyEvent {
  int code = 0;
  bool pressed = true;
};

// Takes the pointer and the keyboard from the backend or the driver, and hands them to the scene that is showing.
// Positions are in world space. It works while the director is paused, too.
class Input {
 public:
  explicit Input(Director& director) : director_(director) {}

  void TouchBegan(Vec2 position);
  // These do nothing while no touch is down.
  void TouchMoved(Vec2 position);
  void TouchEnded(Vec2 position);
  void TouchCancelled();
  // Scrolls the view under the pointer; positive notches go toward the start of its content.
  void Wheel(Vec2 position, double notches);

  void Key(KeyEvent event);
  // UTF-8 for the field that has the keyboard: finished text, and what the input method is still composing.
  void Type(std::string_view text);
  void Compose(std::string_view text);

  int AddKeyListener(std::function<void(KeyEvent)> listener);
  void RemoveKeyListener(int id) { keyListeners_.erase(id); }

  // The field that has the keyboard, or null.
  TextField* GetFocus() const { return focus_.lock().get(); }

  // The nodes that a touch at this point would be offered to, from the top down to the first that swallows touches.
  // No listener is called but for its `covers`.
  std::vector<Node*> NodesAt(Vec2 position) const;
  // The widget that such a touch would press, or null.
  Widget* WidgetAt(Vec2 position) const;

 private:
  friend class TextField;

  // A listener of a node or, without one, the node itself as a widget.
  struct Hearer {
    NodePtr node;
    std::shared_ptr<TouchListener> listener;

    bool Covers(Vec2 position) const;
    bool Swallows() const { return !listener || listener->swallows; }
    bool Claims(Touch& touch) const;
    void Hear(Touch& touch) const;
    Widget& AsWidget() const;
  };

  static void collectHearers(Node& node, bool hidden, std::vector<Hearer>& hearers);
  std::vector<Hearer> hearers() const;
  std::vector<Hearer> hearersAt(Vec2 position) const;
  void deliver(TouchPhase phase, Vec2 position);

  Director& director_;
  std::vector<Hearer> claimants_;
  Vec2 start_;
  Vec2 last_;
  std::weak_ptr<TextField> focus_;
  std::map<int, std::function<void(KeyEvent)>> keyListeners_;
  int lastKeyListenerId_ = 0;
};

}  // namespace tormelix::engine
