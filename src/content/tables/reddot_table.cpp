/*
 * Decodes the badge tree and derives two lookups from it: the ancestors of each key and the keys
 * drawn on each layout. Loading fails on a child without a row and on a cycle.
 */
#include "content/tables/reddot_table.h"

#include "base/codec.h"

namespace tormelix {
namespace {

void markDescendants(RedDotTable& table, const std::string& ancestor, const RedDotRow& parent) {
  for (const std::string& key : parent.SubNode) {
    const auto child = table.RedDot.find(key);
    if (child == table.RedDot.end()) Fail(fmt::format("{}: no red dot {}", RedDotTable::kPath, key));
    if (key == ancestor) Fail(fmt::format("{}: red dot {} lies below itself", RedDotTable::kPath, key));
    // A key reached by a second path already holds this ancestor, so its subtree is not walked
    // again. This also ends the walk in a loop further down, which is reported once one of its own
    // keys is the ancestor.
    if (child->second.ancestors.insert(ancestor).second) markDescendants(table, ancestor, child->second);
  }
}

}  // namespace

RedDotTable RedDotTable::Load(const TableFile& file) {
  auto table = DecodeAs<RedDotTable>(file.root, file.name);
  for (const auto& [key, row] : table.RedDot) {
    markDescendants(table, key, row);
    if (!row.JsonPath.empty()) table.RED_DOT_LIST_MAP[row.JsonPath].push_back(key);
  }
  return table;
}

}  // namespace tormelix
