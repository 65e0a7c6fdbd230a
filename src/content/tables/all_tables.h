// The list of the tables, for what must be done to every one of them.
#pragma once

#include "content/tables/activity_table.h"
#include "content/tables/armature_table.h"
#include "content/tables/battle_table.h"
#include "content/tables/blackhole_table.h"
#include "content/tables/buff_table.h"
#include "content/tables/chart_table.h"
#include "content/tables/common_rules_table.h"
#include "content/tables/config_table.h"
#include "content/tables/conversation_table.h"
#include "content/tables/dipper_table.h"
#include "content/tables/equipment_table.h"
#include "content/tables/font_table.h"
#include "content/tables/head_table.h"
#include "content/tables/item_table.h"
#include "content/tables/lost_ruins_table.h"
#include "content/tables/lottery_table.h"
#include "content/tables/newbie_guide_table.h"
#include "content/tables/notice_table.h"
#include "content/tables/npc_table.h"
#include "content/tables/online_table.h"
#include "content/tables/reddot_table.h"
#include "content/tables/role_table.h"
#include "content/tables/sell_table.h"
#include "content/tables/skill_table.h"
#include "content/tables/sound_table.h"
#include "content/tables/store_table.h"
#include "content/tables/strengthen_table.h"
#include "content/tables/team_table.h"
#include "content/tables/text_filter_table.h"
#include "content/tables/trial_table.h"
#include "content/tables/universe_table.h"
#include "content/tables/user_table.h"
#include "content/tables/vip_table.h"
#include "content/tables/zhenlie_table.h"
#include "content/tables/zodiac_table.h"

namespace tormelix {

// Applies one templated visitor to a list of table types, without holding any table itself.
// ForEach expands to a call for each type, from left to right, so a visitor such as `[&]<class
// Table>() { ... }` must compile for every one of them. It is passed by value and its results are
// dropped, so what it gathers has to go through captured references. An exception ends the walk
// before the remaining types. AllTables is the list to walk: including a header adds nothing to
// it, and one header can give two entries, as ArmatureTable and ArmatureInfoTable show.
template <class... Table>
struct TableList {
  // Calls `visit.template operator()<Table>()` for each.
  static void ForEach(auto visit) { (visit.template operator()<Table>(), ...); }
};

// The families, whose many small files are loaded one at a time, are not among them.
using AllTables =
    TableList<ActivityTable, ArmatureTable, ArmatureInfoTable, BattleTable, BlackHoleTable, BuffTable, ChartTable,
              CommonRulesTable, ConfigTable, ConversationTable, DipperTable, EquipmentTable, FontTable, HeadTable,
              ItemTable, LostRuinsTable, LotteryTable, NewbieGuideTable, NoticeTable, NpcTable, OnlineTable,
              RedDotTable, RoleTable, SellTable, SkillTable, SoundTable, StoreTable, StrengthenTable, TeamTable,
              TextFilterTable, TrialTable, UniverseTable, UserTable, VipTable, ZhenlieTable, ZodiacTable>;

}  // namespace tormelix
