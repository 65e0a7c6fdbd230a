/*
 * Edits a text at its end, from typed characters, key presses and an input method's unfinished
 * composition. The Label keeps the entered text and the field keeps the composition; GetShownText
 * joins them, or gives the placeholder, whenever the text is typeset. So a change to anything
 * shown must be followed by Typeset. The keyboard belongs to the field that Input has in focus,
 * and a handler hears of a change of focus only once it is done.
 */
#include "engine/widgets/text_field.h"

#include "base/utf8.h"
#include "engine/director.h"

namespace tormelix::engine {
namespace {

using Kind = TextFieldEvent::Kind;

constexpr Color kPlaceholderTint{255, 255, 255, 100};
constexpr double kCaretWidth = 2;

}  // namespace

TextField::TextField(Director& director) : Label(director) {
  SetTouchable(true);
  SetStyle({.wrap = false});
}

void TextField::SetPlaceholder(std::string text) {
  placeholder_ = std::move(text);
  Typeset();
}

void TextField::SetPassword(bool password) {
  password_ = password;
  Typeset();
}

bool TextField::HasKeyboard() const { return GetDirector().GetInput().GetFocus() == this; }

void TextField::AttachKeyboard() {
  if (HasKeyboard()) return;
  Input& input = GetDirector().GetInput();
  // The other field must go while it still has the focus, or its DetachKeyboard would return at
  // once, without clearing its composition or announcing Detached.
  if (const auto other = input.focus_.lock()) other->DetachKeyboard();
  input.focus_ = Share(*this);
  GetDirector().GetPlatform().textInput.Start(GetWorldBounds());
  Typeset();
  announce({Kind::Attached});
}

void TextField::DetachKeyboard() {
  if (!HasKeyboard()) return;
  // The focus goes before `compose` typesets, so that an empty field shows its placeholder again.
  GetDirector().GetInput().focus_.reset();
  GetDirector().GetPlatform().textInput.Stop();
  compose({});
  announce({Kind::Detached});
}

void TextField::insert(std::string_view typed) {
  compose({});
  std::u32string characters = DecodeUtf8(GetText());
  const size_t before = characters.size();
  for (const char32_t character : DecodeUtf8(typed)) {
    // With a limit of 5, typing "xyz" after "abcd" adds only the x. Control characters are
    // dropped, and a text that SetText made too long is not cut.
    const bool full = maxLength_ > 0 && std::ssize(characters) >= maxLength_;
    if (!full && character >= U' ') characters += character;
  }
  if (characters.size() == before) return;
  SetText(EncodeUtf8(characters));
  announce({Kind::Inserted});
}

void TextField::compose(std::string_view text) {
  composition_ = text;
  Typeset();
}

void TextField::pressKey(int code) {
  // While it composes, the keys are the input method's.
  if (!composition_.empty()) return;
  if (code == kKeyBackspace && !GetText().empty()) {
    std::u32string characters = DecodeUtf8(GetText());
    // Removes a whole code point, however many bytes it takes in UTF-8.
    characters.pop_back();
    SetText(EncodeUtf8(characters));
    announce({Kind::Deleted});
  }
  // Enter announces Detached before Submitted; Up and Down submit but keep the keyboard.
  if (code == kKeyEnter || code == kKeyEscape) DetachKeyboard();
  if (code == kKeyEnter || code == kKeyUp || code == kKeyDown) announce({Kind::Submitted, code});
}

void TextField::announce(TextFieldEvent event) {
  if (const EventHandler handler = eventHandler_.Get()) handler(*this, event);
}

bool TextField::showsPlaceholder() const { return GetText().empty() && !HasKeyboard(); }

std::string TextField::GetShownText() const {
  if (showsPlaceholder()) return placeholder_;
  const std::string text = GetText() + composition_;
  // One star for each code point, not each byte, with the composition included.
  return password_ ? std::string(DecodeUtf8(text).size(), '*') : text;
}

Color TextField::GetInk(Color color) const {
  return Label::GetInk(showsPlaceholder() ? color * kPlaceholderTint : color);
}

void TextField::Draw(Renderer& renderer, const DrawContext& context) const {
  Label::Draw(renderer, context);
  if (!caretShown_ || !HasKeyboard()) return;
  const Vec2 center = GetBlock().GetEnd() + Vec2{kCaretWidth, GetTextSize().height / 2};
  renderer.DrawSolid(Quad::Of(Rect::Around(center, {kCaretWidth, GetFontSize()}), context.transform), context.color);
}

void TextField::OnTouch(const Touch& touch) {
  // Ended arrives only if the touch lifts over the field and no scroll view has taken it, so
  // scrolling from here does not open the keyboard.
  if (touch.phase == TouchPhase::Ended) AttachKeyboard();
}

void TextField::OnNotice(Notice notice) {
  Label::OnNotice(notice);
  if (notice == Notice::Exit) DetachKeyboard();
}

void TextField::OnDropCallbacks() {
  Label::OnDropCallbacks();
  eventHandler_ = nullptr;
}

}  // namespace tormelix::engine
