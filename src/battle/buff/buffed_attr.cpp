/*
 * Reads an attribute through the cache on the entity's bearer. On a miss the enabled buffs that
 * modify it are applied in turn and the result is stored.
 */
#include "battle/buff/buffed_attr.h"

#include "battle/buff/buff.h"
#include "core/util.h"

namespace tormelix::BUFF {

std::optional<double> GetBuffedAttr(Entity& entity, Attribute attribute, std::optional<double> origin) {
  if (const std::optional<double> cached = entity.GetBearer().FindCached(attribute)) return cached;
  return GetBuffedAttrWithoutCache(entity, attribute, origin);
}

std::optional<double> GetBuffedAttrWithoutCache(Entity& entity, Attribute attribute, std::optional<double> origin) {
  if (!origin) origin = entity.GetAttr(attribute);
  std::optional<double> current = origin;
  Bearer& bearer = entity.GetBearer();
  // The count includes disabled buffs, so the loop tests each again. A buff receives both the
  // running value and the untouched origin.
  if (bearer.IsModified(attribute)) {
    for (const BuffRef& buff : bearer.GetBuffs()) {
      if (buff->GetEnabled() && buff->GetModifiedAttribute() == attribute)
        current = buff->GenBuffedData(current, origin);
    }
  }
  // An empty result clears the cache entry, so it is worked out again on each read.
  bearer.SetCached(attribute, current);
  return current;
}

bool GetBoolByRate(std::optional<double> rate) {
  if (!rate || *rate <= 0) return false;
  return *rate >= 1 || UTIL::Random() < *rate;
}

}  // namespace tormelix::BUFF
