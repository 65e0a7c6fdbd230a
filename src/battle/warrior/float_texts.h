// The numbers and marks that rise from a warrior's head. Damage and heals scatter by draws from the battle's generator,
// so showing them is part of a battle's course.
#pragma once

#include <string_view>

#include "battle/fight/hp_change.h"
#include "battle/fwd.h"

namespace tormelix::WARRIOR {

void ShowDamage(const clsWarrior& warrior, double amount, const HpChange& kind);
void ShowHeal(const clsWarrior& warrior, double amount);
void ShowEnergy(const clsWarrior& warrior, double change);
void ShowMark(const clsWarrior& warrior, std::string_view picture);

}  // namespace tormelix::WARRIOR
