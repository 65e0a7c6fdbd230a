// Makes a text input of a layout's field: a blinking cursor, scrolling inside the area around the field, a long press
// that clears it, and an optional "..." in place of what does not fit. The theme's `input` is such an area and field.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/timer.h"
#include "engine/widgets/text_field.h"
#include "ui/ui_base.h"

namespace tormelix::EDITOR_WITH_CURSOR {

// Bound to the field. Its maker releases it; it also goes when the field is thrown away.
class clsEditorWithCursor : public PROTO::clsProto {
 public:
  using FieldCb = engine::TextField::EventHandler;

  clsEditorWithCursor(engine::Widget& clipArea, engine::TextField& field, bool cutTailEnabled);

  // Wires the input; call it once. `func` hears each event of the field after the editor has.
  void AddEventListenerTextField(FieldCb func = {});
  // Also ends the editing.
  void SetText(std::string text);
  // The whole text, whatever the field shows.
  std::string GetText() const;
  engine::TextField& GetTextField() const { return field_; }

 private:
  void Init() override;
  void OnRelease() override;

  void onFieldEvent(engine::TextFieldEvent::Kind kind);
  void beginEditing();
  void endEditing();
  void followCursor();
  void showIdleText();
  void wirePresses();

  engine::Widget& clipArea_;
  engine::TextField& field_;
  bool passwordEnabled_;
  bool cutTailEnabled_;
  std::optional<std::string> recordString_;
  engine::Vec2 startPosition_;
  engine::NodePtr cursor_;
  TIMER::TimerKey clearTimer_;
};

std::shared_ptr<clsEditorWithCursor> CreateController(const UI_BASE::clsUIBase& parent,
                                                      std::string_view touchClipAreaPath,
                                                      std::string_view inputFieldPath, bool cutTailEnabled = false);

}  // namespace tormelix::EDITOR_WITH_CURSOR
