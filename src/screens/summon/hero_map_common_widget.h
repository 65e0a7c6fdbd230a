// A race page of the hero catalogue and its slot buttons. The page's layout decides which unit types it shows: each
// slot of a group's "img" is named four characters and the type id, such as "btn_1101".
#pragma once

#include "ui/ui_base.h"

namespace tormelix::SUMMON_TAB_MAP {
class clsSummonTabMap;
}

namespace tormelix::HERO_MAP_COMMON_BUTTON_WIDGET {

// The picture of a unit type with its name, and for an owned unit its frame, star and level.
class clsWidget : public UI_BASE::clsUIBase {
 public:
  explicit clsWidget(int roleTypeId)
      : clsUIBase({.jsonPath = "publish/btn_summon_camp.json"}), roleTypeId_(roleTypeId) {}

  int GetRoleTypeId() const { return roleTypeId_; }
  void SetGray(bool gray);

 private:
  void Init() override;

  int roleTypeId_;
};

std::shared_ptr<clsWidget> Create(int roleTypeId);

// The picture of a unit type, when the file exists.
std::string PictureOf(int roleTypeId);

}  // namespace tormelix::HERO_MAP_COMMON_BUTTON_WIDGET

namespace tormelix::HERO_MAP_COMMON_WIDGET {

class clsWidget : public UI_BASE::clsUIBase {
 public:
  clsWidget(SUMMON_TAB_MAP::clsSummonTabMap& parent, std::string layout)
      : clsUIBase({.jsonPath = std::move(layout)}), parent_(parent) {}

  // The unit types that have a card, in slot order.
  const std::vector<int>& GetRoleTypes() const { return roleTypes_; }
  std::shared_ptr<HERO_MAP_COMMON_BUTTON_WIDGET::clsWidget> GetSlotButton(int roleTypeId) const;
  // Takes that size, with the groups standing from the top.
  void FitTo(engine::Size size);

 private:
  void Init() override;
  void layoutGroups();

  SUMMON_TAB_MAP::clsSummonTabMap& parent_;
  std::vector<int> roleTypes_;
  std::map<int, std::shared_ptr<HERO_MAP_COMMON_BUTTON_WIDGET::clsWidget>> buttons_;
};

std::shared_ptr<clsWidget> Create(SUMMON_TAB_MAP::clsSummonTabMap& parent, std::string layout);

// The type id in a slot's name, from its fifth character on; none for a name that holds no number there.
std::optional<int> SlotRoleId(std::string_view slotName);

}  // namespace tormelix::HERO_MAP_COMMON_WIDGET
