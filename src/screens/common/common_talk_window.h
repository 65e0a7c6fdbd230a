// One line of a conversation beside its speaker's portrait. It stays open until its owner closes it.
#pragma once

#include <functional>
#include <string>

#include "ui/window/window_base.h"

namespace tormelix::COMMON_TALK_WINDOW {

class clsNewbieTalkWindow;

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
  void drawSide(std::string_view side, bool speaking);

  Line line_;
};

std::shared_ptr<clsNewbieTalkWindow> Create(Line line);
std::shared_ptr<clsNewbieTalkWindow> Open(Line line);

}  // namespace tormelix::COMMON_TALK_WINDOW
