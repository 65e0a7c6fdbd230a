/*
 * Each box's change handler leads to SetSelected, which sets all boxes again from the one chosen
 * name and tells their callbacks.
 */
#include "ui/widget/checkbox_group.h"

namespace tormelix::CHECKBOX_GROUP {

void clsCheckBoxGroup::AddCheckBox(const std::string& name, engine::CheckBox& checkBox, Callback callback) {
  entries_[name] = {engine::Share(checkBox), std::move(callback)};
  checkBox.SetChangeHandler(IfAlive(this, [this, name](bool) { SetSelected(name); }));
}

void clsCheckBoxGroup::SetSelected(const std::string& name) {
  // A copy, since a callback may release the group.
  for (const auto& [key, entry] : std::map(entries_)) {
    const bool selected = key == name;
    entry.box->SetSelected(selected);
    // The selected box takes no touches, so a tap cannot clear it and leave the group without a
    // choice.
    entry.box->SetTouchable(!selected);
    if (entry.callback) entry.callback(*entry.box, selected);
  }
}

void clsCheckBoxGroup::OnRelease() {
  entries_.clear();
  clsObject::OnRelease();
}

}  // namespace tormelix::CHECKBOX_GROUP
