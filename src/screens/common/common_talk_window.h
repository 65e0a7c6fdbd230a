// One line of a conversation beside its speaker's portrait. It stays open until its owner closes it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "content/tables/talk_side.h"
#include "ui/window/window_base.h"

namespace tormelix::COMMON_TALK_WINDOW {

class clsCommonTalkWindow;

// Shows the speaker's portrait and line on its side of a window of the talk layout, and empties the other side; with
// no side, both. The guide's dialogue draws with it as well.
void DrawLine(UI_BASE::clsUIBase& window, std::optional<TalkSide> side, const std::string& iconPath,
              const std::string& text);

struct Line {
  std::string DialogueContent;
  std::string IconPath;
  std::optional<TalkSide> IconPos = TalkSide::Left;  // None shows no line.
  // For a tap anywhere.
  std::function<void(clsCommonTalkWindow&)> TouchEndFunc = {};
};

class clsCommonTalkWindow : public WINDOW_BASE::clsWindowBase {
 public:
  explicit clsCommonTalkWindow(Line line);

  void Reset(Line line);

 private:
  void Init() override;
  void OnRelease() override;

  void draw();

  Line line_;
};

std::shared_ptr<clsCommonTalkWindow> Create(Line line);
std::shared_ptr<clsCommonTalkWindow> Open(Line line);

}  // namespace tormelix::COMMON_TALK_WINDOW
