/*
 * Decodes the reward roll's three sheets and then follows the keys between them, from rewards to
 * events, events to items and items to their replacements. The first key without a row fails the
 * load.
 */
#include "content/tables/reward_roll_table.h"

#include <fmt/format.h>

#include "base/codec.h"

namespace tormelix {

RewardRollTable RewardRollTable::Load(const TableFile& file) {
  RewardRollTable table = DecodeAs<RewardRollTable>(file.root, file.name);
  // Names the sheet and row that hold the bad key as well as the key itself, as in "Primary.7:
  // event 12 has no row" after the file's name.
  const auto check = [&](bool holds, std::string_view sheet, int key, std::string_view what, int named) {
    if (!holds) Fail(fmt::format("{}: {}.{}: {} {} has no row", file.name, sheet, key, what, named));
  };
  for (const auto& [key, reward] : table.Primary) {
    for (const auto& [event, weight] : reward.EventCom) check(table.Events.Find(event), "Primary", key, "event", event);
  }
  for (const auto& [key, event] : table.Events) {
    for (const auto& [item, weight] : event.ItemCom) check(table.Items.Find(item), "Events", key, "item", item);
  }
  for (const auto& [key, item] : table.Items) {
    // Only items with a rule name replacements, which must be rows of this same sheet.
    if (!item.TransRule) continue;
    for (const int replacement : item.TransRule->ReplaceType) {
      check(table.Items.Find(replacement), "Items", key, "item", replacement);
    }
  }
  return table;
}

}  // namespace tormelix
