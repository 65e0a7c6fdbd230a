/*
 * Builds a hero out of an NPC description: the description fills a fresh role record for the base
 * class and is also kept whole, so that its overrides can replace computed attributes.
 */
#include "player/npc.h"

#include "core/import.h"
#include "core/time.h"

namespace tormelix::NPC {
namespace {

// The revive time is set just before now, so it has already passed when the unit is made.
RoleSaveData recordOf(const NpcData& data) {
  return {.TypeId = data.RoleId,
          .Level = data.Level,
          .SkillGrades = data.SkillGrades,
          .Star = data.Star,
          .Quality = data.Quality,
          .ReviveTime = TIME::GetTimeNow() - 1};
}

const NpcData& describe(const NpcId& npcId) {
  const NpcData* data = FindNpcData(GetTables(), npcId);
  if (!data) Fail(std::visit([](const auto& id) { return fmt::format("no NPC {}", id); }, npcId));
  return *data;
}

}  // namespace

clsNPC::clsNPC(OCI oci)
    : clsRole({.SaveData = std::make_shared<RoleSaveData>(recordOf(oci.Data))}),
      data_(std::move(oci.Data)),
      npcTypeId_(std::move(oci.NPCTypeId)) {}

void clsNPC::Init() {
  clsRole::Init();
  // The base Init clears this mark, so it has to be set afterwards.
  SetIsNpc(true);
}

std::optional<double> clsNPC::GetAttr(Attribute attribute) const {
  // An override replaces the whole sum, equipment included. Combat power follows it, since it
  // reads attributes through this virtual.
  const std::optional<double> overridden = data_.Override(attribute);
  return overridden ? overridden : clsRole::GetAttr(attribute);
}

const NpcData& clsNPC::GetNpcInfo() const { return describe(npcTypeId_); }

std::shared_ptr<clsNPC> Create(const NpcId& npcId) { return CreateNpcByInfoData(describe(npcId), npcId); }

std::shared_ptr<clsNPC> CreateNpcByInfoData(const NpcData& npcData, const NpcId& npcId) {
  return New<clsNPC>({.Data = npcData, .NPCTypeId = npcId});
}

}  // namespace tormelix::NPC
