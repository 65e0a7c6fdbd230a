// A unit that the computer fields: a hero that nobody owns, with looks and attribute overrides of its own.
#pragma once

#include "content/tables/team_table.h"
#include "player/role.h"

namespace tormelix::NPC {

class clsNPC : public ROLE::clsRole {
 public:
  struct OCI {
    NpcData Data;
    NpcId NPCTypeId;
  };

  explicit clsNPC(OCI oci);

  // An override comes before the role's own value.
  std::optional<double> GetAttr(Attribute attribute) const override;

  const NpcId& GetNPCTypeId() const { return npcTypeId_; }
  const auto& GetColor() const { return data_.Color; }
  std::optional<double> GetScale() const { return data_.Scale; }
  std::optional<double> GetHue() const { return data_.Hue; }
  const auto& GetAttrMap() const { return data_.AttrMap; }
  void SetNPCTypeId(NpcId npcId) { npcTypeId_ = std::move(npcId); }
  void SetColor(std::optional<std::array<int, 3>> color) { data_.Color = color; }
  void SetScale(std::optional<double> scale) { data_.Scale = scale; }
  void SetHue(std::optional<double> hue) { data_.Hue = hue; }
  void SetAttrMap(std::optional<std::map<Attribute, double>> attrMap) { data_.AttrMap = std::move(attrMap); }

  // Its description as the tables have it now.
  const NpcData& GetNpcInfo() const;

 private:
  void Init() override;

  NpcData data_;
  NpcId npcTypeId_;
};

// Throws for an id that neither the NPC sheet nor a team knows. The unit's holder releases it.
std::shared_ptr<clsNPC> Create(const NpcId& npcId);
std::shared_ptr<clsNPC> CreateNpcByInfoData(const NpcData& npcData, const NpcId& npcId);

}  // namespace tormelix::NPC
