// How every rule of the battle reads a fighting value: the entity's own, passed through its enabled data buffs.
#pragma once

#include <optional>

#include "battle/fight/battle_entity.h"

namespace tormelix::BUFF {

// `origin` replaces the entity's own value as the start. The cache knows only the attribute: whichever origin asked
// first answers for all until the entity's buffs change.
std::optional<double> GetBuffedAttr(Entity& entity, Attribute attribute, std::optional<double> origin = {});
std::optional<double> GetBuffedAttrWithoutCache(Entity& entity, Attribute attribute, std::optional<double> origin = {});

// The same, where an attribute that the entity lacks counts as 0.
inline double GetBuffedNumber(Entity& entity, Attribute attribute, std::optional<double> origin = {}) {
  return GetBuffedAttr(entity, attribute, origin).value_or(0);
}

// Only buffs set a status.
inline bool HasStatus(Entity& entity, Attribute status) {
  return entity.GetBearer().IsModified(status) && GetBuffedAttr(entity, status);
}

// Draws from the battle's generator only for a rate strictly between 0 and 1.
bool GetBoolByRate(std::optional<double> rate);

}  // namespace tormelix::BUFF
