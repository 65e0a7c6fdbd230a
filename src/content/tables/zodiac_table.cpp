/*
 * Loads the zodiac table and checks that constellations, stars and lines fit together before
 * handing it out. All stars share one sheet, keyed by a uid made of constellation and index.
 */
#include "content/tables/zodiac_table.h"

#include "base/codec.h"
#include "base/text.h"

namespace tormelix {

ZodiacTable ZodiacTable::Load(const TableFile& file) {
  ZodiacTable table = DecodeAs<ZodiacTable>(file.root, file.name);
  table.Validate();
  return table;
}

void ZodiacTable::Validate() const {
  for (int constellation = 1; constellation <= kZodiacConstellations; ++constellation) {
    const ZodiacRow* row = Zodiac.Find(constellation);
    Assert(row, fmt::format("constellation {} has no row", constellation));
    Assert(row->StarNumber >= 1, fmt::format("constellation {} has no stars", constellation));
    // A StarNumber above 99 fails here, since FindStar returns null beyond that index.
    for (int index = 1; index <= row->StarNumber; ++index) {
      Assert(FindStar(constellation, index), fmt::format("constellation {} lacks star {}", constellation, index));
    }
  }
  for (const auto& [uid, star] : Stars) {
    // Six characters are the prefix, so a node's name needs at least a seventh.
    Assert(star.UIName.size() > 6, fmt::format("star {} names no node", uid));
    for (const int other : star.LineTo.value_or(std::vector<int>())) {
      Assert(Stars.contains(other), fmt::format("star {} draws a line to no star {}", uid, other));
    }
  }
  Assert(RefreshCost.contains("RefreshConfig"), "the resets have no row RefreshConfig");
}

const ZodiacStarRow* ZodiacTable::FindStar(int constellation, int index) const {
  // Other indices would reach another constellation's stars: 1 and 105 join to 1105, the uid of
  // constellation 11, star 5, and 3 and -1 give 299, star 99 of constellation 2.
  if (index < 1 || index > 99) return nullptr;
  return Stars.Find(ZodiacStarUid(constellation, index));
}

int ZodiacTable::StarNumberOf(int constellation) const { return Zodiac.At(constellation).StarNumber; }

int ZodiacStarUid(int constellation, int index) {
  if (index < 100) return constellation * 100 + index;
  // From 100 on, the index is appended with all its digits, so such a uid is not unique.
  return static_cast<int>(*ParseInt(fmt::format("{}{}", constellation, index)));
}

}  // namespace tormelix
