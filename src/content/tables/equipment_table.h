// The kinds of equipment and the numbers of enchanting. A kind's id is also the id of the item that puts it on.
#pragma once

#include "content/attribute.h"
#include "content/tables/setting.h"
#include "content/tables/tables.h"

namespace tormelix {

inline constexpr int EQUIPMENT_NUM = 7;

struct EquipmentEffect {
  Attribute attr = Attribute::MaxHp;
  double value = 0;
  bool percent = false;  // A share of the wearer's raw attribute, not an amount.
  TORMELIX_FIELDS(attr, value, percent)

  // Each enchant level adds a quarter of the plain value.
  double ValueAt(int level) const { return value + level * 0.25 * value; }
};

struct EquipmentRow {
  std::string Name;
  int Quality = 1;
  int SourceItem = 0;
  std::vector<EquipmentEffect> Effect;  // Before enchanting; the first is the main one.
  std::optional<int> ExtraSkill;        // Joins the wearer in battle, at the enchant level as its grade.
  TORMELIX_FIELDS(Name, Quality, SourceItem, Effect, ExtraSkill)

  std::vector<EquipmentEffect> EffectAt(int level) const;
};

struct EquipmentQualityRow {
  std::vector<int> FumoExp;  // The points of the step to each enchant level.
  int GoldPerPoint = 0;
  TORMELIX_FIELDS(FumoExp, GoldPerPoint)

  void Validate() const;
  int TopLevel() const { return static_cast<int>(FumoExp.size()); }
  std::optional<int> GetExpLimit(int level) const;
};

struct EnchantmentLevelRow {
  std::string EnchantmentName;
  TORMELIX_FIELDS(EnchantmentName)
};

// The crystal that P missing points cost: floor(P / PointsPerCash + Base ^ (P / PointsPerPower)).
struct OneTouchPrice {
  double PointsPerCash = 1;
  double Base = 1;
  double PointsPerPower = 1;
  TORMELIX_FIELDS(PointsPerCash, Base, PointsPerPower)

  int operator()(int points) const;
};

struct EnchantmentOneTouchRow {
  OneTouchPrice OneTouchCostFunc;
  TORMELIX_FIELDS(OneTouchCostFunc)
};

// One item is refunded for every `PointsPerItem` points, and takes its `Worth` off the points left for later rows.
struct RefundRate {
  int PointsPerItem = 1;
  int Worth = 0;
  TORMELIX_FIELDS(PointsPerItem, Worth)

  void Validate() const;
};

struct EnchantmentReturnRow {
  int ItemId = 0;
  RefundRate Reward;
  std::string RewardID;
  TORMELIX_FIELDS(ItemId, Reward, RewardID)
};

// The server's; the client takes the price of a point from the piece's quality.
struct EquipmentConfig {
  Setting<int> GoldPerPoint;
  TORMELIX_FIELDS(GoldPerPoint)

  bool DecodeFrom(const tormelix::Value& value, Decoder& decoder);
};

struct EquipmentTable {
  static constexpr std::string_view kPath = "autocode/equipment";
  static EquipmentTable Load(const TableFile& file);

  Sheet<int, EquipmentRow> Equipment;
  Sheet<int, EquipmentQualityRow> Quality;
  Sheet<int, EnchantmentLevelRow> EnchantmentLevel;
  Sheet<std::string, EnchantmentOneTouchRow> EnchantmentOneTouch;
  Sheet<std::string, EnchantmentReturnRow> EnchantmentReturn;
  EquipmentConfig Config;
  TORMELIX_FIELDS(Equipment, Quality, EnchantmentLevel, EnchantmentOneTouch, EnchantmentReturn, Config)

  // The one-touch price's row is there.
  void Validate() const;

  const EquipmentQualityRow& QualityOf(int typeId) const { return Quality.At(Equipment.At(typeId).Quality); }
};

}  // namespace tormelix
