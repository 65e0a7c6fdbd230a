/*
 * Shows one line of talk, and redraws in place when Reset brings another. The current line is kept
 * in line_, which supplies the side, portrait and text to draw as well as the callback for a tap.
 * The callback receives the window, so it can go on to the next line or close the window. DrawLine
 * keeps no state and works on the window it is given.
 */
#include "screens/common/common_talk_window.h"

namespace tormelix::COMMON_TALK_WINDOW {

clsCommonTalkWindow::clsCommonTalkWindow(Line line)
    : clsWindowBase({.jsonPath = "publish/ui_newbie_talk.json", .IsBucketBottom = false, .MaskColor = engine::kClear}),
      line_(std::move(line)) {}

void clsCommonTalkWindow::Init() {
  clsWindowBase::Init();
  SetBtnClickedCB("img", [this] {
    // A copy, since it usually replaces the line.
    if (const auto onTap = line_.TouchEndFunc) onTap(*this);
  });
  draw();
}

void clsCommonTalkWindow::OnRelease() {
  // Lets go of the line's callback, and of whatever it captured, when the window is released.
  line_ = {};
  clsWindowBase::OnRelease();
}

void clsCommonTalkWindow::Reset(Line line) {
  line_ = std::move(line);
  draw();
}

void clsCommonTalkWindow::draw() { DrawLine(*this, line_.IconPos, line_.IconPath, line_.DialogueContent); }

void DrawLine(UI_BASE::clsUIBase& window, std::optional<TalkSide> side, const std::string& iconPath,
              const std::string& text) {
  for (const TalkSide each : {TalkSide::Left, TalkSide::Right}) {
    const std::string_view name = each == TalkSide::Left ? "left" : "right";
    const std::string portrait = fmt::format("talk_panel.info_bg.model_{}", name);
    const std::string textLayer = fmt::format("talk_panel.info_bg.text_{}", name);
    // An empty side equals neither value, so both sides are hidden and no image or text is set.
    const bool speaking = side == each;
    window.SetVisible(portrait, speaking);
    window.SetVisible(textLayer, speaking);
    window.SetVisible(textLayer + ".text", speaking);
    if (!speaking) continue;
    window.SetImage(portrait, iconPath);
    // The portraits face right; the right-hand speaker turns to face the left.
    if (each == TalkSide::Right) window.Child<engine::Node>(portrait).SetScale(-1, 1);
    window.SetLabelText(textLayer + ".text", text);
  }
}

std::shared_ptr<clsCommonTalkWindow> Create(Line line) {
  return WINDOW_BASE::Create<clsCommonTalkWindow>(std::move(line));
}

std::shared_ptr<clsCommonTalkWindow> Open(Line line) { return WINDOW_BASE::Open<clsCommonTalkWindow>(std::move(line)); }

}  // namespace tormelix::COMMON_TALK_WINDOW
