/*
 * Starts the modules in two passes over one constant table. InitModules goes through the rows from
 * top to bottom and calls each Init, and GSystemStartup later does the same for each
 * SystemStartup. The boot calls them in that order, so a SystemStartup may rely on the Init of any
 * row, while an Init can rely only on the Inits of the rows above it. The table holds no state of
 * its own: when the client restarts the logic, the boot runs both passes again, on a fresh
 * runtime.
 */
#include "app/module_table.h"

#include "account/account.h"
#include "account/error_report.h"
#include "account/pay.h"
#include "battle/buff/buff.h"
#include "battle/skill/skill.h"
#include "core/debug_dump.h"
#include "core/debugger.h"
#include "core/event.h"
#include "core/profiler.h"
#include "net/network.h"
#include "player/chart_task.h"
#include "player/mail.h"
#include "player/shop.h"
#include "player/user.h"
#include "screens/bag/item_window.h"
#include "screens/battle/hud/ui_battle.h"
#include "screens/blackhole/blackhole.h"
#include "screens/campaign/chapter_layer.h"
#include "screens/campaign/nebular_conversation.h"
#include "screens/campaign/planet_road.h"
#include "screens/colony/colony_ui.h"
#include "screens/common/cmd.h"
#include "screens/common/guide_report.h"
#include "screens/common/purchase_links.h"
#include "screens/debug/combat_editor_window.h"
#include "screens/debug/debug_ui.h"
#include "screens/debug/default_cmd.h"
#include "screens/debug/fight_cmd.h"
#include "screens/debug/gm_cmd.h"
#include "screens/debug/test_cmd.h"
#include "screens/debug/trace_back_window.h"
#include "screens/dipper/dipper.h"
#include "screens/guide/level_guide.h"
#include "screens/guide/newbie.h"
#include "screens/guide/optional_guide.h"
#include "screens/hero/equipment_enchant.h"
#include "screens/hero/hero_role_window.h"
#include "screens/ladder/tian_ti.h"
#include "screens/login/scrolling_notices.h"
#include "screens/lottery/lottery.h"
#include "screens/main/main_scene.h"
#include "screens/main/windows/purchase_windows.h"
#include "screens/main/windows/user_levelup_window.h"
#include "screens/rewards/achievement_window.h"
#include "screens/rewards/cdkey_window.h"
#include "screens/rewards/daily_task_window.h"
#include "screens/rewards/mail_window.h"
#include "screens/rewards/online_reward_window.h"
#include "screens/rewards/sign_in_window.h"
#include "screens/ruins/ruins_main.h"
#include "screens/social/chat_widget.h"
#include "screens/social/gameplay_overview.h"
#include "screens/social/personal_windows.h"
#include "screens/social/ranking.h"
#include "screens/store/shops.h"
#include "screens/store/store_window.h"
#include "screens/summon/summon_camp_window.h"
#include "screens/summon/summon_reddot.h"
#include "screens/trial/trial.h"
#include "screens/zodiac/zodiac.h"
#include "ui/layout_cache.h"
#include "ui/node_pool.h"
#include "ui/shader.h"
#include "ui/sound.h"
#include "ui/window/window_manager.h"

namespace tormelix {
namespace {

// One row of the table. A row names just the functions its module has, and the one left out stays
// null and is skipped in its pass. Where both are given, Init has to be written first, as
// designated initializers must follow the order of the fields.
struct Module {
  void (*Init)() = nullptr;
  void (*SystemStartup)() = nullptr;
};

// The position of a row counts in both passes, so moving one that has both functions shifts its
// module twice. NEWBIE::Init, for example, runs between GUIDE_REPORT::Init and
// OPTIONAL_GUIDE::Init, but NEWBIE::SystemStartup waits until the last Init, ERROR_REPORT's, is
// done, and then runs between those of PROTO and USER_LEVELUP_WINDOW. Likewise EVENT stands above
// PAY, and yet PAY::Init runs before EVENT::SystemStartup. A module listed twice would be started
// twice.
constexpr Module kModules[] = {
    {.SystemStartup = PROFILER::SystemStartup},
    {.SystemStartup = ACCOUNT::SystemStartup},
    {.Init = NETWORK::Init},
    {.Init = CMD::Init},
    {.Init = SHADER::Init},
    {.SystemStartup = EVENT::SystemStartup},
    {.Init = PAY::Init},
    {.Init = USER::Init},
    {.SystemStartup = CHART_TASK::SystemStartup},
    {.Init = SHOP::Init},
    {.SystemStartup = PROTO::SystemStartup},
    {.Init = UI_BASE::Init},
    {.Init = WINDOW_BASE::Init},
    {.Init = GUIDE_REPORT::Init},
    {.Init = NEWBIE::Init, .SystemStartup = NEWBIE::SystemStartup},
    {.Init = OPTIONAL_GUIDE::Init},
    {.Init = LEVEL_GUIDE::Init},
    {.Init = PURCHASE_LINKS::Init},
    {.SystemStartup = USER_LEVELUP_WINDOW::SystemStartup},
    {.Init = CYCLE_BULLETINBOARD_WINDOW::Init},
    {.Init = UI_BATTLE::Init},
    {.Init = BUY_ENERGY::Init},
    {.Init = BUY_GOLD::Init},
    {.Init = DAILY_TASK_WINDOW::Init},
    {.Init = ACHIEVEMENT_WINDOW::Init},
    {.Init = USER_DAILYSIGNIN_WINDOW::Init},
    {.Init = MAIL_WINDOW::Init},
    {.Init = ONLINE_REWARD_WINDOW::Init},
    {.Init = CDKEY_WINDOW::Init},
    {.Init = STORE_WINDOW::Init},
    {.Init = SHOP_NORMAL::Init},
    {.Init = SHOP_AUCTION::Init},
    {.Init = SHOP_BLACK::Init},
    {.Init = SHOP_TIANTI::Init},
    {.Init = CHART_NEBULAR_LAYER::Init},
    {.Init = CHAPTER_LAYER::Init},
    {.Init = HERO_ROLE_WINDOW::Init},
    {.Init = ITEM_WINDOW::Init},
    {.Init = EQUIPMENT_ENCHANT::Init},
    {.Init = MAIN_SCENE::Init},
    {.Init = LOTTERY::Init},
    {.Init = SUMMON_CAMP_WINDOW::Init},
    {.Init = ROLE_SUMMON_WINDOW::Init},
    {.Init = TRIAL::Init, .SystemStartup = TRIAL::SystemStartup},
    {.Init = BLACKHOLE::Init},
    {.Init = DIPPER::Init},
    {.Init = LOST_RUINS::Init},
    {.Init = NEBULAR_CONVERSATION::registerConversation},
    {.Init = SKILL::Init},
    {.Init = BUFF::Init},
    {.Init = MAIL::Init},
    {.Init = CHAT_WIDGET::Init},
    {.Init = PERSONAL_WINDOWS::Init},
    {.Init = GAMEPLAY_OVERVIEW_WINDOW::Init},
    {.Init = RANKING_LIST_WINDOW_EX::Init},
    {.Init = TIAN_TI::Init},
    {.Init = COLONY_UI::Init},
    {.Init = ZODIAC::Init, .SystemStartup = ZODIAC::SystemStartup},
    {.Init = SOUND::Init},
    {.Init = DEBUG_DUMP::Init},
    {.Init = LDB::Init},
    {.Init = TRACE_BACK_WINDOW::Init},
    {.Init = DEBUGUI::Init, .SystemStartup = DEBUGUI::SystemStartup},
    {.Init = DEFAULT_CMD::Init},
    {.Init = GM_CMD::Init},
    {.Init = FIGHT_CMD::Init},
    {.Init = TEST_CMD::Init},
    {.Init = COMBAT_EDITOR_WINDOW::Init},
    {.Init = ERROR_REPORT::Init},
};

}  // namespace

// Nothing is caught here. An Init that throws also keeps the caller from going on to
// GSystemStartup, and in the game from the preloading and the login window behind it.
void InitModules() {
  for (const Module& entry : kModules) {
    if (entry.Init) entry.Init();
  }
}

// Has to follow a complete InitModules, and does not check that it did. Ten rows have work here,
// from PROFILER first to DEBUGUI last.
void GSystemStartup() {
  for (const Module& entry : kModules) {
    if (entry.SystemStartup) entry.SystemStartup();
  }
}

}  // namespace tormelix
