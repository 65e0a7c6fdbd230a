// The list of the tables, for what must be done to every one of them.
#pragma once

#include "content/activity_table.h"
#include "content/armature_table.h"
#include "content/battle_table.h"
#include "content/buff_table.h"
#include "content/chart_table.h"
#include "content/common_rules_table.h"
#include "content/config_table.h"
#include "content/conversation_table.h"
#include "content/equipment_table.h"
#include "content/font_table.h"
#include "content/head_table.h"
#include "content/item_table.h"
#include "content/notice_table.h"
#include "content/npc_table.h"
#include "content/online_table.h"
#include "content/reddot_table.h"
#include "content/role_table.h"
#include "content/sell_table.h"
#include "content/skill_table.h"
#include "content/sound_table.h"
#include "content/store_table.h"
#include "content/team_table.h"
#include "content/text_filter_table.h"
#include "content/universe_table.h"
#include "content/user_table.h"
#include "content/vip_table.h"
#include "content/zhenlie_table.h"

namespace tormelix {

template <class... Table>
struct TableList {
  // Calls `visit.template operator()<Table>()` for each.
  static void ForEach(auto visit) { (visit.template operator()<Table>(), ...); }
};

// The families, whose many small files are loaded one at a time, are not among them.
using AllTables =
    TableList<ActivityTable, ArmatureTable, ArmatureInfoTable, BattleTable, BuffTable, ChartTable, CommonRulesTable,
              ConfigTable, ConversationTable, EquipmentTable, FontTable, HeadTable, ItemTable, NoticeTable, NpcTable,
              OnlineTable, RedDotTable, RoleTable, SellTable, SkillTable, SoundTable, StoreTable, TeamTable,
              TextFilterTable, UniverseTable, UserTable, VipTable, ZhenlieTable>;

}  // namespace tormelix
