/*
 * Runs the enchant window: the player chooses a hero, then a worn piece, then materials, and sees
 * the resulting level, exp and price before anything is sent. A pick or its withdrawal travels
 * from a material grid to the window as EVENT_ITEM_PRE_USE; the window counts it in picks_ and
 * recomputes the preview from the piece's base level and exp. After an enchant, used-up grids are
 * first removed by EVENT_PANEL_REFRESH, then EVENT_ITEM_REFRESH makes the remaining grids read
 * their amounts again. That second event also clears the grids' own pick counts, so it accompanies
 * each change of hero or piece too.
 */
#include "screens/hero/equipment_enchant.h"

#include <algorithm>

#include "content/messages/level_guide.h"
#include "core/event.h"
#include "core/guide_events.h"
#include "core/hook.h"
#include "core/import.h"
#include "core/step_hook.h"
#include "core/timer.h"
#include "engine/action.h"
#include "engine/widgets/scroll_view.h"
#include "net/network.h"
#include "player/equipment.h"
#include "player/item.h"
#include "player/role.h"
#include "player/user.h"
#include "player/vip.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/hero_skill_tips.h"
#include "screens/common/item_grid.h"
#include "screens/common/role_head.h"
#include "screens/hero/attribute_texts.h"
#include "screens/hero/equip_grid.h"
#include "screens/hero/info_tab.h"
#include "ui/widget/float_text.h"
#include "ui/window/msg_box.h"

namespace tormelix::EQUIPMENT_ENCHANT {
namespace {

namespace act = engine::act;

// Shared by the hero list and the material rows; compact also relies on it when it carries a grid
// into the row before.
constexpr size_t kPerRow = 6;
constexpr std::string_view kLevelGuideEvent = HOOK::HookType::StartEnchantment.name;
// Material rows built in one timer step.
constexpr size_t kRowsPerPage = 3;
constexpr std::string_view kInfo = "panel.enchantment_info";
constexpr std::string_view kMaterials = "panel.enchantment_info.enchant_material.scrollview";
// Marks whatever fills the hero slot, placeholder or head, so that ChooseHero can remove either in
// the same way.
constexpr int kHeadTag = 1;
// The checked frame over the chosen slot.
constexpr int kMarkTag = 99;

// For example, "cost.cost_number" becomes "panel.enchantment_info.cost.cost_number".
std::string info(std::string_view child) { return fmt::format("{}.{}", kInfo, child); }

void toast(std::string_view text) { MSG_BOX::CreateTips(text); }

}  // namespace

void clsMaterialGrid::Init() {
  clsUIBase::Init();
  showReduce(false);
  auto cellInfo = ITEM_WINDOW::GridInfoOf(grid_.ItemTypeID, grid_.ItemAmount, Child("item").GetSize().width);
  cellInfo.Callback = [this] { onCallBack(); };
  cell_ = AddChildByPath("item", New<ITEM_WINDOW::clsItemGrid>(cellInfo));
  // Fits the grid to its holder: a holder 80 wide and a grid 100 wide give a scale of 0.8.
  SetScale(grid_.ItemSize / GetSize().width);
  SetBtnClickedCB("btn_reduce", [this] { onReduce(); });
  AddEventListener(EVENT::GetGlobalTarget(), EVENT_ITEM_REFRESH, [this] {
    const int held = ITEM::GetAmountByTypeId(grid_.ItemTypeID);
    // A material that has run out is left as it is here; compact takes used-up grids away.
    if (held <= 0) return;
    showReduce(false);
    grid_.ItemAmount = held;
    // The grid forgets its picks on this event, so the window has to clear picks_ around the same
    // moment or the two counts drift apart.
    picked_ = 0;
    cell_->UpdateAmount(held);
  });
}

void clsMaterialGrid::OnRelease() {
  cell_ = nullptr;
  clsUIBase::OnRelease();
}

void clsMaterialGrid::showReduce(bool shown) {
  SetVisible("btn_reduce", shown);
  Child("btn_reduce").SetTouchable(shown);
}

// The argument is the window's count, not picked_. With 10 held and 3 picked, the cell shows 7.
void clsMaterialGrid::UpdateAmount(int picked) { cell_->UpdateAmount(grid_.ItemAmount - picked); }

// One of three modes of the same cell: pick, "already at the top" and "choose a hero and a piece
// first". Each call replaces the tap handler, so the last one wins. None of them touches the
// reduce button, which is how picks can still be taken back once the piece is full.
void clsMaterialGrid::FumoFunctionEnabled(FumoPointCb fumoPointCb) {
  fumoPointCb_ = std::move(fumoPointCb);
  cell_->ResetBtnTouchEndedEvent({}, [this] { onPick(); }, {});
}

void clsMaterialGrid::TipsFunctionEnabled() {
  cell_->ResetBtnTouchEndedEvent({}, [] { toast("装备附魔已达到顶级！"); }, {});
}

void clsMaterialGrid::CallBackEnabled() {
  fumoPointCb_ = nullptr;
  cell_->ResetBtnTouchEndedEvent({}, [this] { onCallBack(); }, {});
}

void clsMaterialGrid::onCallBack() {
  if (grid_.CallBack) grid_.CallBack();
}

void clsMaterialGrid::onPick() {
  const int points = ITEM::GetItemDatas().At(grid_.ItemTypeID).FumoValue;
  // A material worth no points would be consumed without advancing the piece.
  Assert(points > 0, "附魔材料必须有配有附魔材料点数！");
  showReduce(true);
  if (fumoPointCb_) fumoPointCb_(points);
  ++picked_;
  // The row id and slot go along so that the window can later tell compact which grid to remove.
  // They must be the grid's present place, which compact keeps up to date through SetPlace.
  EVENT::DispatchEvent(EVENT::Create(EVENT::GetGlobalTarget(), EVENT_ITEM_PRE_USE,
                                     PreUse{.materialGrid = this,
                                            .materialId = grid_.ItemTypeID,
                                            .materialNum = 1,
                                            .materialTableId = grid_.MaterialTableId,
                                            .materialGridId = grid_.MaterialGridId}));
}

void clsMaterialGrid::onReduce() {
  if (picked_ <= 0) return;
  --picked_;
  // A withdrawal carries no place: the window keeps the one recorded by the pick until the count
  // reaches 0.
  EVENT::DispatchEvent(EVENT::Create(EVENT::GetGlobalTarget(), EVENT_ITEM_PRE_USE,
                                     PreUse{.materialGrid = this, .materialId = grid_.ItemTypeID, .materialNum = -1}));
  if (picked_ == 0) showReduce(false);
}

void clsMaterialTable::Init() {
  clsUIBase::Init();
  // Slots count from 1 to match the holders item_1, item_2 and so on. The caller passes at most
  // kPerRow items. Until a piece is chosen, a tap just asks for a hero and a piece.
  int slot = 1;
  for (const auto& [typeId, item] : items_) {
    const std::string holder = fmt::format("item_{}", slot);
    grids_[slot] = AddChildByPath(holder, New<clsMaterialGrid>({.ItemTypeID = typeId,
                                                                .ItemAmount = item->GetAmount(),
                                                                .ItemSize = Child(holder).GetSize().width,
                                                                .CallBack = [] { toast("请选择角色和装备！"); },
                                                                .MaterialTableId = id_,
                                                                .MaterialGridId = slot}));
    ++slot;
  }
}

void clsMaterialTable::OnRelease() {
  grids_.clear();
  clsUIBase::OnRelease();
}

void clsMaterialTable::MaterialEnabled(const FumoPointCb& fumoPointCb) {
  for (auto& [slot, grid] : grids_) grid->FumoFunctionEnabled(fumoPointCb);
}

void clsMaterialTable::MaterialDisabled() {
  for (auto& [slot, grid] : grids_) grid->TipsFunctionEnabled();
}

void clsMaterialTable::MaterialIdle() {
  for (auto& [slot, grid] : grids_) grid->CallBackEnabled();
}

std::shared_ptr<clsMaterialTable> CreateMaterialItemTable(
    std::vector<std::pair<int, std::shared_ptr<ITEM::clsItem>>> items, int id) {
  return New<clsMaterialTable>(std::move(items), id);
}

void clsRoleChooseList::Init() {
  clsWindowBase::Init();
  GUIDE_ANCHORS::Register(*this);
  SetCloseBtnPath("panel.btn_close");
  std::vector<std::shared_ptr<ROLE::clsRole>> heroes;
  for (const auto& [typeId, role] : USER::GetPlayer().GetRoleList()) heroes.push_back(role);
  // Strongest hero first; heroes of equal combat keep the order of the role list.
  std::ranges::stable_sort(heroes, [](const auto& a, const auto& b) { return a->GetCombat() > b->GetCombat(); });
  auto& list = Child<engine::ScrollView>("panel.scrollview");
  // Cuts the list into rows of six: 14 heroes give 6, 6 and 2. The std::min keeps the last row
  // from reading past the end.
  for (size_t i = 0; i < heroes.size(); i += kPerRow) {
    std::vector<std::shared_ptr<ROLE::clsRole>> row(
        heroes.begin() + static_cast<long>(i),
        heroes.begin() + static_cast<long>(std::min(i + kPerRow, heroes.size())));
    AddChildByPath("panel.scrollview", ROLE_HEAD::CreateRoleHeadTable(row, [this](int typeId) {
                     // Copied first, so that nothing reads the window's own member after Close.
                     const auto callBack = callBack_;
                     Close();
                     if (callBack) callBack(typeId);
                   }));
  }
  list.FitContent();
}

void clsEquipEnchantUI::Init() {
  clsWindowBase::Init();
  GUIDE_ANCHORS::Register(*this);
  SetLabelText(info("equip_attribute.name"), "");
  const auto empty = std::make_shared<engine::Image>(GetCProto().GetDirector(), "publish/ui/hero/pj_1.png");
  empty->SetSize(Child(info("equip_attribute.choose_hero")).GetSize());
  empty->SetPosition(Child(info("equip_attribute.choose_hero")).GetSize().Center());
  empty->SetTag(kHeadTag);
  Child(info("equip_attribute.choose_hero")).AddChild(empty);
  AddEventListener(EVENT::GetGlobalTarget(), EVENT_PANEL_REFRESH, [this](const SlotIndex& used) { compact(used); });
  SetTouchCb(info("equip_attribute.choose_hero"), engine::TouchPhase::Ended, [this](const auto&) { openHeroList(); });
  SetBtnClickedCB(info("equip_attribute.btn_choose_hero"), [this] {
    openHeroList();
    // The enchantment's guide ends at the choice of a hero: nothing else would ever report it done.
    if (USER::GetPlayer().GetLevelGuideEventName() == kLevelGuideEvent) {
      NETWORK::Send(msg::level_guide::FinishedLevelGuide{std::string(kLevelGuideEvent)});
    }
  });
  // The bar must exist before resetPanel, which sets its divider and progress.
  bar_ = LOADINGBAR::Create(&Child<engine::ProgressBar>(info("progress.progress_bar")));
  resetPanel();
  buildMaterials();
  SetBtnClickedCB("panel.btn_exit", [this] {
    // Copied before Close for the same reason as in the hero list.
    const auto callBack = CallBack;
    Close();
    if (callBack) callBack();
    // This timer is not bound to the window, so clearing the window's timers on release doesn't
    // cancel the hook.
    TIMER::CallOnce(0, [] { HOOK::DoHook(HOOK::HookType::BackToMainLayer); });
  });
}

void clsEquipEnchantUI::afterOpen() {
  clsWindowBase::afterOpen();
  HOOK::DoStep(GUIDE_STEP::StartEnchantment_4);
}

void clsEquipEnchantUI::OnRelease() {
  // Timers go first: a pending loadMaterialPage would otherwise add rows to a window that is being
  // taken down.
  TIMER::ObjRemoveAllTimers(this);
  for (const auto& row : rows_) row->Release();
  rows_.clear();
  slots_.clear();
  EVENT::RemoveEventListener(pickListener_);
  EVENT::RemoveEventListener(pieceListener_);
  ReleaseAndReset(bar_);
  clsWindowBase::OnRelease();
}

// Slot 0 stands for no choice. The piece is looked up anew on each call, and null covers three
// cases: no hero, no slot, or nothing worn in the slot.
std::shared_ptr<EQUIPMENT::clsEquipment> clsEquipEnchantUI::piece() const {
  return hero_ && slot_ != 0 ? hero_->GetEquipment(slot_) : nullptr;
}

// With no piece there is nothing to pick for: the picks of the piece chosen before go, and the materials ask for a
// piece again, so that their taps cannot add to a price that the panel no longer shows.
void clsEquipEnchantUI::resetPanel() {
  // std::exchange empties the member as the old reference is removed, so a second reset has no
  // stale listener to remove.
  EVENT::RemoveEventListener(std::exchange(pickListener_, {}));
  EVENT::RemoveEventListener(std::exchange(pieceListener_, {}));
  picks_.clear();
  slotIndex_.clear();
  price_ = 0;
  full_ = false;
  forEachRow([](clsMaterialTable& row) { row.MaterialIdle(); });
  bar_->SetDivider(100);
  bar_->UpdateProgress(0);
  SetLabelText(info("equip_attribute.attribute_info.equipment_name"), "");
  RemoveChildByPath(info("equip_attribute.attribute_info.scrollview"));
  SetVisible(info("msg_info"), false);
  SetVisible(info("msg_info.text_enchant_level"), true);
  SetVisible(info("msg_info.progress_number"), true);
  SetVisible(info("msg_info.text_enchant_final"), false);
  SetLabelText(info("cost.cost_number"), "0");
  SetLabelText(info("all_cost.cost_number"), "0");
  Child(info("btn_enchant")).SetDimmed(true);
  SetBtnClickedCB(info("btn_enchant"), [] { toast("请选择角色和装备！"); });
  configureButtons();
}

void clsEquipEnchantUI::openHeroList() {
  if (slot_ != 0 && slots_.contains(slot_)) slots_.at(slot_)->RemoveChildByPath("equip_panel");
  // Reads slot_ to find the marked holder, so it must run before slot_ is set to 0.
  unmarkSlot();
  slot_ = 0;
  // The list gets a weak reference, so a choice made after this window has gone does nothing.
  WINDOW_BASE::Open<clsRoleChooseList>([weak = Weak(this)](int typeId) {
    if (const auto window = weak.lock(); IsAlive(window)) window->ChooseHero(typeId);
  });
}

void clsEquipEnchantUI::unmarkSlot() {
  if (slot_ == 0) return;
  if (engine::Node* holder = GetChildByPathF("panel.equip_show.equipment_{}", slot_))
    holder->RemoveChildByTag(kMarkTag);
}

void clsEquipEnchantUI::ChooseHero(int roleTypeId) {
  hero_ = USER::GetPlayer().FindRole(roleTypeId);
  if (!hero_) return;
  // Before the first choice the materials are idle and no picks can exist, so there is nothing to
  // put back. Later choices tell the grids to show their full amounts again.
  if (heroChosenBefore_) EVENT::DispatchEvent(EVENT::Create(EVENT::GetGlobalTarget(), EVENT_ITEM_REFRESH));
  heroChosenBefore_ = true;
  unmarkSlot();
  slot_ = 0;
  resetPanel();
  engine::Node& headSlot = Child<engine::Node>(info("equip_attribute.choose_hero"));
  headSlot.RemoveChildByTag(kHeadTag);
  RemoveChildByPath(info("equip_attribute.choose_hero"));
  const auto head = AddChildByPath(info("equip_attribute.choose_hero"), ROLE_HEAD::CreateByRole(*hero_), 0, kHeadTag);
  // A slot 90 wide and a head 120 wide give a scale of 0.75.
  head->SetScale(headSlot.GetSize().width / head->GetSize().width);
  SetLabelText(info("equip_attribute.name"), hero_->GetConfig().Name);
  slots_.clear();
  // Without equipment for this quality the hero stays chosen, but no slot can be tapped.
  const auto* equipment = hero_->GetConfig().EquipmentInfo.Find(hero_->GetQuality());
  if (!equipment) return;
  for (const auto& [slot, equipmentId] : *equipment) {
    const std::string holder = fmt::format("panel.equip_show.equipment_{}", slot);
    RemoveChildByPath(holder);
    const auto grid = ROLE_EVOLVE_WINDOW::CreateEquipGrid(equipmentId, slot, hero_);
    grid->SetBtnForCb([this, slot] { ChooseSlot(slot); });
    AddChildByPath(holder, grid);
    grid->SetScale(Child(holder).GetSize().width / grid->GetSize().width);
    slots_[slot] = grid;
  }
}

void clsEquipEnchantUI::ChooseSlot(int slot) {
  // Tapping the chosen slot again keeps the picks made so far.
  if (slot == slot_) return;
  // The grids return their picks here, matching the picks_ that resetPanel clears.
  EVENT::DispatchEvent(EVENT::Create(EVENT::GetGlobalTarget(), EVENT_ITEM_REFRESH));
  unmarkSlot();
  slot_ = slot;
  resetPanel();
  const auto worn = piece();
  if (!worn) {
    // Nothing is worn, so the choice is withdrawn; the panel keeps the empty look that resetPanel
    // gave it.
    slot_ = 0;
    toast("尚未装备！");
    return;
  }
  engine::Node& holder = Child<engine::Node>(fmt::format("panel.equip_show.equipment_{}", slot));
  const auto mark =
      std::make_shared<engine::Image>(GetCProto().GetDirector(), "publish/ui/hero/equip_grid_checked.png");
  mark->SetSize(holder.GetSize());
  mark->SetPosition(holder.GetSize().Center());
  mark->SetTag(kMarkTag);
  holder.AddChild(mark, 10);
  SetLabelText(info("equip_attribute.attribute_info.equipment_name"), worn->GetConfig().Name);
  fillAttributes();

  // Snapshot of the piece as it stands. recompute starts from these values each time instead of
  // adding to the last preview, so withdrawing a pick needs no reverse calculation. They have to
  // be read again after an enchant.
  baseLevel_ = worn->GetLevel();
  baseExp_ = worn->GetExp();
  thresholds_ = GImport<EquipmentTable>().QualityOf(worn->GetTypeId()).FumoExp;
  goldPerPoint_ = worn->GetGoldPerPointCost();
  picks_.clear();
  slotIndex_.clear();
  recompute();
  SetVisible(info("msg_info"), true);
  SetLabelText(info("all_cost.cost_number"), "{}", EQUIPMENT::GetFumoOneTouchCost(*worn));
  // resetPanel has already set the buttons once, but with the base level of the piece chosen
  // before; this call uses the new one, so it must follow the snapshot.
  configureButtons();
  const auto fumoPoints = [this](int points) { showPoints(points); };
  forEachRow([&](clsMaterialTable& row) { row.MaterialEnabled(fumoPoints); });
  // Comes after the rows were enabled, because the later mode replaces the earlier.
  if (full_) forEachRow([](clsMaterialTable& row) { row.MaterialDisabled(); });

  pieceListener_ = AddEventListener(*hero_, ROLE::EVENT_ROLE_EQUIPMENT_UPDATE, [this](const ROLE::SlotUpdate& update) {
    if (const auto found = slots_.find(update.pos); found != slots_.end()) found->second->UpdateEnchantmentLevel();
  });
  // Listened to only while a piece is chosen; the next resetPanel removes it.
  pickListener_ =
      AddEventListener(EVENT::GetGlobalTarget(), EVENT_ITEM_PRE_USE, [this](const PreUse& use) { onPreUse(use); });
}

void clsEquipEnchantUI::fillAttributes() {
  const std::string list = info("equip_attribute.attribute_info.scrollview");
  // The old rows go first, since this also runs after an enchant and would otherwise list the
  // attributes twice.
  RemoveChildByPath(list);
  const auto worn = piece();
  if (!worn) return;
  for (const auto& entry : worn->GetEquipmentProp()) AddChildByPath(list, HERO_TEXTS::PropertyRow(entry, 360));
  if (const auto skill = worn->GetEquipSkill()) {
    const auto text = New<HERO_ROLE_INFO_TAB_WIDGET::clsStatsText>("publish/ui_hero_stats_text.json");
    text->SetText(HERO_SKILL_TIPS::DescribeRoleSkill(*skill, worn->GetLevel(), hero_.get()));
    AddChildByPath(list, text);
  }
  Child<engine::ScrollView>(list).FitContent();
}

// The picks advance the piece by their points up to its top, E = min(P, R); the points beyond are lost and cost
// nothing, so the price shown is the price that the piece model checks and the server charges.
void clsEquipEnchantUI::recompute() {
  const int top = static_cast<int>(thresholds_.size());
  int64_t points = 0;
  // Widened to 64 bits before the multiplication, so a large count cannot overflow an int.
  for (const auto& [typeId, count] : picks_) points += int64_t{ITEM::GetItemDatas().At(typeId).FumoValue} * count;
  int64_t missing = 0;
  if (baseLevel_ < top) {
    // Points left to the top. With thresholds 100, 200, 300 and a piece at level 1 with 50 exp,
    // that is 150 for the current level plus 300 for the next, 450 in all. Picks worth 500 count,
    // and cost, as 450.
    missing = thresholds_[baseLevel_] - baseExp_;
    for (int level = baseLevel_ + 1; level < top; ++level) missing += thresholds_[level];
  }
  const int64_t effective = std::min(points, missing);
  price_ = effective * goldPerPoint_;
  int level = baseLevel_;
  int64_t exp = baseExp_ + effective;
  full_ = baseLevel_ >= top;
  // Carries exp into the next level. In the same example 200 points make 250 exp at level 1: 200
  // are taken off, leaving level 2 with 50 of 300. With 450 points, level 2 reaches 300 of 300; as
  // the last level it keeps its exp, so the bar stays full, and full_ is set.
  while (level < top && exp >= thresholds_[level]) {
    if (level + 1 < top) {
      exp -= thresholds_[level];
      ++level;
    } else {
      exp = thresholds_[level];
      full_ = true;
      break;
    }
  }
  // A piece at the top has a level equal to the number of thresholds, so the index is held to the
  // last one: level 3 of 3 reads threshold 2. An empty table gives level 0 and target 0.
  previewLevel_ = std::min(level, std::max(top - 1, 0));
  target_ = top == 0 ? 0 : thresholds_[std::min(level, top - 1)];
  // A piece that was at the top before any pick shows a full bar, whatever exp it holds.
  shownExp_ = static_cast<int>(full_ && baseLevel_ >= top ? target_ : exp);
  drawBar();
}

void clsEquipEnchantUI::drawBar() {
  SetLabelText(info("cost.cost_number"), "{}", price_);
  // Levels are counted from 0 inside and shown from 1.
  SetLabelText(info("msg_info.text_enchant_level"), EQUIPMENT::GetEnchantmentLevelStr(previewLevel_ + 1));
  SetLabelText(info("msg_info.progress_number.own_number"), "{}", shownExp_);
  SetLabelText(info("msg_info.progress_number.limit_number"), "{}", target_);
  // The target is 0 when the threshold table is empty, and the divider must not be.
  bar_->SetDivider(std::max(target_, 1));
  bar_->UpdateProgress(shownExp_);
}

void clsEquipEnchantUI::onPreUse(const PreUse& use) {
  // Picks beyond the top are ignored, but withdrawals pass, or the player could not get back below
  // it.
  if (full_ && use.materialNum > 0) return;
  const bool wasFull = full_;
  // A first pick creates the entry with 0. The reference ends with the erase below, so don't use
  // count after that.
  int& count = picks_[use.materialId];
  Assert(count + use.materialNum >= 0, "操作非法!");
  Assert(ITEM::GetItemDatas().At(use.materialId).Fumoable, "非法材料!");
  count += use.materialNum;
  if (use.materialGrid) use.materialGrid->UpdateAmount(count);
  // Only a pick brings a place. A withdrawal that leaves some picked keeps the recorded one, and
  // the last withdrawal erases it.
  if (count > 0 && use.materialTableId) {
    slotIndex_[use.materialId] = {*use.materialTableId, *use.materialGridId};
  } else if (count == 0) {
    slotIndex_.erase(use.materialId);
    picks_.erase(use.materialId);
  }
  recompute();
  // The rows change mode only when full_ flips, not on each pick.
  if (wasFull && !full_) {
    const auto fumoPoints = [this](int points) { showPoints(points); };
    forEachRow([&](clsMaterialTable& row) { row.MaterialEnabled(fumoPoints); });
  } else if (!wasFull && full_) {
    forEachRow([](clsMaterialTable& row) { row.MaterialDisabled(); });
  }
}

void clsEquipEnchantUI::showPoints(int points) {
  engine::Node& block = Child<engine::Node>(info("msg_info"));
  const auto text = FLOAT_TEXT::Create(FLOAT_TEXT::TYPE_TTF, fmt::format("+{}", points), FLOAT_TEXT::DEFAULT_FONT,
                                       {.Size = 25, .OutlineSize = 2});
  text->SetColor({240, 230, 4});
  text->SetOutlineColor({255, 0, 0});
  text->AddTo(block, 20);
  text->SetPosition({block.GetSize().width / 2, block.GetSize().height});
  // The action holds the text's shared_ptr, so the text lives until its rise has ended and then
  // releases itself.
  text->Run(act::Sequence(
      {act::MoveBy(0.5, {0, block.GetSize().height}), act::Call(IfAlive(text.get(), [text] { text->Release(); }))}));
}

void clsEquipEnchantUI::configureButtons() {
  const auto worn = piece();
  const bool atTop = worn && shownExp_ == target_ && full_ && picks_.empty();
  if (worn) {
    // Judged by the real level, not by full_: picks that would fill the piece must leave the
    // button active, or they could never be spent.
    const bool finished = worn && baseLevel_ >= static_cast<int>(thresholds_.size());
    Child(info("btn_enchant")).SetDimmed(finished);
    SetVisible(info("msg_info.text_enchant_level"), !finished);
    SetVisible(info("msg_info.progress_number"), !finished);
    SetVisible(info("msg_info.text_enchant_final"), finished);
    // The callback keeps finished as it was now, so configureButtons has to run again whenever the
    // base level changes.
    SetBtnClickedCB(info("btn_enchant"), [this, finished] {
      if (finished) return toast("装备附魔已达到顶级！");
      const bool anything = std::ranges::any_of(picks_, [](const auto& pick) { return pick.second > 0; });
      if (!anything) return toast("请添加右下方的附魔材料！");
      for (auto it = slotIndex_.begin(); it != slotIndex_.end();) {
        // Leaves just the materials that this enchant uses up, whose grids have to disappear. With
        // 5 held, 3 picked drops the entry and 5 picked keeps it. It is checked before the
        // request, while the amounts held still include the picks.
        it = picks_[it->first] < ITEM::GetAmountByTypeId(it->first) ? slotIndex_.erase(it) : std::next(it);
      }
      const auto current = piece();
      if (current) current->Fumo(picks_, IfAlive(this, [this] { afterEnchant(); }));
    });
  }
  (void)atTop;
  constexpr std::string_view kAll = "btn_enchant_all";
  // The order of the cases decides which message the player gets: the VIP level comes before the
  // missing piece, and that before the finished one. A level without a value counts as not
  // allowed.
  if (VIP::GetAttrByVipLevel(USER::GetPlayer().GetVipLevel(), VIPFunc::OneKeyFumo).value_or(0) == 0) {
    Child(info(kAll)).SetDimmed(true);
    SetBtnClickedCB(info(kAll), [] { VIP::CreateDisabledTips(VIPFunc::OneKeyFumo); });
  } else if (!worn) {
    Child(info(kAll)).SetDimmed(true);
    SetBtnClickedCB(info(kAll), [] { toast("请选择角色和装备！"); });
  } else if (baseLevel_ >= static_cast<int>(thresholds_.size())) {
    Child(info(kAll)).SetDimmed(true);
    SetBtnClickedCB(info(kAll), [] { toast("装备附魔已达到顶级！"); });
  } else {
    Child(info(kAll)).SetDimmed(false);
    SetBtnClickedCB(info(kAll), [this] {
      const auto current = piece();
      // The window changes only when the request has gone out: a refusal leaves the picks as they were.
      if (!current || !current->FumoOneTouch(IfAlive(this, [this] {
            // With the index empty, afterEnchant sends no EVENT_PANEL_REFRESH, so picks that were
            // merely marked don't cost their grids.
            slotIndex_.clear();
            forEachRow([](clsMaterialTable& row) { row.MaterialDisabled(); });
            afterEnchant();
          }))) {
        return;
      }
    });
  }
}

void clsEquipEnchantUI::afterEnchant() {
  const auto worn = piece();
  if (!slotIndex_.empty()) {
    // Before EVENT_ITEM_REFRESH, so the used-up grids are gone when the others read their amounts.
    // The index is sent before it is cleared below.
    EVENT::DispatchEvent(EVENT::Create(EVENT::GetGlobalTarget(), EVENT_PANEL_REFRESH, slotIndex_));
  }
  EVENT::DispatchEvent(EVENT::Create(EVENT::GetGlobalTarget(), EVENT_ITEM_REFRESH));
  picks_.clear();
  slotIndex_.clear();
  // The enchant has changed the piece, so the base values are read again; recompute then shows the
  // real state, with no picks and a price of 0.
  if (worn) {
    baseLevel_ = worn->GetLevel();
    baseExp_ = worn->GetExp();
    SetLabelText(info("all_cost.cost_number"), "{}", EQUIPMENT::GetFumoOneTouchCost(*worn));
  }
  recompute();
  fillAttributes();
  configureButtons();
  const auto fumoPoints = [this](int points) { showPoints(points); };
  forEachRow([&](clsMaterialTable& row) { row.MaterialEnabled(fumoPoints); });
  if (full_) forEachRow([](clsMaterialTable& row) { row.MaterialDisabled(); });
  auto& list = Child<engine::ScrollView>(kMaterials);
  list.JumpToPercent(100);
  list.JumpToPercent(0);
}

void clsEquipEnchantUI::forEachRow(const std::function<void(clsMaterialTable&)>& visit) {
  for (const auto& row : rows_) {
    // Skips released rows, whose grids are already cleared.
    if (row && !row->IsReleased()) visit(*row);
  }
}

void clsEquipEnchantUI::buildMaterials() {
  std::vector<std::pair<int, std::shared_ptr<ITEM::clsItem>>> materials;
  for (const auto& [typeId, item] : USER::GetPlayer().GetItemList()) {
    if (item->GetAmount() > 0 && item->GetConfig().Fumoable) materials.emplace_back(typeId, item);
  }
  // Materials of the default type come first, then the others; within each group fewer points come
  // first. Equal points among the others are settled by lower quality, and remaining ties keep the
  // order of the item list. The last test is reached only when both are of the same kind, so
  // checking x alone is enough.
  std::ranges::stable_sort(materials, [](const auto& a, const auto& b) {
    const ItemRow& x = a.second->GetConfig();
    const ItemRow& y = b.second->GetConfig();
    const bool xDefault = x.Type == ItemType::TYPE_DEFAULT;
    const bool yDefault = y.Type == ItemType::TYPE_DEFAULT;
    if (xDefault != yDefault) return xDefault;
    if (x.FumoValue != y.FumoValue) return x.FumoValue < y.FumoValue;
    return !xDefault && x.Quality < y.Quality;
  });
  pendingRows_.clear();
  for (size_t i = 0; i < materials.size(); i += kPerRow) {
    pendingRows_.emplace_back(materials.begin() + static_cast<long>(i),
                              materials.begin() + static_cast<long>(std::min(i + kPerRow, materials.size())));
  }
  Child<engine::ScrollView>(kMaterials).SetBounce(true);
  loadMaterialPage(0);
}

// Spreads the building of rows over several timer steps: 8 rows are built as 3, 3 and 2. The row
// at index i gets id i + 1, and compact counts on rows_ being in that order.
void clsEquipEnchantUI::loadMaterialPage(size_t first) {
  const size_t last = std::min(first + kRowsPerPage, pendingRows_.size());
  for (size_t i = first; i < last; ++i) {
    const auto row = CreateMaterialItemTable(pendingRows_[i], static_cast<int>(i) + 1);
    AddChildByPath(kMaterials, row, static_cast<int>(i) + 1);
    rows_.push_back(row);
  }
  Child<engine::ScrollView>(kMaterials).FitContent();
  if (last < pendingRows_.size()) TIMER::ObjCallOnce(this, 0, [this, last] { loadMaterialPage(last); });
}

// Removes the used-up grids and closes the gaps in one pass. If slot 2 of a full first row is used
// up, slots 3 to 6 move to 2 to 5, slot 1 of the second row moves to slot 6 of the first, and the
// rest of the second row moves up by one.
void clsEquipEnchantUI::compact(const SlotIndex& used) {
  std::vector<std::pair<int, int>> records;
  for (const auto& [typeId, place] : used) records.emplace_back(place.materialTableId, place.materialGridId);
  // Sorted by row id, then slot, which is the order of the walk below, so a single cursor is
  // enough to match them.
  std::ranges::sort(records);
  size_t next = 0;
  int moved = 0;
  for (size_t r = 0; r < rows_.size(); ++r) {
    auto& grids = rows_[r]->GetMaterialGridMap();
    for (int slot = 1; slot <= static_cast<int>(kPerRow); ++slot) {
      const auto found = grids.find(slot);
      if (found == grids.end()) continue;
      // Holds the grid while its map entry is erased.
      const std::shared_ptr<clsMaterialGrid> grid = found->second;
      if (next < records.size() && records[next] == std::pair{rows_[r]->GetId(), slot}) {
        grids.erase(found);
        rows_[r]->RemoveChildByPath(fmt::format("item_{}", slot), grid.get());
        ++next;
        ++moved;
        continue;
      }
      if (moved == 0) continue;
      // Each grid moves back by the number removed before it. A result of 0 or less belongs to an
      // earlier row: slot 1 with 2 removed gives -1, which becomes slot 5 of the row before.
      int newSlot = slot - moved;
      size_t newRow = r;
      while (newSlot <= 0) {
        Assert(newRow > 0, "材料按钮向前移动时出错！");
        --newRow;
        newSlot += static_cast<int>(kPerRow);
      }
      grids.erase(found);
      // The shared node survives leaving its parent, and skipping the cleanup keeps it ready for
      // its new holder.
      engine::NodePtr node = engine::Share(grid->GetPlacedNode());
      node->RemoveFromParent(engine::Cleanup::No);
      rows_[newRow]->Child<engine::Node>(fmt::format("item_{}", newSlot)).AddChild(node);
      // The target is free by now: its former grid was either removed or moved forward earlier in
      // the walk.
      rows_[newRow]->GetMaterialGridMap()[newSlot] = grid;
      // Later picks must report the new place, or the next compact would look for the grid where
      // it used to be.
      grid->SetPlace(rows_[newRow]->GetId(), newSlot);
    }
  }
}

std::shared_ptr<clsEquipEnchantUI> GetInstance() { return clsEquipEnchantUI::FindInstance(); }

std::shared_ptr<clsEquipEnchantUI> Open() { return WINDOW_BASE::Open<clsEquipEnchantUI>(clsEquipEnchantUI::OCI{}); }

void Init() {
  // Registers the window under a name, so it can be opened without a direct call to Open.
  FEATURES::Register(FEATURES::Window{"EQUIPMENT_ENCHANT"}, [] { Open(); });
}

}  // namespace tormelix::EQUIPMENT_ENCHANT
