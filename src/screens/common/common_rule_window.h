// The page of rules that a game mode's help button opens.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/window/window_base.h"

namespace tormelix {
struct RulesRow;
}

namespace tormelix::COMMON_RULE_WINDOW {

class clsCommonRuleWindow : public WINDOW_BASE::clsWindowBase {
 public:
  explicit clsCommonRuleWindow(std::string title);

  void SetTitle(std::string_view title) { SetLabelText("panel.title", title); }
  // The blocks show with the next updateContent.
  void AppendContent(std::string text, engine::Color color) { subContentList_.push_back({std::move(text), color}); }
  void updateContent();

 private:
  struct Block {
    std::string Content;
    engine::Color ContentColor;
  };

  void Init() override;

  std::string title_;
  std::vector<Block> subContentList_;
};

// The tags are "TianTi", "Zodiac", "BlackHole", "ColonyDefender" and "Dipper". Any other gives nothing, or null.
void OpenByTagName(std::string_view tag);
std::shared_ptr<clsCommonRuleWindow> CreateByTagName(std::string_view tag);
const RulesRow* GetRulesInfo(std::string_view tag);

std::shared_ptr<clsCommonRuleWindow> Create(std::string title);

}  // namespace tormelix::COMMON_RULE_WINDOW
