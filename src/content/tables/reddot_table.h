// The tree of the interface's badges, and where each is drawn.
#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "content/tables/tables.h"

namespace tormelix {

struct RedDotRow {
  int RDType = 1;
  // The layout's name, and the child in it that carries the badge. Both are empty for a key that screens draw.
  std::string JsonPath;
  std::string NodePath;
  // Empty for a leaf.
  std::vector<std::string> SubNode;
  TORMELIX_FIELDS(RDType, JsonPath, NodePath, SubNode)

  // Worked out at load: every key above this one.
  std::set<std::string> ancestors;
};

struct RedDotStyle {
  std::string RCPath;
  // The badge's centre, in fractions of the node's size.
  std::array<double, 2> RDPos{};
  TORMELIX_FIELDS(RCPath, RDPos)
};

struct RedDotTable {
  static constexpr std::string_view kPath = "autocode/reddot_config";
  static RedDotTable Load(const TableFile& file);

  Sheet<std::string, RedDotRow> RedDot;
  Sheet<int, RedDotStyle> RDType;
  TORMELIX_FIELDS(RedDot, RDType)

  // Worked out at load: the keys of each layout.
  Sheet<std::string, std::vector<std::string>> RED_DOT_LIST_MAP;
};

}  // namespace tormelix
