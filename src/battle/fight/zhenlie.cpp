/*
 * Works out from the roles on a grid which formations are complete and which cells belong to them.
 * Candidates come from the table's lists by role type; for each, the cells are grouped by type and
 * counted against the formation's row, and it is active once no count falls short. Nothing is
 * remembered between calls, so a changed grid needs a new one. The order of a status also numbers
 * the marks in the condition text.
 */
#include "battle/fight/zhenlie.h"

#include <algorithm>
#include <cctype>

#include "core/import.h"
#include "core/util.h"

namespace tormelix::ZHENLIE {
namespace {

const ZhenlieTable& table() { return GImport<ZhenlieTable>(); }

bool meetsLimits(const BattleRole& role, const ZhenlieDetail& detail) {
  // A type without limits passes. An attribute that the role lacks counts as 0, which fails any
  // limit above 0.
  const auto limits = detail.AttributeLimit.find(role.typeId);
  return limits == detail.AttributeLimit.end() || std::ranges::all_of(limits->second, [&](const auto& limit) {
           return role.GetAttr(limit.first).value_or(0) >= limit.second;
         });
}

// Role type -> its cells, ascending. The role on a type's first cell answers the limits for all of that type.
using CellsByType = std::map<int, std::vector<int>>;

CellsByType enabledCells(const RoleMap& roleMap, const ZhenlieDetail& detail) {
  CellsByType cells;
  for (const auto& [index, role] : roleMap) cells[role->typeId].push_back(index);
  std::erase_if(cells, [&](const auto& type) { return !meetsLimits(*roleMap.at(type.second.front()), detail); });
  return cells;
}

// Replaces each "${n}" of one digit by what `text` gives for n.
template <class Text>
std::string replaceMarks(std::string_view condition, Text text) {
  std::string result;
  while (!condition.empty()) {
    // "${1}" is a mark, but "${12}" is copied as it stands, since its fourth character is not the
    // brace. The text put in for a mark is not searched for further marks.
    const bool isMark = condition.size() >= 4 && condition.starts_with("${") &&
                        std::isdigit(static_cast<unsigned char>(condition[2])) && condition[3] == '}';
    result += isMark ? text(condition[2] - '0') : std::string(1, condition[0]);
    condition.remove_prefix(isMark ? 4 : 1);
  }
  return result;
}

}  // namespace

const Sheet<int, ZhenlieDetail>& GetDetailInfo() { return table().Detail; }

const ZhenlieDetail* GetDetailInfoByType(int zhenlieId) { return table().Detail.Find(zhenlieId); }

const std::map<int, uint32_t>& GetConfigInfoByKey(std::string_view key) {
  const auto* colors = FindSetting<std::map<int, uint32_t>>(table().Config, key);
  Assert(colors != nullptr, fmt::format("the formations have no setting {}", key));
  return *colors;
}

std::vector<int> GetZhenLieIdList(int roleTypeId) {
  const std::vector<int>* ids = table().byRoleType.Find(roleTypeId);
  return ids ? *ids : std::vector<int>();
}

std::set<int> GetTypeListByRole(const BattleRole& role) {
  const std::vector<int> ids = GetZhenLieIdList(role.typeId);
  return {ids.begin(), ids.end()};
}

std::set<int> GetTypeListByRoleMap(const RoleMap& roleMap) {
  std::set<int> candidates;
  // An id that is already present is not added again, so a formation shared by two roles appears
  // once.
  for (const auto& [index, role] : roleMap) candidates.merge(GetTypeListByRole(*role));
  return candidates;
}

ZhenlieStatus GetStatusByType(const RoleMap& roleMap, int zhenlieId) {
  const ZhenlieDetail& detail = table().Detail.At(zhenlieId);
  CellsByType cells = enabledCells(roleMap, detail);

  ZhenlieStatus status;
  // For a type that is absent or misses its limits, [] adds an empty list, so `have` is 0. Cells
  // beyond the amount are counted too, so `have` can exceed `need`.
  for (const auto& [type, amount] : detail.TypeAmount) status.push_back({static_cast<int>(cells[type].size()), amount});

  std::map<int, Progress> placed;
  for (const auto& [index, type] : detail.Position) {
    // With Position {1: 7, 4: 7} and type 7 standing on cells 2 and 4, `need` becomes 2 and `have`
    // 1. The binary search relies on the ascending cells.
    ++placed[type].need;
    if (std::ranges::binary_search(cells[type], index)) ++placed[type].have;
  }
  for (const auto& [type, progress] : placed) status.push_back(progress);
  return status;
}

std::map<int, ZhenlieStatus> GetStatusAll(const RoleMap& roleMap) {
  std::map<int, ZhenlieStatus> statuses;
  for (const int id : GetTypeListByRoleMap(roleMap)) statuses.emplace(id, GetStatusByType(roleMap, id));
  return statuses;
}

bool IsStatusActivated(const ZhenlieStatus& status) {
  // An empty status passes, so a candidate whose row has neither amounts nor positions is active.
  return std::ranges::all_of(status, [](const Progress& each) { return each.have >= each.need; });
}

bool CheckByType(const RoleMap& roleMap, int zhenlieId) {
  return IsStatusActivated(GetStatusByType(roleMap, zhenlieId));
}

std::set<int> GetActived(const RoleMap& roleMap) {
  std::set<int> active = GetTypeListByRoleMap(roleMap);
  std::erase_if(active, [&](int id) { return !CheckByType(roleMap, id); });
  return active;
}

RoleMap GetRelatedList(const RoleMap& roleMap, int zhenlieId) {
  const ZhenlieDetail& detail = table().Detail.At(zhenlieId);
  CellsByType cells = enabledCells(roleMap, detail);

  RoleMap related;
  for (const auto& [index, type] : detail.Position) {
    if (std::ranges::binary_search(cells[type], index)) related.emplace(index, roleMap.at(index));
  }
  // `missing` is a copy, so the table keeps its amounts. Cells already taken by Position do not
  // lower it: type 7 on cells 1, 2 and 3, with Position {1: 7} and an amount of 1, gives cells 1
  // and 2.
  for (auto [type, missing] : detail.TypeAmount) {
    for (const int index : cells[type]) {
      if (related.emplace(index, roleMap.at(index)).second && --missing <= 0) break;
    }
  }
  return related;
}

const std::string& GetRawCondition(int zhenlieId) { return table().Detail.At(zhenlieId).Condition; }

std::string GetTextCondition(int zhenlieId) { return GetStatusCondition(zhenlieId, {}); }

std::string GetStatusCondition(int zhenlieId, const ZhenlieStatus& status) {
  return replaceMarks(GetRawCondition(zhenlieId), [&](int number) {
    // Marks count from 1: if the second entry is 1 of 3, "${2}" becomes "(1/3)". A mark without an
    // entry vanishes, which is how GetTextCondition strips them all with an empty status.
    if (number < 1 || number > std::ssize(status)) return std::string();
    return fmt::format("({}/{})", status[number - 1].have, status[number - 1].need);
  });
}

engine::Color GetColorByLevel(int level, std::string_view key) {
  const std::map<int, uint32_t>& colors = GetConfigInfoByKey(key);
  const auto color = colors.find(level);
  return color == colors.end() ? engine::kWhite : UTIL::IntToC4b(color->second);
}

bool CompareAsc(int a, int b) {
  // The id settles equal levels, so two different formations have a fixed order.
  return std::pair(table().Detail.At(a).Level, a) < std::pair(table().Detail.At(b).Level, b);
}

// Swaps the arguments instead of negating the result, because a sort needs false when both ids are
// the same.
bool CompareDesc(int a, int b) { return CompareAsc(b, a); }

}  // namespace tormelix::ZHENLIE
