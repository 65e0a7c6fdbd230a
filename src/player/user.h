// The player: the save record that the login brought, with its heroes, items, tasks and shops as objects. The server
// is the authority on every amount; the client checks before it asks, and each reply's update writes the truth.
#pragma once

#include "content/save_data.h"
#include "content/tables/head_table.h"
#include "content/tables/user_table.h"
#include "core/guide_events.h"
#include "player/auto_binding.h"
#include "player/char.h"

namespace tormelix::ROLE {
class clsRole;
}
namespace tormelix::ITEM {
class clsItem;
}
namespace tormelix::TASK_BASE {
class clsTask;
}
namespace tormelix::SHOP {
class clsBase;
}

namespace tormelix::USER {

struct FieldUpdate {
  std::string_view key;  // "Level"
  Value from;            // Nil for a field that was absent.
  Value to;
};

struct ResourceUpdate {
  ResourceType key;
  std::optional<int64_t> from;
  int64_t to = 0;
};

struct EnergyUpdate {
  int from = 0;
  int to = 0;
};

// All are dispatched on the player. The first three also go out when a value is set to what it was.
inline constexpr EventType<FieldUpdate> EVENT_USER_UPDATE{"EVENT_USER_UPDATE"};
inline constexpr EventType<ResourceUpdate> EVENT_RESOURCE_UPDATE{"EVENT_RESOURCE_UPDATE"};
inline constexpr EventType<EnergyUpdate> EVENT_ENERGY_UPDATE{"EVENT_ENERGY_UPDATE"};  // At least once a second.
inline constexpr EventType<int> EVENT_ITEM_CREATE{"EVENT_ITEM_CREATE"};               // With the item type id.
inline constexpr EventType<int> EVENT_ITEM_RELEASE{"EVENT_ITEM_RELEASE"};
inline constexpr EventType<std::shared_ptr<ROLE::clsRole>> EVENT_ROLE_CREATE{"EVENT_ROLE_CREATE"};
// The player never dispatches it: skill points change with EVENT_USER_UPDATE.
inline constexpr EventType<> EVENT_SKILLPOINT_UPDATE{"EVENT_SKILLPOINT_UPDATE"};
// With whether an achievement can be claimed. The main panel's two achievement effects follow it.
inline constexpr EventType<bool> EVENT_ACHIEVEMENT_UPDATE{"EVENT_ACHIEVEMENT_UPDATE"};

// Where the player stands with one of the purchases that are limited by the day.
struct BuyCount {
  bool canBuy = false;
  int count = 0;
  int limit = 0;
};

struct GoldPurchase {
  int multiple = 1;
  int cash = 0;
  int gold = 0;  // Before the multiple.
};

// By role type id, item type id, task key and shop type.
using RoleList = std::map<int, std::shared_ptr<ROLE::clsRole>>;
using ItemList = std::map<int, std::shared_ptr<ITEM::clsItem>>;
using TaskList = std::map<std::string, std::shared_ptr<TASK_BASE::clsTask>, std::less<>>;
using ShopList = std::map<ShopType, std::shared_ptr<SHOP::clsBase>>;

class clsUser : public CHAR::clsChar, public AUTOBIND::Bound {
 public:
  struct OCI {
    UserSaveData SaveData;
  };
  using Counts = decltype(UserSaveData::DailyTaskOfType1Num);
  using Flags = decltype(UserSaveData::DailyTaskRewardReceive);

  explicit clsUser(OCI oci);

  // The whole record, as the rules in content/ take it.
  const UserSaveData& GetSaveData() const { return *save_; }
  // For the modules that own a part of it. Nothing is announced.
  UserSaveData& EditSaveData() { return *save_; }

  // The lost ruins' run of the day, null until the first is dealt. The mode's model works on it in place, so that
  // the run lasts for the whole login.
  LostRuinsData* GetLostRuinsData() { return save_->LostRuinsData ? &*save_->LostRuinsData : nullptr; }
  void SetLostRuinsData(LostRuinsData record) { save_->LostRuinsData = std::move(record); }

  Value Get(std::string_view field) const override;
  void Set(std::string_view field, const Value& value) override;

  // The profile. Its setters dispatch EVENT_USER_UPDATE.

  int64_t GetId() const { return save_->Id; }
  const std::string& GetOpenId() const { return save_->OpenId; }
  const std::string& GetNickName() const { return save_->NickName; }
  std::optional<int> GetChangeNameTimes() const { return save_->ChangeNameTimes; }
  std::optional<int> GetHeadId() const { return save_->HeadId; }
  int64_t GetExp() const { return save_->Exp; }
  int GetLevel() const { return save_->Level; }
  int GetVipLevel() const { return save_->VipLevel; }
  int64_t GetVipDeposit() const { return save_->VipDeposit; }
  const std::optional<ChatRecord>& GetChatData() const { return save_->ChatData; }
  void SetNickName(std::string name);
  void SetChangeNameTimes(std::optional<int> times);
  void SetHeadId(std::optional<int> headId);
  void SetExp(int64_t exp);
  void SetLevel(int level);
  void SetVipLevel(int vipLevel);
  void SetVipDeposit(int64_t deposit);
  void SetChatData(std::optional<ChatRecord> chatData);
  // The colony record, on which the colony's model works in place; null before the mode's first visit.
  tormelix::ColonyData* GetColonyData() { return save_->ColonyData ? &*save_->ColonyData : nullptr; }
  void SetColonyData(std::optional<tormelix::ColonyData> colonyData);

  // Empty for a head without a row.
  std::string GetHeadIconPath() const;
  // Of the player's own level unless one is given; null for a level without a row.
  const LevelRow* GetLevelInfo(std::optional<int> level = {}) const;
  // A column of the player's level: GetAttr(&LevelRow::Capacity). 0 when the level has no row.
  template <class Column>
  Column GetAttr(Column LevelRow::*column) const {
    const LevelRow* row = GetLevelInfo();
    return row ? row->*column : Column{};
  }
  std::optional<int64_t> GetExpLimit(int level) const;
  bool HasLevel(int level) const { return GetLevelInfo(level) != nullptr; }

  int64_t GetOnlineTime() const;
  OnlineRecord& GetOnlineData();

  // What the player owns. The lists are live: spending the last of an item takes it out of its list.

  const RoleList& GetRoleList() const { return roleList_; }
  const ItemList& GetItemList() const { return itemList_; }
  const TaskList& GetTaskList() const { return taskList_; }
  const ShopList& GetShopList() const { return shopList_; }
  // Each is null when the player has none.
  std::shared_ptr<ROLE::clsRole> FindRole(int typeId) const;
  std::shared_ptr<ITEM::clsItem> FindItem(int typeId) const;
  std::shared_ptr<TASK_BASE::clsTask> GetTaskById(std::string_view key) const;
  std::shared_ptr<SHOP::clsBase> FindShop(ShopType type) const;

  // For the `Load` of ROLE, ITEM and SHOP: each stores the record and builds its object, in place of any before.
  std::shared_ptr<ROLE::clsRole> AddRole(RoleSaveData record);
  std::shared_ptr<ITEM::clsItem> AddItem(ItemSaveData record);
  std::shared_ptr<SHOP::clsBase> AddShop(ShopType type, ShopSaveData record);
  // For an item that is being released.
  void RemoveItem(const ITEM::clsItem& item);

  // Resources. A check that fails shows the shortage box.

  int64_t GetResourceByType(ResourceType type) const { return save_->AmountOf(type); }
  void SetResourceByType(ResourceType type, int64_t value);
  void AddResourceByType(ResourceType type, int64_t delta) { SetResourceByType(type, GetResourceByType(type) + delta); }
  void SubResourceByType(ResourceType type, int64_t delta) { AddResourceByType(type, -delta); }
  bool CheckResource(ResourceType type, int64_t value);

  int64_t GetGold() const { return GetResourceByType(mRESOURCE_TYPE_GAS); }
  void SetGold(int64_t value) { SetResourceByType(mRESOURCE_TYPE_GAS, value); }
  void AddGold(int64_t delta) { AddResourceByType(mRESOURCE_TYPE_GAS, delta); }
  void SubGold(int64_t delta) { SubResourceByType(mRESOURCE_TYPE_GAS, delta); }
  bool CheckGold(int64_t value) { return CheckResource(mRESOURCE_TYPE_GAS, value); }

  int64_t GetCash() const { return GetResourceByType(mRESOURCE_TYPE_SPAR); }
  void SetCash(int64_t value) { SetResourceByType(mRESOURCE_TYPE_SPAR, value); }
  void AddCash(int64_t delta) { AddResourceByType(mRESOURCE_TYPE_SPAR, delta); }
  void SubCash(int64_t delta) { SubResourceByType(mRESOURCE_TYPE_SPAR, delta); }
  bool CheckCash(int64_t value) { return CheckResource(mRESOURCE_TYPE_SPAR, value); }

  // Energy, which comes back by itself. A `limited` add stops at the limit.

  int GetEnergy() const { return save_->Energy; }
  int64_t GetEnergyTime() const { return save_->EnergyTime; }
  int GetEnergyLimit() const;
  int GetEnergyUnitTime() const;
  void SetEnergy(int value);
  void AddEnergy(int64_t delta, bool limited);
  void SubEnergy(int delta) { SetEnergy(GetEnergy() - delta); }
  bool CheckEnergy(int value);
  void UpdateEnergy();

  // Skill points, which come back when the server is asked, and tech points.

  int GetSkillPoint() const { return save_->SkillPoint; }
  int64_t GetSkillPointTime() const { return save_->SkillPointTime; }
  int GetSkillPointLimit() const;
  int GetSkillPointAddTimeUnit() const;
  int GetSkillPointAddNumberUnit() const;
  int GetSkillPointUpLeftTime() const;
  int GetSkillUpConsumeNumber() const { return 1; }
  void SetSkillPoint(int value);
  void SetSkillPointTime(int64_t time) { save_->SkillPointTime = time; }
  void AddSkillPoint(int64_t delta, bool limited);
  void SubSkillPoint(int delta);
  // Collects the points of the steps that have passed.
  void GetSkillPointInitInfo();

  int GetTechPoint() const { return save_->TechPoint; }
  void SetTechPoint(int value);
  const std::map<int, int>& GetStarSkillGrades() const { return save_->StarSkillGrades; }
  bool CanPlanetSkillUp(int skillId) const;
  void GainStarSkill(int skillId, std::function<void()> callback = {});

  // Purchases by the day. Reading a count on a new day resets it.

  int GetGoldBuyCnt();
  int GetEnergyBuyCnt();
  BuyCount CheckGoldBuyCnt();
  BuyCount CheckEnergyBuyCnt();
  // The callbacks run before the amounts change.
  void BuyGold(std::function<void(const GoldPurchase&)> callback = {});
  void BuyEnergy(std::function<void(int addEnergy)> callback = {});

  int GetSkillPointBuyCnt() const { return save_->SkillPointBuyCnt; }
  void SetSkillPointBuyCnt(int count);
  int GetSkillPointBuyActualCount();
  int GetSkillPointBuyCountLimit() const;

  // Signing in, and the run of consecutive logins.

  int GetTodayNumber() const { return save_->YearMonthDay.Day; }
  int GetTodayMonth() const { return save_->YearMonthDay.Month; }
  int GetTodayYear() const { return save_->YearMonthDay.Year; }
  void SetSignInDateTime(int64_t time);
  const std::vector<int>& GetSignInInfoList() const { return save_->SignInRecord; }
  void SetNewSignInRecord(std::vector<int> days) { save_->SignInRecord = std::move(days); }
  void SetTodaySignInInfo();
  bool IsTodaySignIn() const;

  const std::vector<int64_t>& GetContinueLoginTimeList() const { return save_->ContinueLoginTimeRecord; }
  const std::map<int, bool>& GetContinueLoginRewardReceiveList() const { return save_->ContinueLoginRewardReceive; }
  void SetContinueLoginRewardHasReceived(int continueDays);
  bool IsContinueLoginAllRewardReceive() const;

  // Daily tasks, by their storage names.

  std::optional<int> GetDailyTaskNumber(std::string_view name) const;
  // May switch the red dot "task" on, but never off.
  void SetDailyTaskNumber(const std::string& name, int count);
  void SetDailyTaskOfType1NumList(Counts counts) { save_->DailyTaskOfType1Num = std::move(counts); }
  bool GetDailyTaskRewardReceive(std::string_view name) const;
  void SetDailyTaskRewardReceive(const std::string& name) { save_->DailyTaskRewardReceive[name] = true; }
  void SetDailyTaskRewardReceiveList(Flags claimed) { save_->DailyTaskRewardReceive = std::move(claimed); }
  void InitDailyTaskRewardReceive(Flags claimed) { SetDailyTaskRewardReceiveList(std::move(claimed)); }
  bool IsDailyTaskCanReceive() const;

  // Achievements. The three setters of what they are judged by end in RefreshAchievementSignals.

  const std::map<int, int>& GetAchievementList() const { return save_->AchievementList; }
  void SetAchievement(int achievementId);
  int64_t GetAccumulationNumbericalNumber(std::string_view name) const;
  int GetArmyNumberFromIndex(int quality) const;
  const StarRecords& GetPlanetArray() const { return save_->PlanetArray; }
  // One entry of a mode's results: the stars of a dipper planet, or a map of stars. None when there is no such entry.
  std::optional<std::variant<int, StarRecords::Stars>> GetStarRateFromIndex(const std::string& taskName,
                                                                            int index) const;
  void SetAchievementAccumulationNumber(const std::string& name, int64_t value);
  void SetAchievementArmyQuality(int quality, int count);
  void SetAchievementPlanetStar(std::string_view taskName, const StarRecord& record);
  bool IsAchievementCanReceive() const;
  // Sets the red dot "achievement" and dispatches EVENT_ACHIEVEMENT_UPDATE.
  void RefreshAchievementSignals();

  // The guides.

  const std::optional<std::string>& GetCurrentNewbieEventName() const { return save_->CurrentNewbieEvent; }
  void SetCurrentNewbieEventName(std::optional<std::string> name);
  bool IsFinishedNewbie() const { return save_->CurrentNewbieEvent == ""; }
  bool IsInBattleEvent() const { return save_->CurrentNewbieEvent == HOOK::HookType::FirstBattle.name; }
  bool IsFinishedNewbieBattle() const { return !IsInBattleEvent(); }
  std::optional<bool> GetNewbieEventListElem(std::string_view name) const;
  void SetNewbieEventListElem(const std::string& name, bool flag) { save_->NewbieEventList[name] = flag; }

  const std::string& GetOptionalGuideEventName() const { return save_->OptionalGuideEventName; }
  void SetOptionalGuideEventName(std::string name);
  const std::map<int, bool>& GetOptionalGuideFinishedArray() const { return save_->OptionalGuideFinishedArray; }
  void SetOptionalGuideIsFinished(int battleId, bool flag) { save_->OptionalGuideFinishedArray[battleId] = flag; }

  const std::string& GetLevelGuideEventName() const { return save_->LevelGuideEventName; }
  void SetLevelGuideEventName(std::string name);
  std::optional<bool> GetLevelGuideIsFinished(int level) const;
  void SetLevelGuideIsFinished(int level, bool flag) { save_->LevelGuideArray[level] = flag; }

  std::optional<int> GetLevelOneToLevelTwoGuideIsFinished() const { return save_->LevelOneToLevelTwoGuideIsFinished; }
  std::optional<int> GetAllThreeStarIsFinished() const { return save_->AllThreeStarIsFinished; }
  std::optional<int> GetRoleEvolveIsFinished() const { return save_->RoleEvolveIsFinished; }
  void SetLevelOneToLevelTwoGuideIsFinished(std::optional<int> flag);
  void SetAllThreeStarIsFinished(std::optional<int> flag);
  void SetRoleEvolveIsFinished(std::optional<int> flag);

  // Whether the planet lies before the one that the Normal track has reached.
  bool GetPlanetIsFinished(int planetId) const;

 private:
  void Init() override;
  void OnRelease() override;

  template <class Field>
  void setAndAnnounce(std::string_view key, Field& field, Field value);

  // The objects of the four lists work on their own parts of this record, and share its memory.
  std::shared_ptr<UserSaveData> save_;
  RoleList roleList_;
  ItemList itemList_;
  TaskList taskList_;
  ShopList shopList_;
};

// Makes `Update` the receiver of the replies' updates.
void Init();

// Null before login.
std::shared_ptr<clsUser> GetInstance();
// For code that only runs after login; throws before.
clsUser& GetPlayer();

// Builds the player. Heroes, items and pieces whose ids have no row are logged and left out.
std::shared_ptr<clsUser> Load(UserSaveData saveData);

// Applies a reply's `globalUpdate`. What does not fit is logged and skipped, and the rest is applied.
void Update(const Value& globalUpdate);

// The player's tables. A key without a row gives null, or an empty text.

const HeadRow* GetHeadInfo(int headId);
std::string GetHeadIconPath(int headId);
const Sheet<int, LevelRow>& GetLevelInfoMap();
const Sheet<int, CapacityOrderRow>& GetCapacityOrderInfo();
const StarSkillUpRow* GetStarSkillUpInfo(int grade);
// The day's n-th purchase.
const PurchaseRow* GetBuyEnergyInfo(int n);
const PurchaseRow* GetBuyGoldInfo(int n);
const PurchaseRow* GetBuyAceChartInfo(int n);
const PurchaseRow* GetTianTiTimesInfo(int n);

}  // namespace tormelix::USER
