// How long the data tables take to load, and their formulas to run.
#include <benchmark/benchmark.h>

#include <chrono>

#include "base/disk.h"
#include "base/json.h"
#include "base/package.h"
#include "content/activity_table.h"
#include "content/armature_table.h"
#include "content/battle_table.h"
#include "content/buff_table.h"
#include "content/chart_table.h"
#include "content/common_rules_table.h"
#include "content/config_table.h"
#include "content/conversation_table.h"
#include "content/equipment_table.h"
#include "content/font_table.h"
#include "content/formula/evaluator.h"
#include "content/formula/host.h"
#include "content/head_table.h"
#include "content/item_table.h"
#include "content/notice_table.h"
#include "content/npc_table.h"
#include "content/online_table.h"
#include "content/reddot_table.h"
#include "content/reward_table.h"
#include "content/role_table.h"
#include "content/sell_table.h"
#include "content/skill_table.h"
#include "content/sound_table.h"
#include "content/store_table.h"
#include "content/team_table.h"
#include "content/text_filter_table.h"
#include "content/universe_table.h"
#include "content/user_table.h"
#include "content/vip_table.h"
#include "content/zhenlie_table.h"

namespace tormelix {
namespace {

using Seconds = std::chrono::duration<double>;

Seconds timeOf(auto work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::steady_clock::now() - start;
}

void parseFile(std::string_view path) {
  const Value root = JSON::Decode(ReadFile(fmt::format("{}/{}.json", PackageDir(), path)).value());
  benchmark::DoNotOptimize(root);
}

template <class Table>
void parse() {
  if constexpr (requires { Table::kFolder; }) {
    const Tables tables;
    for (const std::string& name : tables.List<Table>()) parseFile(fmt::format("{}/{}", Table::kFolder, name));
  } else {
    parseFile(Table::kPath);
  }
}

template <class Table>
void load(const Tables& tables) {
  if constexpr (requires { Table::kFolder; }) {
    for (const std::string& name : tables.List<Table>()) tables.Find<Table>(name);
  } else {
    tables.Get<Table>();
  }
}

template <class... Table>
struct TableList {
  static void Parse() { (parse<Table>(), ...); }
  static void Load(const Tables& tables) { (load<Table>(tables), ...); }
};

using MeasuredTables =
    TableList<ActivityTable, ArmatureTable, ArmatureInfoTable, BattleTable, BuffTable, ChartTable, CommonRulesTable,
              ConfigTable, ConversationTable, EquipmentTable, FontTable, HeadTable, ItemTable, NoticeTable, NpcTable,
              OnlineTable, RedDotTable, RewardFamily, RoleTable, SellTable, SkillTable, SoundTable, StoreTable,
              TeamModule, TeamTable, TextFilterTable, UniverseTable, UserTable, VipTable, ZhenlieTable>;

// Loading into typed rows with compiled formulas, against only parsing the same files. The aim is a ratio of at most 2.
void load_vs_parse(benchmark::State& state) {
  Seconds parsing{}, loading{};
  for (auto _ : state) {
    parsing += timeOf(MeasuredTables::Parse);
    const Tables tables;
    loading += timeOf([&] { MeasuredTables::Load(tables); });
  }
  state.counters["load_ms"] = {loading.count() * 1000, benchmark::Counter::kAvgIterations};
  state.counters["ratio"] = loading / parsing;
}
BENCHMARK(load_vs_parse)->Unit(benchmark::kMillisecond);

// The formulas behind one hit of a normal attack.
void formulas_of_a_hit(benchmark::State& state) {
  constexpr int kNormalAttack = 11011;
  struct : FormulaSubject {
    std::optional<double> ReadPlain(Attribute) override { return 137; }
  } unit;
  const Tables tables;
  const SkillRow& skill = tables.Get<SkillTable>().Skill.At(kNormalAttack);
  const BuffRow& buff = tables.Get<BuffTable>().Detail.At(skill.BuffTypeList.front());
  Evaluator evaluator;
  for (auto _ : state) {
    const auto data = std::make_shared<FormulaRecord>(skill.EvaluateBuffParam({evaluator, nullptr, 1, &unit, &unit}));
    const BuffScope scope{evaluator, nullptr, &unit, &unit, &unit, data};
    benchmark::DoNotOptimize(buff.EvaluateEnabled(scope) + buff.EvaluateDuration(scope) + buff.EvaluateInterval(scope) +
                             buff.EvaluateCount(scope));
    benchmark::DoNotOptimize(buff.typeRow->Modify(evaluator, buff.EvaluateTypeData(scope), 1000));
  }
}
BENCHMARK(formulas_of_a_hit);

}  // namespace
}  // namespace tormelix
