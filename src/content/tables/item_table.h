// Every kind of item: what a bag can hold, and the stand-ins that show currencies and heroes in reward cells.
#pragma once

#include <array>

#include "content/save_data.h"
#include "content/tables/tables.h"

namespace tormelix {

// The comments say what the column `Effect` holds.
enum class ItemType {
  TYPE_DEFAULT = 1,   // For the zodiac shop's goods, the buff that they buy.
  TYPE_ROLE_EXP = 2,  // Hero experience.
  TYPE_CASH = 3,      // Crystal.
  TYPE_EQUIPMENT = 4,
  TYPE_EQUIPMENT_PIECE = 5,
  TYPE_ROLE_PIECE = 6,
  TYPE_ENERGY = 7,            // Energy.
  TYPE_STARSKILL_DEBRIS = 9,  // The tech points that it breaks down into.
  TYPE_TECHNIC_BOOK = 10,     // Tech points.
  TYPE_GOLD_AUTO = 11,        // Gas. The "auto" types never reach the bag: they become what they stand for.
  TYPE_CASH_AUTO = 12,        // Crystal.
  TYPE_ENERGY_AUTO = 13,      // Energy.
  TYPE_ROLE_AUTO = 14,        // The role type id of a whole hero.
  FleetExpAuto = 15,          // Player experience.
  TYPE_EXP = 101,             // Player experience.
};

inline constexpr int kSweepCardItemId = 1005;

// A star skill's debris has the skill's own id.
inline constexpr std::array StarSkillItemIdMap = {51001, 51002, 51003, 51004, 51005, 51006, 51007, 51008, 51009, 51010,
                                                  51011, 51012, 51013, 51014, 51015, 51016, 51017, 51018, 51020};
bool IsStarSkillDebris(int itemId);

// Where to get an item: on planets, or else in words.
struct GainWays {
  std::map<int, ChartTag> fight_nebular;
  std::vector<std::string> desc;
  TORMELIX_FIELDS(fight_nebular, desc)
};

struct ItemRow {
  std::string Name;
  ItemType Type = ItemType::TYPE_DEFAULT;
  int Quality = 1;
  std::string Icon;
  int UseLevel = 1;
  std::optional<int> Value;  // The gas that one sells for.
  std::optional<int> Effect;
  std::string Desc;
  bool Fumoable = false;
  int FumoValue = 0;
  std::optional<Requirement> ManuRequirement;
  std::optional<GainWays> GainWay;
  std::optional<int> EquipmentID;
  TORMELIX_FIELDS(Name, Type, Quality, Icon, UseLevel, Value, Effect, Desc, Fumoable, FumoValue, ManuRequirement,
                  GainWay, EquipmentID)

  bool Usable() const;
  std::string IconPath() const { return "publish/icons/" + Icon; }
};

struct ItemTable {
  static constexpr std::string_view kPath = "autocode/item";
  static ItemTable Load(const TableFile& file);

  Sheet<int, ItemRow> Item;
  TORMELIX_FIELDS(Item)

  // Refuses a recipe that needs its own product, so that walks over recipes can recurse.
  void Validate() const;

  // Null for an item that cannot be composed, or has no row.
  const Requirement* RecipeOf(int typeId) const;
};

}  // namespace tormelix
