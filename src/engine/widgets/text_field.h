// The widget into which the player types.
#pragma once

#include <functional>
#include <string>

#include "engine/widgets/label.h"

namespace tormelix::engine {

struct TextFieldEvent {
  enum class Kind { Attached, Detached, Inserted, Deleted, Submitted };
  Kind kind;
  // For Submitted, the key that ended the entry: Enter, Up or Down.
  int key = 0;
};

// One line that the player edits at its end. A tap attaches the keyboard; Enter, Escape, a touch elsewhere or leaving
// the stage detaches it.
class TextField : public Label {
 public:
  using EventHandler = std::function<void(TextField&, TextFieldEvent)>;

  explicit TextField(Director& director);

  // Shown, faintly, while the field is empty and does not have the keyboard.
  void SetPlaceholder(std::string text);
  bool IsPassword() const { return password_; }
  void SetPassword(bool password);
  // In characters; 0 for no limit. It limits typing, not SetText.
  void SetMaxLength(int characters) { maxLength_ = characters; }
  // For owners that draw a cursor of their own.
  void SetCaretShown(bool shown) { caretShown_ = shown; }
  void SetEventHandler(EventHandler handler) { eventHandler_ = std::move(handler); }

  bool HasKeyboard() const;
  void AttachKeyboard();
  void DetachKeyboard();

 protected:
  NodePtr CloneSelf() const override { return std::make_shared<TextField>(*this); }
  void Draw(Renderer& renderer, const DrawContext& context) const override;
  void OnTouch(const Touch& touch) override;
  void OnNotice(Notice notice) override;
  void OnDropCallbacks() override;
  std::string GetShownText() const override;
  Color GetInk(Color color) const override;

 private:
  friend class Input;

  void insert(std::string_view typed);
  void compose(std::string_view text);
  void pressKey(int code);
  bool showsPlaceholder() const;
  void announce(TextFieldEvent event);

  std::string placeholder_;
  Uncloned<std::string> composition_;
  bool password_ = false;
  bool caretShown_ = true;
  int maxLength_ = 0;
  Uncloned<EventHandler> eventHandler_;
};

}  // namespace tormelix::engine
