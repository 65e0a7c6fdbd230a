/*
 * Runs the equipment info window: it shows a piece's attributes and equips it, or slides out a
 * panel with its recipe or the places where it is gained. path_ is the trail of items from the
 * source item downwards; append goes one deeper, jumpBack returns, and showPanel draws the view of
 * an item. Listeners repaint the recipe as the player's items change. A craft locks the screen,
 * flies the ingredients into the product and then manufactures. A one-key craft walks the trail by
 * itself, each recipe view scheduling the next step until the starting depth is done.
 */
#include "screens/hero/equip_info.h"

#include <algorithm>
#include "core/event.h"

#include "core/hook.h"
#include "core/log.h"
#include "core/step_hook.h"
#include "core/timer.h"
#include "engine/action.h"
#include "engine/widgets/scroll_view.h"
#include "player/equipment.h"
#include "player/item.h"
#include "player/role.h"
#include "player/user.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/guide_targets.h"
#include "screens/common/hero_skill_tips.h"
#include "screens/common/item_grid.h"
#include "screens/hero/attribute_texts.h"
#include "screens/hero/equip_grid.h"
#include "screens/hero/gain_way.h"
#include "screens/hero/held_amount.h"
#include "screens/hero/info_tab.h"
#include "ui/armature.h"
#include "ui/window/msg_box.h"
#include "ui/window/touch_lock.h"

namespace tormelix::ROLE_EVOLVE_WINDOW {
namespace {

namespace act = engine::act;

// The two views of the get panel; showPanel hides both before it shows one.
constexpr std::string_view kComposition = "get_panel.item_composition";
constexpr std::string_view kGain = "get_panel.item_gain";
constexpr double kSlideSeconds = 0.3;
constexpr double kRunStepDelay = 0.25;
constexpr double kCraftFlight = 0.25;
// Ingredients leave one after another: with four, the last starts at 0.2 s and lands at 0.45 s.
constexpr double kCraftGap = 0.05;
constexpr engine::Color kShort{252, 62, 66};
constexpr engine::Color kEnough{81, 255, 0};

// Fires the first of these steps that the guide waits for, and no other: they stand for one another.
void doFirstAwaited(std::initializer_list<GuideStepName> steps) {
  // The order of the list is the priority, and when none is awaited nothing fires.
  const auto awaited = std::ranges::find_if(steps, [](GuideStepName step) { return HOOK::IsStepAwaited(step); });
  if (awaited != steps.end()) HOOK::DoStep(*awaited);
}

// The main button's label in each state.
std::string_view equipment_stutas(SlotState state) {
  switch (state) {
    case EQUIPMENT_OK: return "确定";
    case EQUIPMENT_COMPOSITION: return "合成公式";
    case EQUIPMENT_EQUIP: return "装备";
    case EQUIPMENT_GAINWAY: return "获取途径";
  }
  return "";
}

// Points into the item table, so the caller does not own it. Null means no row or no recipe; the
// methods below that dereference it at once rely on showPanel having found a recipe first.
const Requirement* recipeOf(int itemId) {
  const ItemRow* row = ITEM::GetItemInfo(itemId);
  return row && row->ManuRequirement ? &*row->ManuRequirement : nullptr;
}

// needPath(2, "item_2") gives "get_panel.item_composition.composition.img_item.need_2.item_2";
// without a child it names the whole slot.
std::string needPath(int slot, std::string_view child = {}) {
  std::string path = fmt::format("{}.composition.img_item.need_{}", kComposition, slot);
  if (!child.empty()) path += fmt::format(".{}", child);
  return path;
}

}  // namespace

clsEquipInfo::clsEquipInfo(OCI oci)
    : clsWindowBase({.jsonPath = GUIDE_TARGETS::LayoutPath(GUIDE_TARGETS::EquipInfo::kLayout),
                     .IsBucketBottom = false,
                     .AutoClose = true}),
      oci_(std::move(oci)),
      state_(oci_.state),
      stateBefore_(oci_.state) {
  // The window works with two ids: EquipId for the equipment and its attributes, sourceItem_ for
  // the item that is held, counted and crafted. Without an equipment row they are the same.
  const EquipmentRow* row = EQUIPMENT::GetEquipmentInfo(oci_.EquipId);
  sourceItem_ = row ? row->SourceItem : oci_.EquipId;
}

void clsEquipInfo::Init() {
  clsWindowBase::Init();
  GUIDE_ANCHORS::Register(*this);
  SetVisible("get_panel", false);
  putCell("info_panel.items", sourceItem_);
  const ItemRow& item = ITEM::GetItemDatas().At(sourceItem_);
  SetLabelText("info_panel.text_name", item.Name);
  SetLabelText("info_panel.text_description", item.Desc);
  SetLabelText("info_panel.limit_number", "{}", item.UseLevel);
  SetVisible("info_panel.text_limit", false);
  SetVisible("info_panel.limit_number", false);
  showAttributes();
  // This may already turn the state to EQUIPMENT_EQUIP, so it comes before the button is set up
  // for good.
  updateCount();
  HELD_AMOUNT::Follow(*this, sourceListener_, sourceItem_, [this] { updateCount(); });
  setupButton();
  SetBtnClickedCB(std::string(kComposition) + ".btn_composition", [this] { onCraft(); });
  SetBtnClickedCB(std::string(kGain) + ".btn_back", [this] {
    // At the top of the trail, or before the panel has opened, there is no level to return to, so
    // the button closes the window.
    if (path_.size() <= 1) {
      Close();
    } else {
      jumpBack(static_cast<int>(path_.size()) - 1);
    }
  });
  // When the hook fires with the panel open, both panels are set to their stored places, whatever
  // position they have by then. In the composition state the slot is also asked to judge itself
  // again. The work waits on a frame timer, so it does not run inside the hook itself.
  SetEnterHook("Equipment_Gainway", [this] {
    TIMER::ObjCallOnce(
        this, 0,
        [this] {
          if (!panelOpen_) return;
          Child<engine::Node>("get_panel").SetPosition(getPlace_);
          Child<engine::Node>("info_panel").SetPosition(infoPlace_);
          if (state_ == EQUIPMENT_COMPOSITION) {
            // The slot is held weakly, as its tab may rebuild its cells while this window stands.
            if (const auto slot = oci_.EquipmentGridObj.lock(); slot && !slot->IsReleased()) {
              slot->DispatchEvent(EVENT_CHECK_COMPOSITION, oci_.EquipId);
            }
          }
        },
        TIMER::COMMAND_TAG, TIMER::TYPE_FRAME);
  });
  EnableNodeEvent(true);
}

void clsEquipInfo::afterOpen() {
  clsWindowBase::afterOpen();
  HOOK::DoStep(GUIDE_STEP::UseEquip_5);
  doFirstAwaited({GUIDE_STEP::UseEquip7_1, GUIDE_STEP::UseEquip6_1, GUIDE_STEP::UseEquip5_1, GUIDE_STEP::UseEquip4_1,
                  GUIDE_STEP::UseEquip3_1, GUIDE_STEP::UseEquip2_1});
}

void clsEquipInfo::afterClose() {
  clsWindowBase::afterClose();
  USER::clsUser& player = USER::GetPlayer();
  // The timer belongs to the player and the callback captures nothing of the window, so the steps
  // still fire after the window has been released.
  TIMER::ObjCallOnce(&player, 0, [] {
    HOOK::DoStep(GUIDE_STEP::UseEquip_9);
    doFirstAwaited({GUIDE_STEP::HeroEvolve_5, GUIDE_STEP::UseEquip7, GUIDE_STEP::UseEquip6, GUIDE_STEP::UseEquip5,
                    GUIDE_STEP::UseEquip4, GUIDE_STEP::UseEquip3});
  });
}

void clsEquipInfo::OnRelease() {
  // The touch mask hangs on the scene's root, not on this window. Were the window released in the
  // middle of a craft, the mask would stay behind and go on blocking touches.
  lock(false);
  for (const auto& listener : recipeListeners_) EVENT::RemoveEventListener(listener);
  recipeListeners_.clear();
  ReleaseAndReset(highlight_);
  clsWindowBase::OnRelease();
}

// Empties the holder first, so a repeated call replaces the cell instead of stacking a second one.
// The cell takes the holder's width, and its icon reacts to touch only when a tap callback is
// given.
void clsEquipInfo::putCell(std::string_view holder, int itemId, std::function<void()> tap) {
  RemoveChildByPath(holder);
  auto info = ITEM_WINDOW::GridInfoOf(itemId, 0, Child(holder).GetSize().width);
  if (tap) {
    info.touchIcon = true;
    info.Callback = std::move(tap);
  }
  AddChildByPath(holder, New<ITEM_WINDOW::clsItemGrid>(info), 0, ITEM_ADD_TAG);
}

void clsEquipInfo::showAttributes() {
  constexpr std::string_view kList = "info_panel.attribute.scrollview";
  // A worn piece lists its own properties and skill; for an empty slot both come from the tables
  // by EquipId.
  const auto worn = oci_.hero->GetEquipment(oci_.slot);
  const std::vector<EQUIPMENT::EquipmentPropEntry> entries =
      worn ? worn->GetEquipmentProp() : EQUIPMENT::GetEquipmentPropMapBase(oci_.EquipId);
  for (const auto& entry : entries) AddChildByPath(kList, HERO_TEXTS::PropertyRow(entry, 360));
  const EquipmentRow* row = EQUIPMENT::GetEquipmentInfo(oci_.EquipId);
  const std::optional<int> skill = worn ? worn->GetEquipSkill() : (row ? row->ExtraSkill : std::nullopt);
  if (skill) {
    const auto text = New<HERO_ROLE_INFO_TAB_WIDGET::clsStatsText>("publish/ui_hero_stats_text.json");
    text->SetText(HERO_SKILL_TIPS::DescribeRoleSkill(*skill, 0, oci_.hero.get()));
    AddChildByPath(kList, text);
  }
  Child<engine::ScrollView>(kList).FitContent();
}

void clsEquipInfo::updateCount() {
  const int held = ITEM::GetAmountByTypeId(sourceItem_);
  SetLabelText("info_panel.item_count.text_count", "{}", held);
  SetVisible("info_panel.btn_ok", true);
  // A piece that arrives while the slot is empty turns the button into the equip button. From
  // EQUIPMENT_GAINWAY, for example, stateBefore_ keeps EQUIPMENT_GAINWAY, which tells setupButton
  // to play the highlight.
  if (held > 0 && !oci_.hero->GetEquipment(oci_.slot)) {
    stateBefore_ = state_;
    state_ = EQUIPMENT_EQUIP;
    setupButton();
  } else if (held == 0 && state_ == EQUIPMENT_EQUIP) {
    // Nothing is left to equip, so the button goes; the next count above zero brings it back
    // through the line that shows it at the top.
    SetVisible("info_panel.btn_ok", false);
  }
}

void clsEquipInfo::setupButton() {
  constexpr std::string_view kButton = "info_panel.btn_ok";
  SetLabelText("info_panel.btn_ok.text_ok", equipment_stutas(state_));
  const int useLevel = ITEM::GetItemDatas().At(sourceItem_).UseLevel;
  const bool tooLow = oci_.hero->GetLevel() < useLevel;
  switch (state_) {
    case EQUIPMENT_OK:
      SetUsable(kButton, true);
      SetBtnClickedCB(kButton, [this] { Close(); });
      break;
    case EQUIPMENT_COMPOSITION:
    case EQUIPMENT_GAINWAY:
      SetVisible("info_panel.text_limit", tooLow);
      SetVisible("info_panel.limit_number", tooLow);
      // While the crafting panel is open the button stays off, even when this runs again.
      SetUsable(kButton, !panelOpen_);
      SetBtnClickedCB(kButton, [this] { openCraftingPanel(); });
      break;
    case EQUIPMENT_EQUIP:
      SetUsable(kButton, true);
      SetVisible("info_panel.text_limit", tooLow);
      SetVisible("info_panel.limit_number", tooLow);
      // Dimmed but still usable, so that a tap can explain the missing level.
      Child(kButton).SetDimmed(tooLow);
      if (tooLow) {
        SetBtnClickedCB(kButton, [] { MSG_BOX::CreateTips("等级尚未达到装备要求！"); });
        break;
      }
      // The highlight marks a piece that became ready while the window stood, not one that was
      // ready when it opened. The check on highlight_ keeps a later call from adding a second.
      if (stateBefore_ != EQUIPMENT_EQUIP && !highlight_) {
        highlight_ = AddChildByPath(kButton, ARMATURE::Create("jinghuafull_ui"), 10);
        highlight_->SetPosition(Child(kButton).GetSize().Center());
        highlight_->Play({.name = "play1"});
      }
      SetBtnClickedCB(kButton, [this] { equip(); });
      break;
  }
}

void clsEquipInfo::openCraftingPanel() {
  if (panelOpen_) return;
  panelOpen_ = true;
  SetUsable("info_panel.btn_ok", false);
  engine::Node& info = Child<engine::Node>("info_panel");
  engine::Node& get = Child<engine::Node>("get_panel");
  get.SetVisible(true);
  // The panels part by half the get panel's width each: at a width of 400 the one moves 200 to the
  // left and the other 200 to the right. The end positions are stored before the slide starts,
  // because the enter hook needs them.
  const double shift = get.GetSize().width / 2;
  infoPlace_ = info.GetPosition() - engine::Vec2{shift, 0};
  getPlace_ = get.GetPosition() + engine::Vec2{shift, 0};
  info.Run(act::MoveTo(kSlideSeconds, infoPlace_, act::EaseIn(5)));
  get.Run(act::MoveTo(kSlideSeconds, getPlace_, act::EaseIn(5)));
  for (int depth = 2; depth <= kComposeLineMax; ++depth) {
    SetVisible(fmt::format("get_panel.flow_panel.item_{}", depth), false);
  }
  path_ = {sourceItem_};
  // The first cell is the root of the trail: a tap on it drops the deeper levels and shows the
  // source item again.
  putCell("get_panel.flow_panel.item_1", sourceItem_, [this] {
    path_ = {sourceItem_};
    for (int depth = 2; depth <= kComposeLineMax; ++depth) {
      SetVisible(fmt::format("get_panel.flow_panel.item_{}", depth), false);
    }
    showPanel(sourceItem_, 1);
  });
  showPanel(sourceItem_, 1);
}

void clsEquipInfo::showPanel(int itemId, int wanted) {
  SetVisible(kComposition, false);
  SetVisible(kGain, false);
  // The listeners captured the item shown before, so they go before the next view adds its own.
  for (const auto& listener : recipeListeners_) EVENT::RemoveEventListener(listener);
  recipeListeners_.clear();
  RemoveChildByPath(std::string(kComposition) + ".composition.items_0");
  for (int slot = 1; slot <= 4; ++slot) RemoveChildByPath(needPath(slot, fmt::format("item_{}", slot)));
  const ItemRow* row = ITEM::GetItemInfo(itemId);
  // An item with both a recipe and a gain way shows its recipe. With neither, both views stay
  // hidden.
  if (row && row->ManuRequirement) {
    recipeView(itemId);
  } else if (row && row->GainWay) {
    gainView(itemId, wanted);
  } else {
    GPrintf("表填错了！！！");
  }
}

void clsEquipInfo::recipeView(int itemId) {
  const Requirement& recipe = *recipeOf(itemId);
  Assert(recipe.item.size() <= 4, "the size of fight_nebular_list must <=4");
  SetVisible(kComposition, true);
  SetLabelText(std::string(kComposition) + ".text_name", ITEM::GetItemDatas().At(itemId).Name);
  putCell(std::string(kComposition) + ".composition.items_0", itemId);
  ingredients_.clear();
  // Fixes which ingredient stands in which slot; refreshRecipe and playCraft find their cells by
  // this order.
  for (const auto& [material, count] : recipe.item) ingredients_.push_back(material);
  for (int slot = 1; slot <= 4; ++slot) SetVisible(needPath(slot), slot <= static_cast<int>(ingredients_.size()));
  USER::clsUser& player = USER::GetPlayer();
  for (size_t i = 0; i < ingredients_.size(); ++i) {
    const int slot = static_cast<int>(i) + 1;
    const int material = ingredients_[i];
    const int count = recipe.item.at(material);
    putCell(needPath(slot, fmt::format("item_{}", slot)), material,
            [this, material, count] { tapIngredient(material, count); });
    // A material that the player has is watched on its item. One that the player lacks has no item
    // to watch yet, so the player's item creation is watched and filtered by id.
    if (const auto item = player.FindItem(material)) {
      recipeListeners_.push_back(
          AddEventListener(*item, ITEM::EVENT_ITEM_UPDATE, [this, itemId](const auto&) { refreshRecipe(itemId); }));
    } else {
      recipeListeners_.push_back(AddEventListener(player, USER::EVENT_ITEM_CREATE, [this, itemId, material](int id) {
        if (id == material) refreshRecipe(itemId);
      }));
    }
  }
  refreshRecipe(itemId);
  // This carries a one-key run forward: going down to an ingredient or back up to its parent ends
  // in this view, which schedules the next step.
  if (oneKeyAnim_) oneKeyStep();
}

void clsEquipInfo::refreshRecipe(int itemId) {
  // Leaves the labels alone unless the item is the last of the trail, since ingredients_ and the
  // cells belong to one recipe at a time.
  if (path_.empty() || path_.back() != itemId) return;
  const Requirement& recipe = *recipeOf(itemId);
  for (size_t i = 0; i < ingredients_.size(); ++i) {
    const int slot = static_cast<int>(i) + 1;
    const int need = recipe.item.at(ingredients_[i]);
    const int held = ITEM::GetAmountByTypeId(ingredients_[i]);
    SetLabelText(needPath(slot, "number_need"), "{}", need);
    SetLabelText(needPath(slot, "number_own"), "{}", held);
    // With 3 needed and 2 held the slot takes the kShort colour; at 3 it takes kEnough.
    for (const char* part : {"number_need", "number_own", "text_line"}) {
      SetColor(needPath(slot, part), held < need ? kShort : kEnough);
    }
  }
  // When the one-key check gives a requirement, its gold replaces the recipe's own price and the
  // label changes with it. onCraft makes the same choice, so the price shown is the price checked.
  const std::optional<Requirement> chain = ITEM::CheckOneKeyComp(itemId);
  const int64_t price = chain ? chain->gold : recipe.gold;
  SetLabelText(std::string(kComposition) + ".btn_composition.text_composition", chain ? "一键合成" : "合成");
  SetLabelText(std::string(kComposition) + ".price", "{}", price);
  SetColor(std::string(kComposition) + ".price", USER::GetPlayer().GetGold() < price ? kShort : kEnough);
}

void clsEquipInfo::gainView(int itemId, int wanted) {
  SetVisible(kGain, true);
  const ItemRow& row = ITEM::GetItemDatas().At(itemId);
  SetLabelText(std::string(kGain) + ".text_name", row.Name);
  putCell(std::string(kGain) + ".items_1", itemId);
  const std::string list = std::string(kGain) + ".gain_way";
  RemoveChildByPath(list);
  if (!row.GainWay || row.GainWay->fight_nebular.empty()) {
    SetVisible(list, false);
    GPrintf("item: {}   Must have gainway, check the excel sheet!!!", itemId);
    return;
  }
  SetVisible(list, true);
  for (const GAIN_WAY_BTN::Entry& entry : GAIN_WAY_BTN::EntriesOf(row.GainWay->fight_nebular)) {
    AddChildByPath(list, GAIN_WAY_BTN::Create(entry.track, entry.chapter, entry.nebula, entry.planet,
                                              GAIN_WAY_BTN::IsConquered(entry.planetId, entry.track),
                                              [this, entry, itemId, wanted] {
                                                // Asked again at the tap, as the answer may have
                                                // changed since the button was made. The current
                                                // panel positions are stored before the journey, for
                                                // the enter hook to restore.
                                                if (GAIN_WAY_BTN::IsConquered(entry.planetId, entry.track)) {
                                                  getPlace_ = Child<engine::Node>("get_panel").GetPosition();
                                                  infoPlace_ = Child<engine::Node>("info_panel").GetPosition();
                                                }
                                                GAIN_WAY_BTN::Travel(entry.planetId, entry.track, itemId, wanted);
                                              }));
  }
  Child<engine::ScrollView>(list).FitContent();
}

void clsEquipInfo::tapIngredient(int itemId, int count) {
  // In a one-key run the ingredient is counted as made before its own recipe is walked. With 2
  // needed and 0 held, the first step raises it to 1 and goes a level down; back here the next
  // step raises it to 2 and goes down again; the step after that finds enough.
  if (oneKeyAnim_) {
    USER::clsUser& player = USER::GetPlayer();
    if (const auto item = player.FindItem(itemId)) {
      item->AddAmount(1);
    } else {
      ITEM::Load({.UserId = player.GetId(), .TypeId = itemId, .Amount = 1});
    }
  }
  const int wanted = count - ITEM::GetAmountByTypeId(itemId);
  // The trail stops at kComposeLineMax entries, the number of cells that the panel prepares.
  if (static_cast<int>(path_.size()) >= kComposeLineMax) {
    GPrintf("formula is wrong !");
    showPanel(itemId, wanted);
    return;
  }
  append(itemId);
  showPanel(itemId, wanted);
}

void clsEquipInfo::append(int itemId) {
  path_.push_back(itemId);
  const int depth = static_cast<int>(path_.size());
  const std::string holder = fmt::format("get_panel.flow_panel.item_{}", depth);
  SetVisible(holder, true);
  putCell(holder, itemId, [this, depth] {
    // The cell remembers its own depth. A tap on the last cell does nothing, as its item is
    // already on show.
    if (depth < static_cast<int>(path_.size())) jumpBack(depth);
  });
}

// Needs a depth from 1 to the trail's length, since path_.back() is read afterwards. From a trail
// of 4, jumpBack(2) hides cells 3 and 4 and shows item 2; the hiding comes first because it reads
// the old length.
void clsEquipInfo::jumpBack(int depth) {
  for (int d = depth + 1; d <= static_cast<int>(path_.size()); ++d) {
    SetVisible(fmt::format("get_panel.flow_panel.item_{}", d), false);
  }
  path_.resize(depth);
  showPanel(path_.back(), 1);
}

void clsEquipInfo::lock(bool on) {
  const auto scene = SCENE::GetRunningScene();
  if (!scene) return;
  engine::Node& root = scene->GetCProto();
  if (on) {
    // The tag keeps the mask single, so locks do not count: one lock(false) lifts the mask however
    // often it was asked for.
    if (root.FindChildByTag(kTouchLockTag)) return;
    const engine::NodePtr mask = WINDOW_BASE::CreateMask();
    mask->SetTag(kTouchLockTag);
    root.AddChild(mask, kTouchLockTag);
  } else {
    root.RemoveChildByTag(kTouchLockTag);
  }
}

void clsEquipInfo::onCraft() {
  if (path_.empty()) return;
  const int itemId = path_.back();
  const Requirement& recipe = *recipeOf(itemId);
  const std::optional<Requirement> chain = ITEM::CheckOneKeyComp(itemId);
  // Gold is checked before the lock, so a refusal here has nothing to undo. Past this point each
  // way out must end in lock(false).
  if (!USER::GetPlayer().CheckGold(chain ? chain->gold : recipe.gold)) return;
  lock(true);
  if (chain) {
    // The run ends at the depth where it began: started on the second item of the trail, it
    // finishes there and not at the source item.
    targetLinePos_ = static_cast<int>(path_.size());
    oneKeyAnim_ = true;
    oneKeyStep();
    return;
  }
  targetLinePos_ = 1;
  oneKeyAnim_ = false;
  if (!ITEM::CheckRequirement(itemId)) {
    MSG_BOX::CreateTips("材料不足！");
    lock(false);
    return;
  }
  // The id is captured because playCraft moves the trail up to the parent before it calls back,
  // and path_.back() would then name another item.
  playCraft([this, itemId] {
    ITEM::Manufacture(itemId);
    lock(false);
  });
}

void clsEquipInfo::oneKeyStep() {
  // Leaves one step pending at most. It also clears flights that playCraft has not started yet, so
  // the next step may be scheduled only after the last copy has landed.
  TIMER::ObjRemoveAllTimers(this);
  TIMER::ObjCallOnce(this, kRunStepDelay, [this] {
    const int depth = static_cast<int>(path_.size());
    const int itemId = path_.back();
    const Requirement& recipe = *recipeOf(itemId);
    // Takes the first material that is short and leaves; the view of that ingredient schedules the
    // following step, so the run moves one level at a time.
    for (const auto& [material, count] : recipe.item) {
      if (ITEM::GetAmountByTypeId(material) < count) {
        tapIngredient(material, count);
        return;
      }
    }
    const auto spend = [recipe] {
      USER::clsUser& player = USER::GetPlayer();
      for (const auto& [material, count] : recipe.item) {
        if (const auto item = player.FindItem(material)) item->SubAmount(count);
      }
    };
    if (depth == targetLinePos_) {
      // The flag drops before the animation, because the return to the parent view at its end
      // would otherwise start another step.
      oneKeyAnim_ = false;
      targetLinePos_ = 1;
      spend();
      playCraft([this, itemId] {
        ITEM::ManufactureOneKey(itemId);
        lock(false);
      });
      return;
    }
    spend();
    // No completion is needed below the starting depth: the landing jumps back to the parent,
    // whose view goes on with the run.
    playCraft({});
  });
}

void clsEquipInfo::playCraft(std::function<void()> completion) {
  engine::Node& view = Child<engine::Node>(std::string(kComposition));
  const engine::Node& product = Child<engine::Node>(std::string(kComposition) + ".composition.items_0");
  // The copies are children of the view, so the product's centre is converted to the view's
  // coordinates.
  const engine::Vec2 target = view.ToLocal(product.ToWorld(product.GetSize().Center()));
  const int slots = static_cast<int>(ingredients_.size());
  const auto arrive = [this, completion = std::move(completion)] {
    if (path_.size() > 1) jumpBack(static_cast<int>(path_.size()) - 1);
    if (completion) completion();
  };
  // With no copies there would be no last landing to report the end, so it is reported at once.
  if (slots == 0) {
    arrive();
    return;
  }
  for (int slot = 1; slot <= slots; ++slot) {
    const engine::Node& holder = Child<engine::Node>(needPath(slot, fmt::format("item_{}", slot)));
    const auto copy = New<ITEM_WINDOW::clsItemGrid>(ITEM_WINDOW::GridInfoOf(ingredients_[slot - 1], 0, 96));
    copy->AddTo(view, 100);
    copy->GetCProto().SetAnchor({0.5, 0.5});
    copy->GetCProto().SetPosition(view.ToLocal(holder.ToWorld(holder.GetSize().Center())));
    // The flights take equal time and start in slot order, so the landing of the last slot closes
    // the animation.
    const bool last = slot == slots;
    TIMER::ObjCallOnce(this, kCraftGap * slot, [this, copy, target, last, arrive] {
      if (copy->IsReleased() || !copy->IsValid()) return;
      // The flight may outlast the window, so its end is wrapped in IfAlive before it touches the
      // window's state.
      copy->Run(act::Sequence({act::Parallel({act::MoveTo(kCraftFlight, target, act::EaseIn(2)),
                                              act::ScaleTo(kCraftFlight, 0, act::EaseIn(2))}),
                               act::Call(IfAlive(this, [copy, last, arrive] {
                                 copy->RemoveFromParent();
                                 copy->Release();
                                 if (last) arrive();
                               }))}));
    });
  }
}

void clsEquipInfo::equip() {
  EQUIPMENT::Equip(oci_.hero->GetTypeId(), oci_.EquipId, oci_.slot);
  Close();
  // The tips list the base attributes from the table, not those of the piece as worn.
  HERO_TEXTS::FloatAttributeTips(oci_.EquipId);
}

std::shared_ptr<clsEquipInfo> CreateEquipInfo(std::shared_ptr<ROLE::clsRole> hero, int equipmentTypeId, int slot,
                                              SlotState state, clsObject* slotObject) {
  // A null slot object gives an empty weak pointer, and the enter hook then sends no event.
  return WINDOW_BASE::Create<clsEquipInfo>(
      clsEquipInfo::OCI{.hero = std::move(hero),
                        .EquipId = equipmentTypeId,
                        .slot = slot,
                        .state = state,
                        .EquipmentGridObj = slotObject ? Weak(slotObject) : std::weak_ptr<clsObject>()});
}

}  // namespace tormelix::ROLE_EVOLVE_WINDOW
