// The pages that explain the game's modes to the player.
#pragma once

#include <array>

#include "content/tables/tables.h"

namespace tormelix {

struct RulesSection {
  std::string SubTitle;
  // Three zeros until a value is set, since the braces clear the array.
  std::array<int, 3> SubTitleColor{};
  std::string Content;
  std::array<int, 3> ContentColor{};
  TORMELIX_FIELDS(SubTitle, SubTitleColor, Content, ContentColor)
};

struct RulesRow {
  std::string Title;
  // The sections stay in the vector's order, and each brings its own two colours.
  std::vector<RulesSection> Node;
  TORMELIX_FIELDS(Title, Node)
};

struct CommonRulesTable {
  static constexpr std::string_view kPath = "autocode/common_rules";
  static CommonRulesTable Load(const TableFile& file);

  // Keyed by text, so that one key finds a whole page.
  Sheet<std::string, RulesRow> Rules;
  TORMELIX_FIELDS(Rules)
};

}  // namespace tormelix
