// The battle as the formulas of skills and buffs see it: their `functionList` and their `callbackList`.
#pragma once

#include "content/formula/host.h"

namespace tormelix::BUFF {

FormulaHost& GetFormulaHost();

}  // namespace tormelix::BUFF
