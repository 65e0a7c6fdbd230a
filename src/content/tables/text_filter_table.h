// The words that a name or a chat message may not hold.
#pragma once

#include "content/tables/tables.h"

namespace tormelix {

struct TextFilterRow {
  std::string TextFilter;
  TORMELIX_FIELDS(TextFilter)

  void Validate() const;
};

struct TextFilterTable {
  static constexpr std::string_view kPath = "autocode/text_filter";
  static TextFilterTable Load(const TableFile& file);

  Sheet<int, TextFilterRow> text_filter;
  TORMELIX_FIELDS(text_filter)
};

}  // namespace tormelix
