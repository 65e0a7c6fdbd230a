// Whether a harmful buff lands, how much its change of hit points comes to, and what follows from dealing it.
#pragma once

#include "battle/fight/hp_change.h"
#include "battle/fwd.h"

namespace tormelix {
struct BuffRow;
struct BuffValue;
}  // namespace tormelix

namespace tormelix::BUFF {

// The hit, dodge and resist rolls, in that order. The target shows which of them stopped the buff.
bool CheckHit(const BuffRow& buff, Entity& caster, Entity& target);

// The damage formula. `change` is negative for damage.
HpChange DamageTrans(double change, Entity& caster, Entity& target, const BuffValue& typeData);

// Heals, or harms along with the energy, life steal and reflection that come of it.
void DealDamage(HpChange change, const BuffRow& buff, Entity& caster, Entity& target);

}  // namespace tormelix::BUFF
