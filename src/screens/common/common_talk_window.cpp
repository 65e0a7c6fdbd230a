#include "screens/common/common_talk_window.h"

namespace tormelix::COMMON_TALK_WINDOW {

clsNewbieTalkWindow::clsNewbieTalkWindow(Line line)
    : clsWindowBase({.jsonPath = "publish/ui_newbie_talk.json", .IsBucketBottom = false, .MaskColor = engine::kClear}),
      line_(std::move(line)) {}

void clsNewbieTalkWindow::Init() {
  clsWindowBase::Init();
  SetBtnClickedCB("img", [this] {
    // A copy, since it usually replaces the line.
    if (const auto onTap = line_.TouchEndFunc) onTap(*this);
  });
  Child("talk_panel.info_bg.model_right").SetScale(-1, 1);
  draw();
}

void clsNewbieTalkWindow::OnRelease() {
  line_ = {};
  clsWindowBase::OnRelease();
}

void clsNewbieTalkWindow::Reset(Line line) {
  line_ = std::move(line);
  draw();
}

void clsNewbieTalkWindow::draw() {
  drawSide("left", line_.IconPos == "L");
  drawSide("right", line_.IconPos == "R");
}

void clsNewbieTalkWindow::drawSide(std::string_view side, bool speaking) {
  const std::string portrait = fmt::format("talk_panel.info_bg.model_{}", side);
  const std::string textLayer = fmt::format("talk_panel.info_bg.text_{}", side);
  SetVisible(portrait, speaking);
  SetVisible(textLayer, speaking);
  if (!speaking) return;
  SetImage(portrait, line_.IconPath);
  SetLabelText(textLayer + ".text", line_.DialogueContent);
}

std::shared_ptr<clsNewbieTalkWindow> Create(Line line) {
  return WINDOW_BASE::Create<clsNewbieTalkWindow>(std::move(line));
}

std::shared_ptr<clsNewbieTalkWindow> Open(Line line) { return WINDOW_BASE::Open<clsNewbieTalkWindow>(std::move(line)); }

}  // namespace tormelix::COMMON_TALK_WINDOW
