// What the summon camp can do for the player now: a flag for every unit and every star skill of the tables. A unit or
// star skill not yet had can be unlocked from the pieces in the bag; one that is had can grow. Only the units that the
// camp lists can be flagged, since nowhere else can the player act on one.
#pragma once

#include <map>

#include "content/save_data.h"
#include "content/tables/role_table.h"
#include "content/tables/tables.h"

namespace tormelix {

struct SummonRedDots {
  std::map<int, bool> roles;       // Every row of the unit table; false for those that the camp does not list.
  std::map<int, bool> starSkills;  // Every row of the star-skill table.
  bool heroList = false;           // Some flagged unit is a hero or of a race.
  bool starSkillList = false;      // Some star skill is flagged.
  bool any = false;                // Some unit or star skill is flagged, whatever its kind.
};

// Whether the camp's unit list shows the unit at all: heroes and plain units of the base roster, save two heroes that
// it never offers. The variants above the roster fight as their models do, and nobody summons them.
bool IsCampListed(int typeId, const RoleRow& row);

// Whether the bag holds the pieces of the price. Gas is not considered, and a price without pieces is never met.
bool CheckCanSummon(const Requirement& requirement, const ItemCounts& bag);

SummonRedDots CheckSummonRedDots(const Tables& tables, const UserSaveData& user);

}  // namespace tormelix
