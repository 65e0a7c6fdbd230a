// The player's life, profile and belongings. user_stock.cpp holds what it spends, user_goals.cpp what it can claim,
// and user_update.cpp how the server changes it.
#include "player/user.h"

#include "base/lookup.h"
#include "core/import.h"
#include "core/time.h"
#include "core/timer.h"
#include "player/chart_task.h"
#include "player/item.h"
#include "player/role.h"
#include "player/server_data.h"
#include "player/shop.h"

namespace tormelix::USER {
namespace {

struct State {
  std::shared_ptr<clsUser> instance;
};

template <class Part>
std::shared_ptr<Part> share(const std::shared_ptr<UserSaveData>& save, Part& part) {
  return {save, &part};
}

// By value, since a released item takes itself out of its list.
template <class List>
void releaseAll(List list) {
  for (const auto& [key, object] : list) object->Release();
}

}  // namespace

clsUser::clsUser(OCI oci) : save_(std::make_shared<UserSaveData>(std::move(oci.SaveData))) {}

void clsUser::Init() {
  clsChar::Init();
  DropUnknown(*save_);
  for (auto& [typeId, role] : save_->Role) roleList_[typeId] = New<ROLE::clsRole>({.SaveData = share(save_, role)});
  for (auto& [typeId, item] : save_->Item) itemList_[typeId] = New<ITEM::clsItem>({.SaveData = share(save_, item)});
  for (auto& [key, task] : save_->Task) taskList_[key] = TASK_BASE::Create(key, share(save_, task));
  for (auto& [type, shop] : save_->Shop) shopList_[type] = New<SHOP::clsBase>({.SaveData = share(save_, shop)});

  UpdateEnergy();
  TIMER::ObjOnTimeCallFre(this, GetEnergyTime(), 1, [this] { UpdateEnergy(); });
}

void clsUser::OnRelease() {
  clsChar::OnRelease();
  releaseAll(roleList_);
  releaseAll(itemList_);
  releaseAll(taskList_);
  releaseAll(shopList_);
}

template <class Field>
void clsUser::setAndAnnounce(std::string_view key, Field& field, Field value) {
  const FieldUpdate update{.key = key, .from = Encode(field), .to = Encode(value)};
  field = std::move(value);
  DispatchEvent(EVENT_USER_UPDATE, update);
}

void clsUser::SetNickName(std::string name) { setAndAnnounce("NickName", save_->NickName, std::move(name)); }

void clsUser::SetChangeNameTimes(std::optional<int> times) {
  setAndAnnounce("ChangeNameTimes", save_->ChangeNameTimes, times);
}

void clsUser::SetHeadId(std::optional<int> headId) { setAndAnnounce("HeadId", save_->HeadId, headId); }

void clsUser::SetExp(int64_t exp) { setAndAnnounce("Exp", save_->Exp, exp); }

void clsUser::SetLevel(int level) { setAndAnnounce("Level", save_->Level, level); }

void clsUser::SetVipLevel(int vipLevel) { setAndAnnounce("VipLevel", save_->VipLevel, vipLevel); }

void clsUser::SetVipDeposit(int64_t deposit) { setAndAnnounce("VipDeposit", save_->VipDeposit, deposit); }

void clsUser::SetColonyData(std::optional<tormelix::ColonyData> colonyData) {
  setAndAnnounce("ColonyData", save_->ColonyData, std::move(colonyData));
}

void clsUser::SetChatData(std::optional<ChatRecord> chatData) { setAndAnnounce("ChatData", save_->ChatData, chatData); }

void clsUser::SetSkillPoint(int value) { setAndAnnounce("SkillPoint", save_->SkillPoint, value); }

void clsUser::SetSkillPointBuyCnt(int count) { setAndAnnounce("SkillPointBuyCnt", save_->SkillPointBuyCnt, count); }

void clsUser::SetTechPoint(int value) { setAndAnnounce("TechPoint", save_->TechPoint, value); }

void clsUser::SetCurrentNewbieEventName(std::optional<std::string> name) {
  setAndAnnounce("CurrentNewbieEvent", save_->CurrentNewbieEvent, std::move(name));
}

void clsUser::SetOptionalGuideEventName(std::string name) {
  setAndAnnounce("OptionalGuideEventName", save_->OptionalGuideEventName, std::move(name));
}

void clsUser::SetLevelGuideEventName(std::string name) {
  setAndAnnounce("LevelGuideEventName", save_->LevelGuideEventName, std::move(name));
}

void clsUser::SetLevelOneToLevelTwoGuideIsFinished(std::optional<int> flag) {
  setAndAnnounce("LevelOneToLevelTwoGuideIsFinished", save_->LevelOneToLevelTwoGuideIsFinished, flag);
}

void clsUser::SetAllThreeStarIsFinished(std::optional<int> flag) {
  setAndAnnounce("AllThreeStarIsFinished", save_->AllThreeStarIsFinished, flag);
}

void clsUser::SetRoleEvolveIsFinished(std::optional<int> flag) {
  setAndAnnounce("RoleEvolveIsFinished", save_->RoleEvolveIsFinished, flag);
}

std::string clsUser::GetHeadIconPath() const { return USER::GetHeadIconPath(GetHeadId().value_or(kDefaultHeadId)); }

const LevelRow* clsUser::GetLevelInfo(std::optional<int> level) const {
  return GetLevelInfoMap().Find(level.value_or(GetLevel()));
}

std::optional<int64_t> clsUser::GetExpLimit(int level) const {
  const LevelRow* row = GetLevelInfo(level);
  return row ? std::optional(row->Exp) : std::nullopt;
}

int64_t clsUser::GetOnlineTime() const { return save_->SecondsOnline(TIME::GetTimeNow()); }

OnlineRecord& clsUser::GetOnlineData() { return save_->OnlineData ? *save_->OnlineData : save_->OnlineData.emplace(); }

std::shared_ptr<ROLE::clsRole> clsUser::FindRole(int typeId) const {
  return Lookup(roleList_, typeId).value_or(nullptr);
}

std::shared_ptr<ITEM::clsItem> clsUser::FindItem(int typeId) const {
  return Lookup(itemList_, typeId).value_or(nullptr);
}

std::shared_ptr<TASK_BASE::clsTask> clsUser::GetTaskById(std::string_view key) const {
  return Lookup(taskList_, key).value_or(nullptr);
}

std::shared_ptr<SHOP::clsBase> clsUser::FindShop(ShopType type) const {
  return Lookup(shopList_, type).value_or(nullptr);
}

std::shared_ptr<ROLE::clsRole> clsUser::AddRole(RoleSaveData record) {
  // Before anything is replaced.
  if (record.SId) CHAR::AssertSIdIsFree(*record.SId);
  const int typeId = record.TypeId;
  if (const auto replaced = FindRole(typeId)) replaced->Release();
  const auto role = New<ROLE::clsRole>({.SaveData = share(save_, save_->Role[typeId] = std::move(record))});
  return roleList_[typeId] = role;
}

std::shared_ptr<ITEM::clsItem> clsUser::AddItem(ItemSaveData record) {
  if (const auto replaced = FindItem(record.TypeId)) replaced->Release();
  return itemList_[record.TypeId] = New<ITEM::clsItem>({.SaveData = share(save_, save_->Item[record.TypeId] = record)});
}

std::shared_ptr<SHOP::clsBase> clsUser::AddShop(ShopType type, ShopSaveData record) {
  if (const auto replaced = FindShop(type)) replaced->Release();
  record.TypeString = type;
  return shopList_[type] = New<SHOP::clsBase>({.SaveData = share(save_, save_->Shop[type] = std::move(record))});
}

void clsUser::RemoveItem(const ITEM::clsItem& item) {
  const int typeId = item.GetTypeId();
  if (FindItem(typeId).get() != &item) return;
  save_->Item.erase(typeId);
  itemList_.erase(typeId);
  DispatchEvent(EVENT_ITEM_RELEASE, typeId);
}

std::optional<bool> clsUser::GetNewbieEventListElem(std::string_view name) const {
  return Lookup(save_->NewbieEventList, name);
}

std::optional<bool> clsUser::GetLevelGuideIsFinished(int level) const { return Lookup(save_->LevelGuideArray, level); }

bool clsUser::GetPlanetIsFinished(int planetId) const {
  const auto chart = std::dynamic_pointer_cast<CHART_TASK::clsChartTask>(GetTaskById(CHART_TASK::TASK_KEY));
  return chart && planetId < chart->GetProgress(CHART_TASK::TAG_NORMAL);
}

std::shared_ptr<clsUser> GetInstance() { return ModuleState<State>().instance; }

clsUser& GetPlayer() {
  const auto& instance = ModuleState<State>().instance;
  Assert(instance, "no player has logged in");
  return *instance;
}

std::shared_ptr<clsUser> Load(UserSaveData saveData) {
  // An earlier player's heroes would still hold their server ids.
  if (const auto previous = GetInstance()) previous->Release();
  return ModuleState<State>().instance = New<clsUser>({.SaveData = std::move(saveData)});
}

const HeadRow* GetHeadInfo(int headId) { return GImport<HeadTable>().Head.Find(headId); }

std::string GetHeadIconPath(int headId) {
  const HeadRow* row = GetHeadInfo(headId);
  return row ? row->IconPath : "";
}

const Sheet<int, LevelRow>& GetLevelInfoMap() { return GImport<UserTable>().Level; }
const Sheet<int, CapacityOrderRow>& GetCapacityOrderInfo() { return GImport<UserTable>().CapacityOrder; }
const StarSkillUpRow* GetStarSkillUpInfo(int grade) { return GImport<UserTable>().StarSkillUp.Find(grade); }
const PurchaseRow* GetBuyEnergyInfo(int n) { return GImport<UserTable>().BuyEnergy.Find(n); }
const PurchaseRow* GetBuyGoldInfo(int n) { return GImport<UserTable>().BuyGold.Find(n); }
const PurchaseRow* GetBuyAceChartInfo(int n) { return GImport<UserTable>().BuyAceChart.Find(n); }
const PurchaseRow* GetTianTiTimesInfo(int n) { return GImport<UserTable>().BuyTianTiTimes.Find(n); }

}  // namespace tormelix::USER
