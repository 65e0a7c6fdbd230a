/*
 * Chooses the fitting policy from the window's shape and hands it to the director with the design
 * size.
 */
#include "core/display.h"

#include "core/const.h"
#include "core/log.h"
#include "core/runtime.h"
#include "engine/director.h"

namespace tormelix {

void SetUpDisplay() {
  const double ratio = CONST::DEVICE_WIDTH() / CONST::DEVICE_HEIGHT();
  // 960 by 640 gives 1.5 and keeps the height; 1920 by 1080 equals 16.0 / 9 and keeps the width.
  const bool fixedHeight = ratio >= 1.5 && ratio < 16.0 / 9;
  Printf("policyType\t{}", fixedHeight ? "FIXED_HEIGHT" : "FIXED_WIDTH");
  GetDirector().SetDesignResolution(
      {CONST::SCREEN_WIDTH(), CONST::SCREEN_HEIGHT()},
      fixedHeight ? engine::ResolutionPolicy::FixedHeight : engine::ResolutionPolicy::FixedWidth);
}

}  // namespace tormelix
