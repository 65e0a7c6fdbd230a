/*
 * Shows rules as a scrolling column of coloured text blocks. CreateByTagName finds the tag's row
 * in the rules table and appends the subtitle and the content of each section as two blocks. These
 * stay plain data until updateContent makes widgets of them. OpenByTagName goes the whole way,
 * while a caller of Create or CreateByTagName has to call updateContent and Open itself.
 */
#include "screens/common/common_rule_window.h"

#include <cmath>

#include "content/tables/common_rules_table.h"
#include "core/import.h"
#include "ui/widget/multi_line_text.h"
#include "ui/widget/scroll_hint.h"

namespace tormelix::COMMON_RULE_WINDOW {
namespace {

engine::Color colorOf(const std::array<int, 3>& rgb) { return engine::Color::Of(rgb[0], rgb[1], rgb[2]); }

// One block of text, as high as its lines.
std::shared_ptr<UI_BASE::clsUIBase> CreateContentWidget(const std::string& text, engine::Color color) {
  auto block = New<UI_BASE::clsUIBase>({.jsonPath = "publish/ui_common_rule_desc.json"});
  MULTI_LINE_TEXT::Format format{.Color = color};
  // Estimates the characters that fit on a line by taking each as one unit narrower than the font
  // size. A block 460 wide with a font size of 24 would give 460 / 23 = 20, and the floor drops a
  // partial character.
  format.WidthMaxLength = std::floor(block->GetSize().width / (format.FontSize - 1));
  const auto label = MULTI_LINE_TEXT::CreateLabel(text, format);
  block->Child("desc").AddChild(label);
  // The label's size is known only once it is made from the text, so the inner node and the block
  // around it both take it over afterwards.
  block->Child("desc").SetSize(label->GetSize());
  block->GetCProto().SetSize(label->GetSize());
  return block;
}

}  // namespace

clsCommonRuleWindow::clsCommonRuleWindow(std::string title)
    : clsWindowBase({.jsonPath = "publish/ui_common_rule_panel.json",
                     .OpenType = WINDOW_BASE::OPEN_SCALE,
                     .IsBucketBottom = false,
                     .AutoClose = true}),
      title_(std::move(title)) {}

void clsCommonRuleWindow::Init() {
  clsWindowBase::Init();
  SetTitle(title_);
  SetCloseBtnPath("panel.btn_close");
}

void clsCommonRuleWindow::updateContent() {
  // Clears the blocks of an earlier call. The list keeps its entries, so without this a second
  // call would show the old blocks twice.
  RemoveChildByPath("panel.scrollview");
  for (const Block& block : subContentList_) {
    AddChildByPath("panel.scrollview", CreateContentWidget(block.Content, block.ContentColor));
  }
  UI_BASE::ShowWhileMoreBelow(Child<engine::ScrollView>("panel.scrollview"), Child("panel.more"));
}

const RulesRow* GetRulesInfo(std::string_view tag) { return GImport<CommonRulesTable>().Rules.Find(tag); }

std::shared_ptr<clsCommonRuleWindow> Create(std::string title) {
  return WINDOW_BASE::Create<clsCommonRuleWindow>(std::move(title));
}

std::shared_ptr<clsCommonRuleWindow> CreateByTagName(std::string_view tag) {
  const RulesRow* rules = GetRulesInfo(tag);
  if (!rules) return nullptr;
  auto window = Create(rules->Title);
  for (const RulesSection& section : rules->Node) {
    window->AppendContent(section.SubTitle, colorOf(section.SubTitleColor));
    window->AppendContent(section.Content, colorOf(section.ContentColor));
  }
  return window;
}

void OpenByTagName(std::string_view tag) {
  const auto window = CreateByTagName(tag);
  if (!window) return;
  window->updateContent();
  window->Open();
}

}  // namespace tormelix::COMMON_RULE_WINDOW
