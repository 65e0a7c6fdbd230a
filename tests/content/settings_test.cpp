// The sheets of settings, and the cells whose form the tables fix, are read strictly when their table loads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/disk.h"
#include "base/json.h"
#include "base/package.h"
#include "content/tables/all_tables.h"
#include "content/tables/colony_defender_table.h"

namespace tormelix {
namespace {

using testing::HasSubstr;

// The shipped table at `path`, with the entry at the end of `keys` set to `value`, or left out for nil.
std::string Edited(std::string_view path, std::initializer_list<std::string_view> keys, const Value& value) {
  // The file is decoded anew on each call, so an edit made for one case is never seen by the next.
  Value root = JSON::Decode(*ReadFile(PackageDir() + "/" + std::string(path) + ".json"));
  Value* at = &root;
  // `depth` counts the keys taken so far, and only the last key is edited. For {"Fight",
  // "backGrid"} the first pass gives 1 < 2 and steps into Fight; the second gives 2 and changes
  // backGrid there.
  for (size_t depth = 0; const std::string_view key : keys) {
    Value::Map& entries = at->AsMap();
    // The map is searched entry by entry as a list of pairs. Keys are compared as text, so row 13
    // of DailyTask has to be asked for as "13".
    const auto entry = std::ranges::find_if(entries, [&](const auto& each) { return each.first == Value(key); });
    if (++depth < keys.size()) {
      // Each key before the last must name an entry that the file holds, because the walk goes on
      // through the entry found.
      at = &entry->second;
    } else if (value.IsNil()) {
      // A nil value therefore also needs an entry that exists, as there must be something to take
      // out.
      entries.erase(entry);
    } else if (entry == entries.end()) {
      // A key that the file lacks is added at the end. The case of fightLeave relies on this to
      // bring in a field that the table doesn't know.
      entries.emplace_back(key, value);
    } else {
      entry->second = value;
    }
  }
  return JSON::Encode(root);
}

// Wraps a setting in the form that its cell has in the file, so that a case spoils only what is
// inside. Row(0) gives {"Value": 0}, while the bare map of the backGrid case lacks the column
// itself.
Value Row(Value value) { return Value::Map{{"Value", std::move(value)}}; }

// Each case spoils one entry of a shipped table and reloads that table from the edited text. The
// reload has to throw, and the error has to name the place by sheet, row and column, as far down
// as the fault lies.
TEST(SettingsTest, ATableWithoutARowOrWithABadValueIsRefusedByName) {
  const struct {
    std::string_view path;
    std::initializer_list<std::string_view> keys;
    Value value;  // Nil leaves the entry out.
    std::string_view message;
  } refused[] = {
      {ConfigTable::kPath, {"Resolution", "EnableStats"}, Value(), "Resolution: lacks the column EnableStats"},
      {ConfigTable::kPath,
       {"Resolution", "EnableStats"},
       Row("no"),
       "Resolution.EnableStats.Value: expected a boolean"},
      {ConfigTable::kPath, {"Fight", "backGrid"}, Value::Map{}, "Fight.backGrid: lacks the column Value"},
      {ConfigTable::kPath, {"Fight", "backGrid"}, Value(), "Fight: lacks the column backGrid"},
      {ConfigTable::kPath, {"Fight", "airforceLogicHeight"}, Row(0), "Fight: airforceLogicHeight must be above 0"},
      {ConfigTable::kPath, {"Fight", "fightLeaveTime"}, Row("3"), "Fight.fightLeaveTime.Value: expected a number"},
      {ConfigTable::kPath, {"Fight", "fightLeave"}, Row(3), "Fight.fightLeave: unknown field"},
      {ConfigTable::kPath, {"Fight"}, Value(), "lacks the column Fight"},
      {ZhenlieTable::kPath, {"Config", "TextColor"}, Value(), "Config: lacks the column TextColor"},
      {ZhenlieTable::kPath, {"Config", "TextColor"}, Row(Value::Map{{"1", "red"}}), "Config.TextColor.Value.1"},
      {ZhenlieTable::kPath, {"Config"}, Value(), "lacks the column Config"},
      {ActivityTable::kPath,
       {"DailyTask", "13", "Param"},
       Value::Array{"12:0", "14:00", 60},
       "DailyTask.13.Param.1: a time of day is written like 12:00"},
      {ActivityTable::kPath,
       {"DailyTask", "13", "Param"},
       Value::Array{"12:00", "14h00", 60},
       "DailyTask.13.Param.2: a time of day is written like 12:00"},
      {ActivityTable::kPath,
       {"DailyTask", "13", "Param"},
       Value::Array{"12:00", "24:00", 60},
       "DailyTask.13.Param.2: no such time of day"},
      {ActivityTable::kPath,
       {"DailyTask", "13", "Param"},
       Value::Array{720, "14:00", 60},
       "DailyTask.13: a time window's Param is a start, an end and an amount"},
      {ActivityTable::kPath,
       {"DailyTask", "1", "Param"},
       Value::Array{"12:00"},
       "DailyTask.1: Param must be one number"},
      {ColonyDefenderTable::kPath, {"Config"}, Value(), "lacks the column Config"},
      {DipperTable::kPath, {"Config"}, Value(), "lacks the column Config"},
      {EquipmentTable::kPath, {"Config"}, Value(), "lacks the column Config"},
      {LostRuinsTable::kPath, {"Config"}, Value(), "lacks the column Config"},
      {UserTable::kPath, {"Config"}, Value(), "lacks the column Config"},
      {BlackHoleTable::kPath, {"RefreshCost", "RefreshConfig"}, Value(), "the resets have no row RefreshConfig"},
      {EquipmentTable::kPath, {"EnchantmentOneTouch", "OneTouchCost"}, Value(), "has no row OneTouchCost"},
      {VipTable::kPath, {"VIP", "9", "ColonyProduceRate"}, Value(1.155), "level 9 is not a decimal of at most two"},
  };
  // One set of tables serves all the cases. That works because each edit starts from the shipped
  // file and not from the text of the case before.
  Tables tables;
  // A table reloads only once it is loaded.
  tables.Get<ConfigTable>();
  // A case for a further table needs its own Get here as well.
  tables.Get<ZhenlieTable>();
  tables.Get<ActivityTable>();
  tables.Get<ColonyDefenderTable>();
  tables.Get<DipperTable>();
  tables.Get<EquipmentTable>();
  tables.Get<LostRuinsTable>();
  tables.Get<UserTable>();
  tables.Get<BlackHoleTable>();
  tables.Get<VipTable>();
  for (const auto& [path, keys, value, message] : refused) {
    try {
      tables.Reload(path, Edited(path, keys, value));
      // Reached only when the reload accepts the spoiled text. The message tells which case it
      // was.
      ADD_FAILURE() << "loaded: " << message;
    } catch (const Error& error) {
      // Only a part of the text is compared, so a case can give just the place, as
      // "Config.TextColor.Value.1" does.
      EXPECT_THAT(error.what(), HasSubstr(message));
    }
  }
}

// The counterpart of the refusals: the untouched files load, and leaving out fightLeaveTime is
// accepted although a text in its place is refused.
TEST(SettingsTest, TheShippedSettingsLoadAndOnlyTheLeaveTimeFallsBack) {
  Tables tables;
  EXPECT_FALSE(tables.Get<ConfigTable>().Resolution.EnableStats.Value);
  EXPECT_EQ(tables.Get<ZhenlieTable>().Config.TextColor.Value.at(1), 3874619391u);
  const DailyTaskRow& noon = tables.Get<ActivityTable>().DailyTask.At(13);
  // The window is counted in minutes from midnight, so 12:00 to 14:00 is 720 to 840.
  EXPECT_EQ(noon.Window(), std::pair(12 * 60, 14 * 60));
  // Encoding gives back the times as they were written, not the minutes they were read into.
  EXPECT_EQ(Encode(noon.Param), (Value::Array{"12:00", "14:00", 60}));
  EXPECT_EQ(tables.Get<ActivityTable>().DailyTask.At(16).Window(), std::nullopt) << "one value: never claimable";

  tables.Reload(ConfigTable::kPath, Edited(ConfigTable::kPath, {"Fight", "fightLeaveTime"}, Value()));
  // 3 is the fallback for the missing row. The table is fetched again after the reload instead of
  // being kept by reference from before.
  EXPECT_EQ(tables.Get<ConfigTable>().Fight.fightLeaveTime.Value, 3);
  // The neighbouring row still comes from the file, so the fallback covers the one row and not the
  // whole sheet.
  EXPECT_EQ(tables.Get<ConfigTable>().Fight.fightLeaveGrid.Value, 12);
}

}  // namespace
}  // namespace tormelix
