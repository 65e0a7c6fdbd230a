// The dipper: the seven stars of its run, in run order, and the settings of the mode.
#pragma once

#include "content/resource.h"
#include "content/tables/setting.h"
#include "content/tables/tables.h"

namespace tormelix {

struct DipperConfig {
  Setting<std::vector<int>> ResetExtList;
  Setting<int> ResetNum;                                  // Free restarts a day.
  Setting<tormelix::ResourceType> ResourceType;           // Of the dipper coin.
  Setting<std::vector<std::pair<int, int>>> SkillExtMap;  // Skill and grade, given to the player's troop.
  TORMELIX_FIELDS(ResetExtList, ResetNum, ResourceType, SkillExtMap)

  bool DecodeFrom(const tormelix::Value& value, Decoder& decoder);
};

struct DipperStarRow {
  std::string Name;
  std::string Desc;
  std::string UIPath;              // The star's button in the star map.
  std::vector<int> LineTo;         // The stars that the constellation's outline joins to it.
  std::vector<std::string> Items;  // Item type ids, in the star's box.
  std::optional<int> Credits;      // Dipper coins in the box.
  std::string Reward;              // What else the box holds.
  std::vector<int> FightBg;        // One a stage.
  TORMELIX_FIELDS(Name, Desc, UIPath, LineTo, Items, Credits, Reward, FightBg)

  // `Items` as numbers; throws for one that is none.
  std::vector<int> ItemIds() const;
};

struct DipperTable {
  static constexpr std::string_view kPath = "autocode/dipper";
  static DipperTable Load(const TableFile& file);

  DipperConfig Config;
  Sheet<int, DipperStarRow> Star;  // From 1.
  TORMELIX_FIELDS(Config, Star)

  // The stars run from 1 without a gap, and every outline ends at a star.
  void Validate() const;
};

}  // namespace tormelix
