/*
 * Keeps an entity's buffs in order, counts how many data buffs modify each attribute, and drops
 * the cached values whenever the list changes.
 */
#include "battle/buff/buff_bearer.h"

#include <algorithm>

#include "battle/buff/buff.h"

namespace tormelix::BUFF {
namespace {

std::pair<int, ObjectId> orderOf(const BuffRef& buff) { return {buff->GetRow().keyOrder, buff->GetOId()}; }

}  // namespace

void Bearer::Add(BuffRef buff) {
  count(*buff, 1);
  // The search relies on `buffs_` being sorted by `orderOf`; the object id settles equal key
  // orders.
  const auto place = std::ranges::upper_bound(buffs_, orderOf(buff), {}, orderOf);
  buffs_.insert(place, std::move(buff));
  cached_.reset();
}

void Bearer::Erase(const clsBuff& buff) {
  const auto found = std::ranges::find(buffs_, &buff, &BuffRef::get);
  // Leaving before the count matters: a buff never added would otherwise lower `modifiers_` for
  // nothing.
  if (found == buffs_.end()) return;
  count(buff, -1);
  buffs_.erase(found);
  cached_.reset();
}

// A buff's row, and so its attribute, may have changed: it is counted afresh.
void Bearer::Reorder() {
  std::ranges::sort(buffs_, {}, orderOf);
  modifiers_.fill(0);
  for (const BuffRef& buff : buffs_) count(*buff, 1);
  cached_.reset();
}

void Bearer::count(const clsBuff& buff, int change) {
  if (const std::optional<Attribute> attribute = buff.GetModifiedAttribute()) modifiers_[slot(*attribute)] += change;
}

}  // namespace tormelix::BUFF
