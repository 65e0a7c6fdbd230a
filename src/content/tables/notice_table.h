// The tips that a loading screen shows.
#pragma once

#include "content/tables/tables.h"

namespace tormelix {

struct NoticeRow {
  std::optional<std::string> Desc;
  TORMELIX_FIELDS(Desc)
};

struct NoticeTable {
  static constexpr std::string_view kPath = "autocode/notice";
  static NoticeTable Load(const TableFile& file);

  Sheet<int, NoticeRow> Notice;  // From 1, without gaps.
  TORMELIX_FIELDS(Notice)
};

}  // namespace tormelix
