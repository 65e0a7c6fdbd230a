// The portraits that a player can choose from.
#pragma once

#include "content/tables/tables.h"

namespace tormelix {

// Of a player who has chosen none.
inline constexpr int kDefaultHeadId = 21;

struct HeadRow {
  int HeadType = 1;
  std::string IconPath;
  std::optional<int> VipRequirement;
  TORMELIX_FIELDS(HeadType, IconPath, VipRequirement)
};

struct HeadTitleRow {
  std::string HeadTitle;
  TORMELIX_FIELDS(HeadTitle)
};

struct HeadTable {
  static constexpr std::string_view kPath = "autocode/head";
  static HeadTable Load(const TableFile& file);

  Sheet<int, HeadRow> Head;
  Sheet<int, HeadTitleRow> HeadTitle;  // By head type.
  TORMELIX_FIELDS(Head, HeadTitle)
};

}  // namespace tormelix
