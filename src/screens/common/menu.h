// A titled list of options, of which the player taps one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/window/window_base.h"

namespace tormelix::MENU {

// One option's row.
class clsButton : public UI_BASE::clsUIBase {
 public:
  clsButton() : clsUIBase({.jsonPath = "publish/ui_prompt_select_button.json"}) {}

  void SetText(std::string_view text) { SetLabelText("btn_desc.text", text); }
  void SetFunc(std::function<void()> func) { SetBtnClickedCB("btn_desc", std::move(func)); }
};

// The frame that this menu shares with the input menu. Its rows are built anew before each opening.
class ListWindow : public WINDOW_BASE::clsWindowBase {
 public:
  void SetTitle(std::string_view title) { SetLabelText("panel.title", title); }

 protected:
  explicit ListWindow(std::string title);

  virtual void AddRows() = 0;
  // Answers the row's node.
  engine::Node& AddRow(std::shared_ptr<UI_BASE::clsUIBase> row);
  void AddOption(std::string_view text, std::function<void()> func);

 private:
  void Init() override;
  void beforeOpen() override;

  void fitRows();

  std::string title_;
};

class clsWindow : public ListWindow {
 public:
  explicit clsWindow(std::string title) : ListWindow(std::move(title)) {}

  // A tap runs `func`, then closes the window.
  void Append(std::string text, std::function<void()> func) { options_.push_back({std::move(text), std::move(func)}); }

 private:
  struct Option {
    std::string text;
    std::function<void()> func;
  };

  void AddRows() override;
  void OnRelease() override;

  std::vector<Option> options_;
};

// The caller appends the options and opens it.
std::shared_ptr<clsWindow> Create(std::string title);

}  // namespace tormelix::MENU
