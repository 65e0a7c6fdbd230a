// The get-stronger board: shortcut buttons to the screens where the player grows, and the tabs that list them.
#pragma once

#include "content/tables/tables.h"

namespace tormelix {

struct StrengthenItemRow {
  std::string Name;
  std::string IconName;  // The button's pictures are "ui/add_ability/<IconName>_1.png" and "_2.png".
  int LevelRequirement = 1;
  int OpenWith = 2;  // 1: a mode on a scene of its own; 2: a window.
  std::string DoTouch;
  TORMELIX_FIELDS(Name, IconName, LevelRequirement, OpenWith, DoTouch)
};

struct StrengthenTabRow {
  std::string Name;
  std::vector<int> ItemList;
  TORMELIX_FIELDS(Name, ItemList)
};

struct StrengthenTable {
  static constexpr std::string_view kPath = "autocode/strengthen";
  static StrengthenTable Load(const TableFile& file);

  Sheet<int, StrengthenItemRow> Item;
  Sheet<int, StrengthenTabRow> Tab;
  TORMELIX_FIELDS(Item, Tab)

  // A tab that names an item without a row.
  void Validate() const;
};

}  // namespace tormelix
