#include "battle/buff/buff_bearer.h"

#include <algorithm>

#include "battle/buff/buff.h"

namespace tormelix::BUFF {
namespace {

std::pair<int, ObjectId> orderOf(const BuffRef& buff) { return {buff->GetRow().keyOrder, buff->GetOId()}; }

}  // namespace

void Bearer::Add(BuffRef buff) {
  const auto place = std::ranges::upper_bound(buffs_, orderOf(buff), {}, orderOf);
  buffs_.insert(place, std::move(buff));
  onChanged();
}

void Bearer::Erase(const clsBuff& buff) {
  if (std::erase_if(buffs_, [&](const BuffRef& each) { return each.get() == &buff; }) > 0) onChanged();
}

void Bearer::Reorder() {
  std::ranges::sort(buffs_, {}, orderOf);
  onChanged();
}

void Bearer::onChanged() {
  cached_.reset();
  modified_.reset();
  for (const BuffRef& buff : buffs_) {
    if (const std::optional<Attribute> attribute = buff->GetModifiedAttribute()) modified_.set(slot(*attribute));
  }
}

}  // namespace tormelix::BUFF
