/*
 * Decodes the dipper's stars and settings and checks that the stars form a full run from 1. Item
 * ids arrive as text and are parsed at each call of `ItemIds`.
 */
#include "content/tables/dipper_table.h"

#include <charconv>

#include "base/codec.h"
#include "content/tables/row_decoding.h"

namespace tormelix {

std::vector<int> DipperStarRow::ItemIds() const {
  std::vector<int> ids;
  for (const std::string& text : Items) {
    int id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text must be the number: "12a" stops at the "a" and fails, and so does an empty
    // text.
    Assert(error == std::errc() && end == text.data() + text.size(), fmt::format("\"{}\" is no item id", text));
    ids.push_back(id);
  }
  return ids;
}

bool DipperConfig::DecodeFrom(const Value& value, Decoder& decoder) {
  return DecodeRow(value, decoder, *this, {"ResetExtList", "ResetNum", "ResourceType", "SkillExtMap"});
}

DipperTable DipperTable::Load(const TableFile& file) {
  return DecodeRowAs<DipperTable>(file.root, file.name, {"Config"});
}

void DipperTable::Validate() const {
  int expected = 1;
  for (const auto& [starId, star] : Star) {
    Assert(starId == expected, fmt::format("star {} comes where star {} should", starId, expected));
    ++expected;
    for (const int next : star.LineTo) Assert(Star.Find(next), fmt::format("star {} joins no star {}", starId, next));
    // Called for its check alone; the numbers are dropped.
    star.ItemIds();
  }
}

}  // namespace tormelix
