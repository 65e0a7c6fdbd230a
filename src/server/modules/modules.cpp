/*
 * Builds the server's full set of request handlers. `AllHandlers` passes one `Handlers` object
 * through each module's function in turn, and each adds its own handlers to it; the filled object
 * is then returned by value. A module that is declared but not called here adds nothing to the
 * set.
 */
#include "server/modules/modules.h"

namespace tormelix::server {

Handlers AllHandlers() {
  Handlers handlers;
  AddAchievementHandlers(handlers);
  AddBlackHoleHandlers(handlers);
  AddCDKeyHandlers(handlers);
  AddColonyHandlers(handlers);
  AddChartTaskHandlers(handlers);
  AddDailyTaskHandlers(handlers);
  AddDeveloperHandlers(handlers);
  AddDipperHandlers(handlers);
  AddEquipmentHandlers(handlers);
  AddGmHandlers(handlers);
  AddGuideHandlers(handlers);
  AddImHandlers(handlers);
  AddItemHandlers(handlers);
  AddLostRuinsHandlers(handlers);
  AddLotteryHandlers(handlers);
  AddMailHandlers(handlers);
  AddOnlineHandlers(handlers);
  AddPayHandlers(handlers);
  AddRoleHandlers(handlers);
  AddShopHandlers(handlers);
  AddSignLoginHandlers(handlers);
  AddTencentMarketHandlers(handlers);
  AddTianTiHandlers(handlers);
  AddTrialHandlers(handlers);
  AddUserHandlers(handlers);
  AddUserSettingHandlers(handlers);
  AddZodiacHandlers(handlers);
  return handlers;
}

}  // namespace tormelix::server
