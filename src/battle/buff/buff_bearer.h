// The buffs on one entity, and the values that they were last found to give its attributes.
#pragma once

#include <array>
#include <bitset>
#include <memory>
#include <optional>
#include <vector>

#include "battle/fwd.h"
#include "content/attribute.h"

namespace tormelix::BUFF {

using BuffRef = std::shared_ptr<clsBuff>;

class Bearer {
 public:
  // By index key, then in the order of attachment.
  const std::vector<BuffRef>& GetBuffs() const { return buffs_; }
  void Add(BuffRef buff);
  void Erase(const clsBuff& buff);
  // After a buff has taken a new version of its row.
  void Reorder();

  // Whether a buff on the attribute is here, enabled or not.
  bool IsModified(Attribute attribute) const { return modifiers_[slot(attribute)] > 0; }

  // Only a change of the buffs drops a cached value, a change of the entity's own values never: skills are balanced
  // around that.
  std::optional<double> FindCached(Attribute attribute) const {
    return cached_[slot(attribute)] ? std::optional(values_[slot(attribute)]) : std::nullopt;
  }
  void SetCached(Attribute attribute, std::optional<double> value) {
    cached_[slot(attribute)] = value.has_value();
    if (value) values_[slot(attribute)] = *value;
  }

 private:
  static size_t slot(Attribute attribute) { return static_cast<size_t>(attribute); }
  // Counts the buff in or out of the attribute that it modifies. A sweep takes many buffs off one after the other.
  void count(const clsBuff& buff, int change);

  std::vector<BuffRef> buffs_;
  // By attribute, the buffs here that modify it.
  std::array<int, kAttributeCount> modifiers_{};
  std::bitset<kAttributeCount> cached_;
  std::array<double, kAttributeCount> values_;
};

}  // namespace tormelix::BUFF
