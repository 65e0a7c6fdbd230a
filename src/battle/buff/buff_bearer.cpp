#include "battle/buff/buff_bearer.h"

#include <algorithm>

#include "battle/buff/buff.h"

namespace tormelix::BUFF {

void Bearer::Add(BuffRef buff) {
  const auto order = [](const BuffRef& each) { return std::pair(each->GetRow().keyOrder, each->GetOId()); };
  const auto place = std::ranges::upper_bound(buffs_, order(buff), {}, order);
  buffs_.insert(place, std::move(buff));
  onChanged();
}

void Bearer::Erase(const clsBuff& buff) {
  if (std::erase_if(buffs_, [&](const BuffRef& each) { return each.get() == &buff; }) > 0) onChanged();
}

void Bearer::onChanged() {
  cached_.reset();
  modified_.reset();
  for (const BuffRef& buff : buffs_) {
    if (const std::optional<Attribute> attribute = buff->GetModifiedAttribute()) modified_.set(slot(*attribute));
  }
}

}  // namespace tormelix::BUFF
