/*
 * Shows a window around a list of rows and fits its height to them. At each opening ListWindow
 * clears the list, lets the subclass fill it through AddRows, and then measures and resizes.
 * clsWindow adds one row per stored option, so an option appended while the window is open waits
 * for the next opening.
 */
#include "screens/common/menu.h"

#include <algorithm>

#include "engine/widgets/scroll_view.h"

namespace tormelix::MENU {
namespace {

// A longer list scrolls.
constexpr double kMaxListHeight = 480;

}  // namespace

ListWindow::ListWindow(std::string title)
    : clsWindowBase({.jsonPath = "publish/ui_prompt_select_panel.json",
                     .OpenType = WINDOW_BASE::OPEN_SCALE,
                     .CloseType = WINDOW_BASE::CLOSE_SCALE,
                     .AutoClose = true}),
      title_(std::move(title)) {}

void ListWindow::Init() {
  clsWindowBase::Init();
  SetTitle(title_);
  SetCloseBtnPath("panel.btn_close");
}

void ListWindow::beforeOpen() {
  clsWindowBase::beforeOpen();
  RemoveChildByPath("panel.scrollview");
  AddRows();
  fitRows();
}

void ListWindow::fitRows() {
  engine::Widget& panel = Child("panel");
  auto& list = Child<engine::ScrollView>("panel.scrollview");
  const double height = std::min(list.GetContent().MeasureChildren(engine::Flow::Vertical).height, kMaxListHeight);
  // Taken from the list's present height, so reopening with the same rows gives 0 and nothing
  // drifts. A list 200 high with 600 of rows stops at 480 and grows by 280; fewer rows make it
  // negative and the panel shrinks.
  const double growth = height - list.GetSize().height;
  list.SetSize({list.GetSize().width, height});
  list.JumpToPercent(0);
  UI_BASE::AddHeight(panel, growth);
  // Half the growth goes down, while the title and close button rise by all of it to keep their
  // distance from the top edge.
  panel.SetPosition(panel.GetPosition() - engine::Vec2{0, growth / 2});
  for (const auto path : {"panel.title", "panel.btn_close"}) {
    Child(path).SetPosition(Child(path).GetPosition() + engine::Vec2{0, growth});
  }
}

engine::Node& ListWindow::AddRow(std::shared_ptr<UI_BASE::clsUIBase> row) {
  return AddChildByPath("panel.scrollview", std::move(row))->GetCProto();
}

void ListWindow::AddOption(std::string_view text, std::function<void()> func) {
  const auto option = New<clsButton>();
  option->SetText(text);
  option->SetFunc(std::move(func));
  AddRow(option);
}

void clsWindow::AddRows() {
  for (const Option& option : options_) {
    // The row holds its own copy of the function, which runs before the window closes. An empty
    // one just closes it.
    AddOption(option.text, [this, func = option.func] {
      if (func) func();
      Close();
    });
  }
}

void clsWindow::OnRelease() {
  options_.clear();
  clsWindowBase::OnRelease();
}

std::shared_ptr<clsWindow> Create(std::string title) { return WINDOW_BASE::Create<clsWindow>(std::move(title)); }

}  // namespace tormelix::MENU
