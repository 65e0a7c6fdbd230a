// The zodiac climb: twelve constellations of stars fought in order, the buffs that its shop's goods give, and the
// price and number of the resets of a climb.
#pragma once

#include "content/tables/battle_table.h"
#include "content/tables/tables.h"

namespace tormelix {

inline constexpr int kZodiacConstellations = 12;

struct ZodiacRow {
  int StarNumber = 0;
  std::string UIName;    // The constellation's button on the main panel.
  std::string JsonPath;  // Its star map.
  TORMELIX_FIELDS(StarNumber, UIName, JsonPath)
};

struct ZodiacStarRow {
  std::string Name;
  BattleId BattleID;
  std::vector<int> Background;  // One a stage; the first is also the skip's picture.
  std::optional<std::vector<int>> LineTo;
  std::string UIName;  // A six-character holder prefix, then the node's name in the star map.
  TORMELIX_FIELDS(Name, BattleID, Background, LineTo, UIName)
};

// By the effect of a good of the zodiac shop.
struct ZodiacTradeRow {
  int SkillType = 0;  // The virtual skill that joins the attacking troop.
  int Type = 0;       // Buffs of one kind add up in the buff tip.
  double Value = 0;
  std::string StringType;  // Shows the summed amount of a kind, through its one placeholder.
  TORMELIX_FIELDS(SkillType, Type, Value, StringType)
};

struct ZodiacRefreshRow {
  int RefreshCost = 0;  // In crystal.
  int RefreshTimes = 0;
  TORMELIX_FIELDS(RefreshCost, RefreshTimes)
};

struct ZodiacTable {
  static constexpr std::string_view kPath = "autocode/zodiac";
  static ZodiacTable Load(const TableFile& file);

  Sheet<int, ZodiacRow> Zodiac;
  Sheet<int, ZodiacStarRow> Stars;  // By star uid.
  Sheet<int, ZodiacTradeRow> Trade;
  Sheet<std::string, ZodiacRefreshRow> RefreshCost;
  TORMELIX_FIELDS(Zodiac, Stars, Trade, RefreshCost)

  // Every constellation from 1 to 12 with its stars, every line to a star, and the reset's row.
  void Validate() const;

  // Null for a constellation or star that the table lacks.
  const ZodiacStarRow* FindStar(int constellation, int index) const;
  int StarNumberOf(int constellation) const;
  int GetRefreshCost() const { return RefreshCost.At("RefreshConfig").RefreshCost; }
  int GetRefreshTimes() const { return RefreshCost.At("RefreshConfig").RefreshTimes; }
};

// The constellation's digits, then the star's index in two: constellation 3, star 5 is 305; 10 and 10 is 1010.
int ZodiacStarUid(int constellation, int index);

}  // namespace tormelix
