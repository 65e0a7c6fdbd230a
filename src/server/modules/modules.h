// The server modules, a file each. A new one adds its function here and to `AllHandlers`.
#pragma once

#include "content/messages/pay.h"
#include "server/game/handlers.h"

namespace tormelix::server {

Handlers AllHandlers();

void AddAchievementHandlers(Handlers& handlers);
void AddBlackHoleHandlers(Handlers& handlers);
void AddCDKeyHandlers(Handlers& handlers);
void AddColonyHandlers(Handlers& handlers);
void AddChartTaskHandlers(Handlers& handlers);
void AddDailyTaskHandlers(Handlers& handlers);
void AddDeveloperHandlers(Handlers& handlers);
void AddDipperHandlers(Handlers& handlers);
void AddEquipmentHandlers(Handlers& handlers);
void AddGmHandlers(Handlers& handlers);
void AddGuideHandlers(Handlers& handlers);
void AddImHandlers(Handlers& handlers);
void AddItemHandlers(Handlers& handlers);
void AddLostRuinsHandlers(Handlers& handlers);
void AddLotteryHandlers(Handlers& handlers);
void AddMailHandlers(Handlers& handlers);
void AddOnlineHandlers(Handlers& handlers);
void AddPayHandlers(Handlers& handlers);
void AddRoleHandlers(Handlers& handlers);
void AddShopHandlers(Handlers& handlers);
void AddSignLoginHandlers(Handlers& handlers);
void AddTencentMarketHandlers(Handlers& handlers);
void AddTianTiHandlers(Handlers& handlers);
void AddTrialHandlers(Handlers& handlers);
void AddUserHandlers(Handlers& handlers);
void AddUserSettingHandlers(Handlers& handlers);
void AddZodiacHandlers(Handlers& handlers);

// A first win on the Normal track of a planet whose lessons follow it marks them as due.
void NoteFirstWin(Context& context, int planetId);
// Every lesson and level guide done, for a player who starts with the forced guide behind him.
void FinishEveryGuide(Context& context);
// Every guide finished but that lesson or level guide and those that come after it: the lessons after it in the
// table, the level guides of higher levels. No guide is in progress.
void ReopenGuidesFrom(Context& context, std::string_view event);
// Whether the player's record has that lesson or level guide done.
bool IsGuideFinished(Context& context, std::string_view event);

BillMap UnfinishedBills(const Context& context);

// What has happened on the ladder while the player was away: attacks on its defence, the evening's reward.
void CatchUpLadder(Context& context);
// The reward of the black hole's rank on a day that has ended since the player was last seen.
void CatchUpBlackHole(Context& context);

// Stocks the zodiac shop at a login of the week.
void CatchUpZodiac(Context& context);
// A good of the zodiac shop is no item: its effect joins the buffs of the climb.
void AddZodiacBuff(Context& context, int itemTypeId);

// The colony's invasions while the player was away. At login, whose reply carries the record whole, nothing of them
// is left for the next sync.
void CatchUpColony(Context& context, bool deliversRecord);

}  // namespace tormelix::server
