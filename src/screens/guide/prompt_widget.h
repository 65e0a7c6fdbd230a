// The guide's bubble: a guider's portrait and a short prompt, which the overlays place beside what they point at.
#pragma once

#include "ui/ui_base.h"

namespace tormelix::NEWBIE_PROMPT_WIDGET {

inline constexpr int RICHTEXT_IN_NEWBIE_PROMPT_WIDGET_TAG = 1001;

class clsNewbiePromptWidget : public UI_BASE::clsUIBase {
 public:
  clsNewbiePromptWidget(std::string promptContent, int guiderId);

 private:
  void Init() override;
  void OnRelease() override;

  std::string promptContent_;
  int guiderId_;
};

// Not yet placed: the caller adds its node to a layer, and releases it when done.
std::shared_ptr<clsNewbiePromptWidget> Create(std::string promptContent, int guiderId);

// The portrait of the guider, from the guide's table; empty for an unknown one.
std::string GuiderIcon(int guiderId);

}  // namespace tormelix::NEWBIE_PROMPT_WIDGET
