// One line of a conversation beside its speaker's portrait. It stays open until its owner closes it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ui/window/window_base.h"

namespace tormelix::COMMON_TALK_WINDOW {

class clsNewbieTalkWindow;

// The side of the talk layout where the speaker stands.
enum class TalkSide { Left, Right };

// A talk line's side as its field gives it: "L" or "R"; anything else is none.
std::optional<TalkSide> SideOfIconPos(std::string_view iconPos);

// Shows the speaker's portrait and line on its side of a window of the talk layout, and empties the other side; with
// no side, both. The guide's dialogue draws with it as well.
void DrawLine(UI_BASE::clsUIBase& window, std::optional<TalkSide> side, const std::string& iconPath,
              const std::string& text);

struct Line {
  std::string DialogueContent;
  std::string IconPath;
  std::string IconPos = "L";  // Or "R"; anything else shows no line.
  // For a tap anywhere.
  std::function<void(clsNewbieTalkWindow&)> TouchEndFunc = {};
};

class clsNewbieTalkWindow : public WINDOW_BASE::clsWindowBase {
 public:
  explicit clsNewbieTalkWindow(Line line);

  void Reset(Line line);

 private:
  void Init() override;
  void OnRelease() override;

  void draw();

  Line line_;
};

std::shared_ptr<clsNewbieTalkWindow> Create(Line line);
std::shared_ptr<clsNewbieTalkWindow> Open(Line line);

}  // namespace tormelix::COMMON_TALK_WINDOW
