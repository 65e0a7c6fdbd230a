// Enchanting a worn piece: its points, their prices, and their refund when the piece is used up.
#pragma once

#include "content/save_data.h"
#include "content/tables/tables.h"

namespace tormelix {

// The points spent on a piece, and those that it lacks to the top level.
int GetFumoPointTotal(const Tables& tables, const EquipmentSaveData& piece);
int MissingFumoPoints(const Tables& tables, const EquipmentSaveData& piece);

// The crystal that finishes a piece; 0 when it is finished.
int GetFumoOneTouchCost(const Tables& tables, const EquipmentSaveData& piece);

struct FumoQuote {
  int64_t points = 0;
  int64_t gold = 0;  // For the points up to the top level: those beyond it are lost, and cost nothing.
};

// None when one of the items is no enchant material, or its count is negative.
std::optional<FumoQuote> QuoteFumo(const Tables& tables, const EquipmentSaveData& piece, const ItemCounts& materials);

void AddFumoPoints(const Tables& tables, EquipmentSaveData& piece, int64_t points);

ItemCounts GetFumoReturn(const Tables& tables, int points);

}  // namespace tormelix
