// One change of an entity's hit points.
#pragma once

namespace tormelix {

struct HpChange {
  double Hp = 0;  // Negative for damage.
  bool crit = false;
  bool normal = false;  // From a normal attack.
  bool vampire = false;
  bool reflect = false;
};

}  // namespace tormelix
