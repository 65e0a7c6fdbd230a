// Named looks for labels that are made in code.
#pragma once

#include <array>

#include "content/tables/tables.h"

namespace tormelix {

enum class FontType { Ttf, Fnt };
// The texts stand in the enum's order; a new kind needs its text at the same place.
TORMELIX_ENUM_NAMES(FontType, "TTF", "FNT")

struct FontRow {
  // The member bears the type's own name, so the type is written with its namespace.
  tormelix::FontType FontType = tormelix::FontType::Ttf;
  std::string FontName;
  double FontSize = 24;
  double OutlineSize = 0;
  // Having no colour differs from black, which is three zeros.
  std::optional<std::array<int, 3>> Color;
  TORMELIX_FIELDS(FontType, FontName, FontSize, OutlineSize, Color)
};

struct FontTable {
  static constexpr std::string_view kPath = "autocode/font";
  static FontTable Load(const TableFile& file);

  Sheet<std::string, FontRow> Font;
  TORMELIX_FIELDS(Font)
};

}  // namespace tormelix
