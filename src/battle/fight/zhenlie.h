// Formation bonuses: which of them the roles of a grid could earn, how far they have got, and how screens show that.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/rules/battle_role.h"
#include "content/tables/zhenlie_table.h"
#include "engine/geometry.h"

namespace tormelix::ZHENLIE {

struct Progress {
  int have = 0;
  int need = 0;

  bool operator==(const Progress&) const = default;
};

// An entry for each condition: the amounts in their order, then the cells of each placed role type by ascending id.
using ZhenlieStatus = std::vector<Progress>;

const Sheet<int, ZhenlieDetail>& GetDetailInfo();
// Null for an id without a row. The functions below throw for one.
const ZhenlieDetail* GetDetailInfoByType(int zhenlieId);
const std::map<int, uint32_t>& GetConfigInfoByKey(std::string_view key);

// The formations that a role type takes part in, ascending.
std::vector<int> GetZhenLieIdList(int roleTypeId);
std::set<int> GetTypeListByRole(const BattleRole& role);
// The candidates: those that any of the roles takes part in.
std::set<int> GetTypeListByRoleMap(const RoleMap& roleMap);

ZhenlieStatus GetStatusByType(const RoleMap& roleMap, int zhenlieId);
std::map<int, ZhenlieStatus> GetStatusAll(const RoleMap& roleMap);
bool IsStatusActivated(const ZhenlieStatus& status);
bool CheckByType(const RoleMap& roleMap, int zhenlieId);
std::set<int> GetActived(const RoleMap& roleMap);
// The cells that take part, also while the formation is incomplete.
RoleMap GetRelatedList(const RoleMap& roleMap, int zhenlieId);

// The condition as it is written; without its marks; with "(have/need)" for each of them.
const std::string& GetRawCondition(int zhenlieId);
std::string GetTextCondition(int zhenlieId);
std::string GetStatusCondition(int zhenlieId, const ZhenlieStatus& status);

// White for a level without a colour.
engine::Color GetColorByLevel(int level, std::string_view key = "TextColor");

// Orders by level, then by id.
bool CompareAsc(int a, int b);
bool CompareDesc(int a, int b);

}  // namespace tormelix::ZHENLIE
