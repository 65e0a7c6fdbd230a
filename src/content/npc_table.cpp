/*
 * Decodes the NPC table and looks up attribute overrides, giving no value when the map or entry is
 * absent or holds kOwnValue.
 */
#include "content/npc_table.h"

#include "base/codec.h"

namespace tormelix {

std::optional<double> NpcData::Override(Attribute attribute) const {
  if (!AttrMap) return std::nullopt;
  const auto entry = AttrMap->find(attribute);
  if (entry == AttrMap->end() || entry->second == kOwnValue) return std::nullopt;
  return entry->second;
}

NpcTable NpcTable::Load(const TableFile& file) { return DecodeAs<NpcTable>(file.root, file.name); }

}  // namespace tormelix
