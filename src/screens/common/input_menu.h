// A titled form of text fields, whose confirm button hands back what was typed.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "screens/common/menu.h"

namespace tormelix::INPUT_MENU {

// By the keys of the rows.
using Values = std::map<std::string, std::string>;

class clsWindow : public MENU::ListWindow {
 public:
  explicit clsWindow(std::string title) : ListWindow(std::move(title)) {}

  void Append(std::string key, std::string label, std::string defaultText = {});
  // Runs after the window has closed.
  void SetConfirmCb(std::function<void(const Values&)> callback) { confirmCb_ = std::move(callback); }
  Values GetValues() const;

 private:
  struct Input {
    std::string key;
    std::string label;
    std::string defaultText;
  };

  void AddRows() override;
  void OnRelease() override;

  void confirm();

  std::vector<Input> inputList_;
  std::function<void(const Values&)> confirmCb_;
};

// The caller appends the rows and opens it.
std::shared_ptr<clsWindow> Create(std::string title);

}  // namespace tormelix::INPUT_MENU
