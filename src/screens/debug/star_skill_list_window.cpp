/*
 * Builds a scrolling pick list on the same layout as the trace window. A caller gets the window
 * from Create or Open and then adds rows through AddMsg. Each row's click handler carries its own
 * skill id and row pointer, so a click needs no lookup: it dispatches the choice on the list
 * itself and closes the window.
 */
#include "screens/debug/star_skill_list_window.h"

#include "engine/director.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "ui/ui_helpers.h"

namespace tormelix::STAR_SKILL_LIST_WINDOW {
namespace {

constexpr double kFontSize = 28;

}  // namespace

clsStarSkillList::clsStarSkillList()
    : clsWindowBase({.jsonPath = "publish/ui_debug_trace.json",
                     .OpenType = WINDOW_BASE::OPEN_SCALE,
                     .IsBucketBottom = false,
                     .MaskColor = engine::Color::Of(0, 0, 0, 100)}) {}

void clsStarSkillList::Init() {
  clsWindowBase::Init();
  SetLabelText("panel.title", "星技");
  SetLabelText("panel.btn_close.text", "关闭");
  // Shared with the trace window, which pauses the game; the list itself never does.
  SetBtnClickedCB("panel.btn_close", [this] {
    Close();
    GetDirector().SetPaused(false);
  });
}

void clsStarSkillList::AddMsg(const std::string& text, int skillId, const SkillRow* skillRow) {
  auto& view = Child<engine::ScrollView>("panel.scrollview");
  const auto label = GetDirector().Make<engine::Label>(text, kFontSize);
  label->SetSize({view.GetSize().width - 16, 0});
  label->SetName("skill_" + std::to_string(skillId));
  label->SetTouchable(true);
  // The SkillRow is captured as a bare pointer, so it must stay valid for as long as the row can
  // be clicked and its listeners use it.
  UI_BASE::SetBtnClickedCB(*label, [this, skillId, skillRow] {
    // The event goes out before Close, so listeners run while the list is still open.
    DispatchEvent(COMBAT_EDITOR_WINDOW::EVENT_CHOOSE_STAR_SKILL, {.SkillId = skillId, .SkillInfo = skillRow});
    Close();
  });
  view.AddChild(label);
  UI_BASE::RefreshScrollViewSize(view);
}

std::shared_ptr<clsStarSkillList> Create() { return WINDOW_BASE::Create<clsStarSkillList>(); }

std::shared_ptr<clsStarSkillList> Open(const std::string&) {
  auto window = Create();
  window->Open();
  return window;
}

}  // namespace tormelix::STAR_SKILL_LIST_WINDOW
