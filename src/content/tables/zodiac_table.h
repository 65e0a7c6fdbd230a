// The zodiac climb: its twelve constellations and the stars of each, whose names also label the zodiac's ranking.
#pragma once

#include "content/tables/tables.h"

namespace tormelix {

struct ZodiacRow {
  int StarNumber = 0;
  TORMELIX_FIELDS(StarNumber)
};

struct ZodiacStarRow {
  std::string Name;
  TORMELIX_FIELDS(Name)
};

struct ZodiacTable {
  static constexpr std::string_view kPath = "autocode/zodiac";
  static ZodiacTable Load(const TableFile& file);

  Sheet<int, ZodiacRow> Zodiac;     // By constellation, 1 to 12.
  Sheet<int, ZodiacStarRow> Stars;  // By star uid.
  TORMELIX_FIELDS(Zodiac, Stars)
};

// The constellation's digits followed by the star's index in two: constellation 3, star 5 is 305; 10 and 10, 1010.
int StarUid(int constellation, int index);

}  // namespace tormelix
