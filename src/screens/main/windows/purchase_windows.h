// The two windows that sell energy and gas for spar. Each stays open for further purchases, up to the day's limit.
#pragma once

#include <memory>

namespace tormelix::WINDOW_BASE {
class clsWindowBase;
}

namespace tormelix::BUY_ENERGY {

void Init();
void Open();

}  // namespace tormelix::BUY_ENERGY

namespace tormelix::BUY_GOLD {

void Init();
void Open();
// Null unless the window is open.
std::shared_ptr<WINDOW_BASE::clsWindowBase> GetInstance();

}  // namespace tormelix::BUY_GOLD
