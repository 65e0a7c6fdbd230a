// The formation table: which roles, standing together, earn which skill.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "content/attribute.h"
#include "content/tables/setting.h"
#include "content/tables/tables.h"

namespace tormelix {

struct ZhenlieDetail {
  std::string Name;
  int Level = 1;
  // For the player. The mark ${n} stands for the progress of the n-th condition.
  std::string Condition;
  std::vector<int> AllType;  // The role types that take part.
  // Role type -> attribute -> minimum. A type that falls short counts as absent.
  std::map<int, std::map<Attribute, double>> AttributeLimit;
  std::vector<std::pair<int, int>> TypeAmount;  // A role type, and how many cells must hold it.
  std::map<int, int> Position;                  // Grid index -> the role type that must stand there.
  int CasterType = 0;
  int SkillId = 0;
  TORMELIX_FIELDS(Name, Level, Condition, AllType, AttributeLimit, TypeAmount, Position, CasterType, SkillId)

  // Otherwise each warrior that takes part holds the skill.
  bool IsCastByTroop() const { return CasterType == 1; }
};

struct ZhenlieConfig {
  Setting<std::map<int, uint32_t>> TextColor;  // Formation level -> 0xRRGGBBAA of its name.
  TORMELIX_FIELDS(TextColor)

  bool DecodeFrom(const tormelix::Value& value, Decoder& decoder);
};

struct ZhenlieTable {
  static constexpr std::string_view kPath = "autocode/zhenlie";
  static ZhenlieTable Load(const TableFile& file);

  Sheet<int, ZhenlieDetail> Detail;
  ZhenlieConfig Config;
  TORMELIX_FIELDS(Detail, Config)

  // Worked out at load: role type -> the formations that it takes part in, ascending.
  Sheet<int, std::vector<int>> byRoleType;
};

}  // namespace tormelix
