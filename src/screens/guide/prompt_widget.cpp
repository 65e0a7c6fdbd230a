#include "screens/guide/prompt_widget.h"

#include "content/tables/newbie_guide_table.h"
#include "core/import.h"

namespace tormelix::NEWBIE_PROMPT_WIDGET {

std::string GuiderIcon(int guiderId) {
  const GuiderRow* row = GImport<NewbieGuideTable>().Guider.Find(guiderId);
  return row ? row->IconPath : std::string();
}

clsNewbiePromptWidget::clsNewbiePromptWidget(std::string promptContent, int guiderId)
    : clsUIBase({.jsonPath = "publish/ui_newbie_prompt.json"}),
      promptContent_(std::move(promptContent)),
      guiderId_(guiderId) {}

void clsNewbiePromptWidget::Init() {
  clsUIBase::Init();
  SetImage("prompt_panel.headicon", GuiderIcon(guiderId_));
  SetLabelText("prompt_panel.text", promptContent_);
}

void clsNewbiePromptWidget::OnRelease() {
  // Its node has gone already when the scene whose canvas held it has.
  if (IsValid()) {
    if (engine::Node* text = GetChildByPath("prompt_panel.text")) {
      text->RemoveChildByTag(RICHTEXT_IN_NEWBIE_PROMPT_WIDGET_TAG);
    }
    GetCProto().RemoveFromParent();
  }
  clsUIBase::OnRelease();
}

std::shared_ptr<clsNewbiePromptWidget> Create(std::string promptContent, int guiderId) {
  return New<clsNewbiePromptWidget>(std::move(promptContent), guiderId);
}

}  // namespace tormelix::NEWBIE_PROMPT_WIDGET
