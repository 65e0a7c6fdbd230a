/*
 * Builds a row for each appended input and reads the typed texts back by key. Rows have to be
 * appended before AddRows() runs, since it goes through the list once.
 */
#include "screens/common/input_menu.h"

namespace tormelix::INPUT_MENU {

void clsWindow::Append(std::string key, std::string label, std::string defaultText) {
  inputList_.push_back({std::move(key), std::move(label), std::move(defaultText)});
}

void clsWindow::AddRows() {
  for (const Input& input : inputList_) {
    const auto row = New<UI_BASE::clsUIBase>({.jsonPath = "publish/ui_prompt_select_list.json"});
    row->SetLabelText("text", input.label);
    row->SetLabelText("edit", input.defaultText);
    // The name is what GetValues() finds the row by.
    AddRow(row).SetName(input.key);
  }
  AddOption("确认", [this] { confirm(); });
}

void clsWindow::OnRelease() {
  confirmCb_ = nullptr;
  clsWindowBase::OnRelease();
}

Values clsWindow::GetValues() const {
  Values values;
  for (const Input& input : inputList_) {
    engine::Node* row = Child("panel.scrollview").FindChild(input.key);
    // An input whose row is not there yields its default text.
    values[input.key] = row ? row->Get<engine::Widget>("edit").GetText() : input.defaultText;
  }
  return values;
}

void clsWindow::confirm() {
  const Values values = GetValues();
  // Values and callback are both taken out before Close(), because OnRelease() empties confirmCb_.
  const auto callback = confirmCb_;
  Close();
  if (callback) callback(values);
}

std::shared_ptr<clsWindow> Create(std::string title) { return WINDOW_BASE::Create<clsWindow>(std::move(title)); }

}  // namespace tormelix::INPUT_MENU
