/*
 * Drives a layout's text field from touches on the area around it. A press that ends attaches the
 * keyboard, and the field's events then run the rest: Attached starts the editing, Inserted and
 * Deleted record the text and scroll, and Detached ends it. A non-null cursor_ marks that editing
 * is under way. recordString_ keeps the whole text, because between edits the field may hold only
 * a cut or masked form of it.
 */
#include "ui/widget/editor_with_cursor.h"

#include <algorithm>
#include <utility>

#include "base/utf8.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/sprite.h"

namespace tormelix::EDITOR_WITH_CURSOR {
namespace {

using Kind = engine::TextFieldEvent::Kind;

constexpr std::string_view kCursorImage = "publish/ui/login/cursor.png";
constexpr double kBlinkSeconds = 0.5;
constexpr double kRightMargin = 13;
constexpr double kClearSeconds = 2;

// At most `bytes` of the text; a character that the cut falls into is dropped whole.
std::string headOf(const std::string& text, size_t bytes) {
  while (bytes > 0 && IsUtf8Continuation(text[bytes])) --bytes;
  // The caller passes a cut shorter than the text, so text[bytes] is in range. With "aé", three
  // bytes long, a cut at 2 falls on the second byte of "é" and moves back to 1, which gives "a".
  return text.substr(0, bytes);
}

void setShrinking(engine::Label& label, bool shrink) {
  engine::TextStyle style = label.GetStyle();
  style.shrink = shrink;
  label.SetStyle(style);
}

}  // namespace

// The password flag is remembered here because showIdleText switches the field's own flag, which
// afterwards no longer tells what the layout asked for.
clsEditorWithCursor::clsEditorWithCursor(engine::Widget& clipArea, engine::TextField& field, bool cutTailEnabled)
    : clipArea_(clipArea),
      field_(field),
      passwordEnabled_(field.IsPassword()),
      cutTailEnabled_(cutTailEnabled),
      startPosition_(field.GetPosition()) {}

// The field itself gives up the keyboard when it leaves the stage.
void clsEditorWithCursor::Init() {
  clsProto::Init();
  SetCProto(engine::Share(field_));
  EnableNodeEvent(true);
  SetAutoRelease(true);
  clipArea_.SetClipping(true);
}

// The tree may go on to another screen, which must find the field as the layout has it.
void clsEditorWithCursor::OnRelease() {
  // With the handler gone first, detaching the keyboard no longer reports back to this object, so
  // an editing under way is ended by hand below.
  field_.SetEventHandler({});
  field_.DetachKeyboard();
  if (cursor_) endEditing();
  if (passwordEnabled_) field_.SetPassword(true);
  clsProto::OnRelease();
}

void clsEditorWithCursor::AddEventListenerTextField(FieldCb func) {
  // Read again, so that a move of the field since construction counts. Scrolling starts from this
  // position and returns to it.
  startPosition_ = field_.GetPosition();
  field_.SetCaretShown(false);
  // The handler holds a bare `this`, which is why OnRelease clears it.
  field_.SetEventHandler([this, func = std::move(func)](engine::TextField& field, engine::TextFieldEvent event) {
    onFieldEvent(event.kind);
    if (func) func(field, event);
  });
  wirePresses();
}

// Touches go to the area instead of the field, so a press beside a short text counts too. A press
// starts the timer for SetText. Lifting the finger within two seconds removes the timer and opens
// the keyboard, while a cancelled touch only removes the timer.
void clsEditorWithCursor::wirePresses() {
  const auto on = [this](engine::TouchPhase phase, auto action) {
    UI_BASE::SetTouchCb(clipArea_, phase, IfAlive(this, [action](const engine::Touch&) { action(); }));
  };
  const auto disarm = [this] { TIMER::ObjRemoveTimer(this, clearTimer_); };
  field_.SetTouchable(false);
  clipArea_.SetTouchable(true);
  on(engine::TouchPhase::Began,
     [this] { clearTimer_ = TIMER::ObjCallOnce(this, kClearSeconds, [this] { SetText(""); }); });
  on(engine::TouchPhase::Cancelled, disarm);
  on(engine::TouchPhase::Ended, [this, disarm] {
    disarm();
    field_.AttachKeyboard();
  });
}

void clsEditorWithCursor::onFieldEvent(Kind kind) {
  switch (kind) {
    case Kind::Attached: return beginEditing();
    case Kind::Detached: return endEditing();
    case Kind::Inserted:
    case Kind::Deleted: recordString_ = field_.GetText(); return followCursor();
    case Kind::Submitted: return;
  }
}

// Undoes what showIdleText did to the field, namely the mask, the shrinking and the cut, before
// the cursor is placed by the text's width.
void clsEditorWithCursor::beginEditing() {
  using namespace engine::act;
  field_.SetPassword(passwordEnabled_);
  setShrinking(field_, false);
  if (recordString_ != "") field_.SetText(recordString_.value_or(""));
  cursor_ = GetDirector().Make<engine::Sprite>(kCursorImage);
  cursor_->Run(Forever(Sequence({FadeIn(kBlinkSeconds), FadeOut(kBlinkSeconds)})));
  field_.AddChild(cursor_);
  followCursor();
}

// Does nothing when no editing is under way, so OnRelease and the Detached event may both lead
// here. The field is read before showIdleText, which may replace its content with a cut form.
void clsEditorWithCursor::endEditing() {
  if (!cursor_) return;
  std::exchange(cursor_, nullptr)->RemoveFromParent();
  field_.SetPosition(startPosition_);
  recordString_ = field_.GetText();
  showIdleText();
}

void clsEditorWithCursor::followCursor() {
  if (!cursor_) return;
  const double textWidth = field_.GetTextSize().width;
  cursor_->SetPosition(textWidth, field_.GetSize().height / 2);
  // Back to the start before measuring, or the last scroll would count in the overhang. With an
  // area 200 wide, a field starting at 10 and text 230 wide, the overhang is 40 and the field
  // moves left by 53. The text then ends at 187, which leaves the margin of 13. The cursor moves
  // along as the field's child.
  field_.SetPosition(startPosition_);
  const double overhang = field_.GetBounds().x + textWidth - clipArea_.GetSize().width;
  if (overhang > 0) field_.SetPosition(startPosition_ - engine::Vec2{overhang + kRightMargin, 0});
}

// Needs recordString_ to be set, as both callers see to. An area 200 wide with font size 21 fits
// 200 / 20 = 10 wide characters, a budget of 20, of which 2 go to the dots. That leaves 18 bytes,
// or six characters of three bytes.
void clsEditorWithCursor::showIdleText() {
  const std::string& text = *recordString_;
  const int budget = static_cast<int>(clipArea_.GetSize().width / (field_.GetFontSize() - 1)) * 2;
  // In a very narrow area the budget is 0, and the -2 would turn into a huge size_t without the
  // lower bound.
  const size_t shownBytes = std::max(budget - 2, 0);
  const bool cut = cutTailEnabled_ && text.size() > shownBytes;
  // The budget counts every letter as half a wide character, and some are wider.
  setShrinking(field_, cutTailEnabled_);
  // A cut password is masked here, since the field would mask the dots as well.
  field_.SetPassword(passwordEnabled_ && !cut);
  field_.SetText(!cut ? text : (passwordEnabled_ ? std::string(shownBytes, '*') : headOf(text, shownBytes)) + "...");
}

void clsEditorWithCursor::SetText(std::string text) {
  // Ending the editing records what the field holds, so that must be the whole text and never its cut form.
  field_.SetPassword(passwordEnabled_);
  field_.SetText(text);
  recordString_ = std::move(text);
  // The Detached event then runs endEditing, which removes the cursor and shows the idle text.
  if (cursor_) return field_.DetachKeyboard();
  showIdleText();
}

// The record comes first, since the field may show dots or asterisks. The field is asked only
// while there is nothing recorded and its node still exists.
std::string clsEditorWithCursor::GetText() const {
  if (recordString_ && !recordString_->empty()) return *recordString_;
  return IsValid() ? field_.GetText() : "";
}

std::shared_ptr<clsEditorWithCursor> CreateController(const UI_BASE::clsUIBase& parent,
                                                      std::string_view touchClipAreaPath,
                                                      std::string_view inputFieldPath, bool cutTailEnabled) {
  return New<clsEditorWithCursor>(parent.Child(touchClipAreaPath), parent.Child<engine::TextField>(inputFieldPath),
                                  cutTailEnabled);
}

}  // namespace tormelix::EDITOR_WITH_CURSOR
