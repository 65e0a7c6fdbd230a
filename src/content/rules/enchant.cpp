/*
 * Converts between a piece's level and `Exp` and one total of enchant points, and bases prices,
 * gains and refunds on such points. `FumoExp` holds the points of each level step. Below the top,
 * `Exp` is the progress into the next step; at the top it is the full last step, and reading and
 * writing must both keep to that.
 */
#include "content/rules/enchant.h"

#include <algorithm>
#include <numeric>

#include "content/tables/equipment_table.h"
#include "content/tables/item_table.h"

namespace tormelix {
namespace {

const EquipmentQualityRow& qualityOf(const Tables& tables, const EquipmentSaveData& piece) {
  return tables.Get<EquipmentTable>().QualityOf(piece.TypeId);
}

// `levels` must lie between 0 and the number of steps, since the end of the range is not checked.
int pointsOfLevels(const EquipmentQualityRow& quality, int levels) {
  return std::accumulate(quality.FumoExp.begin(), quality.FumoExp.begin() + levels, 0);
}

}  // namespace

int GetFumoPointTotal(const Tables& tables, const EquipmentSaveData& piece) {
  // With steps of 10, 20 and 30, a finished piece has level 3 and `Exp` 30: the clamp sums two
  // steps, and 30 + 30 gives 60.
  const EquipmentQualityRow& quality = qualityOf(tables, piece);
  // At the top, `Exp` holds the last step, which must not be counted twice.
  return pointsOfLevels(quality, std::clamp(piece.Level, 0, quality.TopLevel() - 1)) + piece.Exp;
}

int MissingFumoPoints(const Tables& tables, const EquipmentSaveData& piece) {
  const EquipmentQualityRow& quality = qualityOf(tables, piece);
  return pointsOfLevels(quality, quality.TopLevel()) - GetFumoPointTotal(tables, piece);
}

int GetFumoOneTouchCost(const Tables& tables, const EquipmentSaveData& piece) {
  const int missing = MissingFumoPoints(tables, piece);
  Assert(missing >= 0, "一键附魔的装备必须未附魔至顶级！");
  if (missing == 0) return 0;
  return tables.Get<EquipmentTable>().EnchantmentOneTouch.At("OneTouchCost").OneTouchCostFunc(missing);
}

std::optional<FumoQuote> QuoteFumo(const Tables& tables, const EquipmentSaveData& piece, const ItemCounts& materials) {
  int64_t points = 0;
  for (const auto& [typeId, count] : materials) {
    const ItemRow* item = tables.Get<ItemTable>().Item.Find(typeId);
    if (!item || !item->Fumoable || count < 0) return std::nullopt;
    // Widened before multiplying, so that a large count does not overflow an int.
    points += int64_t{item->FumoValue} * count;
  }
  // Points beyond the top level are lost, and cost nothing.
  const int64_t paid = std::min(points, int64_t{MissingFumoPoints(tables, piece)});
  // The quote keeps all the points but charges for those that fit: 50 points on a piece that lacks
  // 30, at 2 gold each, cost 60.
  return FumoQuote{points, paid * qualityOf(tables, piece).GoldPerPoint};
}

void AddFumoPoints(const Tables& tables, EquipmentSaveData& piece, int64_t points) {
  const EquipmentQualityRow& quality = qualityOf(tables, piece);
  // Starts over from the total instead of stepping on from the present level. With steps of 10, 20
  // and 30, level 1 with `Exp` 5 is 15 points; 20 more make 35, which is level 2 with `Exp` 5.
  int64_t left = GetFumoPointTotal(tables, piece) + points;
  piece.Level = 0;
  for (const int step : quality.FumoExp) {
    if (left < step) break;
    left -= step;
    ++piece.Level;
  }
  // Points left over at the top are dropped here.
  piece.Exp = piece.Level == quality.TopLevel() ? quality.FumoExp.back() : static_cast<int>(left);
}

ItemCounts GetFumoReturn(const Tables& tables, int points) {
  ItemCounts refund;
  for (const auto& [key, row] : tables.Get<EquipmentTable>().EnchantmentReturn) {
    // Rows are served in key order, each from what the earlier ones left. At 100 points an item
    // and a worth of 100, 250 points give 2 items and pass on 50. What is too little for the
    // remaining rows is not refunded.
    const int count = points / row.Reward.PointsPerItem;
    if (count <= 0) continue;
    refund[row.ItemId] = count;
    points -= count * row.Reward.Worth;
  }
  return refund;
}

}  // namespace tormelix
