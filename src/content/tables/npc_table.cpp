/*
 * Decodes the numbered NPCs, checks a unit's ranges and looks up its attribute overrides.
 */
#include "content/tables/npc_table.h"

#include "base/codec.h"

namespace tormelix {

void NpcData::Validate() const {
  // RoleId defaults to 0, so a row that omits it fails here.
  Assert(RoleId > 0, "lacks the column RoleId");
  Assert(Level >= 1 && Level <= ROLE_LEVEL_MAX, "Level is out of range");
  Assert(Star >= 1 && Star <= ROLE_STAR_MAX, "Star is out of range");
  Assert(Quality >= 1 && Quality <= ROLE_QUALITY_MAX, "Quality is out of range");
}

std::optional<double> NpcData::Override(Attribute attribute) const {
  if (!AttrMap) return std::nullopt;
  const auto entry = AttrMap->find(attribute);
  // A stored -1 counts like a missing entry, but a stored 0 does override.
  if (entry == AttrMap->end() || entry->second == kOwnValue) return std::nullopt;
  return entry->second;
}

NpcTable NpcTable::Load(const TableFile& file) { return DecodeAs<NpcTable>(file.root, file.name); }

}  // namespace tormelix
