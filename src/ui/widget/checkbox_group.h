// Check boxes of which exactly one is selected.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/object.h"
#include "engine/widgets/button.h"

namespace tormelix::CHECKBOX_GROUP {

class clsCheckBoxGroup : public clsObject {
 public:
  using Callback = std::function<void(engine::CheckBox&, bool selected)>;

  void AddCheckBox(const std::string& name, engine::CheckBox& checkBox, Callback callback = {});
  // Every box's callback hears of it.
  void SetSelected(const std::string& name);

 private:
  struct Entry {
    std::shared_ptr<engine::CheckBox> box;
    Callback callback;
  };

  void OnRelease() override;

  std::map<std::string, Entry> entries_;
};

}  // namespace tormelix::CHECKBOX_GROUP
