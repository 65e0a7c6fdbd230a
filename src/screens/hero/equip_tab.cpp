/*
 * Shows one cell per equipment slot of the hero's current quality, and drives equipping and
 * evolving from them. Refresh rebuilds the cells, sets both buttons and renews the listeners on
 * the role; the role's equip events then play their effects and lead back to Refresh. Evolving
 * runs from a confirmation through the role's request to a flight animation in which old and new
 * cells share the same holders. While that runs, evolving_ turns Refresh away, so it has to be
 * cleared before the closing Refresh. Delayed steps are bound to this widget by object timers or
 * IfAlive.
 */
#include "screens/hero/equip_tab.h"

#include "core/event.h"
#include "core/step_hook.h"
#include "core/timer.h"
#include "engine/action.h"
#include "player/equipment.h"
#include "player/role.h"
#include "player/user.h"
#include "screens/common/guide_targets.h"
#include "screens/common/reward/common_reward_window.h"
#include "screens/hero/attribute_texts.h"
#include "screens/hero/evolve_result.h"
#include "ui/armature.h"
#include "ui/window/msg_box.h"

namespace tormelix::HERO_ROLE_EQUIP_TAB_WIDGET {
namespace {

namespace act = engine::act;
using namespace ROLE_EVOLVE_WINDOW;

constexpr double kEquipAllGap = 0.2;
// Starts are staggered by slot number: slot 1 leaves after 0.05 seconds and slot 4 after 0.2.
constexpr double kFlightGap = 0.05;
constexpr double kFlightSeconds = 1;

// The slot number is appended directly to the button name, so slot 3 gives a path ending in 3.
std::string slotPath(int slot) { return fmt::format("panel.{}{}", GUIDE_TARGETS::HeroWindow::kEquipSlotButton, slot); }

}  // namespace

void clsWidget::Init() {
  clsTabPanel::Init();
  Refresh();
  // Asked after Refresh, so the cells and the evolve button are in place when the guide is told
  // that it can start.
  if (allWorn() && quality() < ROLE::ROLE_QUALITY_MAX) askForEvolveLesson();
  SetBtnClickedCB("panel.btn_evolve", [this] { onEvolve(); });
  // The press itself changes no cell; onEquippedAll does that when the role raises its one-touch
  // event.
  SetBtnClickedCB("panel.btn_equip_all", [this] { EQUIPMENT::OneTouchEquip(tab_.RoleId); });
}

// The role's handlers capture a bare this, so they have to be removed before the widget goes. The
// base class is released last, after the effects and cells that hang in its tree.
void clsWidget::OnRelease() {
  for (auto& [slot, effect] : slotEffects_) ReleaseAndReset(effect);
  slotEffects_.clear();
  for (const auto& listener : heroListeners_) EVENT::RemoveEventListener(listener);
  heroListeners_.clear();
  evolving_ = false;
  cells_.clear();
  clsTabPanel::OnRelease();
}

int clsWidget::quality() const { return tab_.RoleObj->GetQuality(); }

// A quality without an entry yields a shared empty map, so the returned reference stays valid and
// loops over it run zero times.
const std::map<int, int>& clsWidget::slotsOf(int quality) const {
  static const std::map<int, int> kNone;
  const auto* slots = tab_.RoleData->EquipmentInfo.Find(quality);
  return slots ? *slots : kNone;
}

// Compares the number of worn pieces with the number of slots; it does not look at which slots are
// filled.
bool clsWidget::allWorn() const { return tab_.RoleObj->GetEquipmentList().size() >= EQUIPMENT::EQUIPMENT_NUM; }

// Returns null for a slot without a cell. The map owns the cell, and a rebuild replaces it, so
// don't keep the pointer across a Refresh.
HERO_EQUIP_GRID_WIDGET::clsWidget* clsWidget::GetCell(int slot) const {
  const auto found = cells_.find(slot);
  return found == cells_.end() ? nullptr : found->second.get();
}

void clsWidget::askForEvolveLesson() {
  USER::clsUser& player = USER::GetPlayer();
  if (!player.GetRoleEvolveIsFinished()) {
    player.DispatchEvent(ROLE_DETAIL_WINDOW::EVENT_ROLE_DETAIL_WINDOW_HAS_OPENED_AND_CAN_GUIDE);
  }
}

void clsWidget::Refresh() {
  // A rebuild during the flight would take the old cells out of their holders in mid-air;
  // playEvolution refreshes once it has finished.
  if (evolving_) return;
  // Evolve starts usable and equip-all unusable; a single cell in the "equip" state swaps both.
  // With a slot empty and nothing to put in it, evolve therefore stays usable, and onEvolve
  // answers the press with a tip.
  SetUsable("panel.btn_evolve", true);
  SetUsable("panel.btn_equip_all", false);
  const int q = quality();
  for (const auto& [slot, equipmentId] : slotsOf(q)) {
    RemoveChildByPath(slotPath(slot));
    const auto cell = New<HERO_EQUIP_GRID_WIDGET::clsWidget>(
        {.EquipmentTypeId = equipmentId, .EquipmentPos = slot, .Role = tab_.RoleObj, .Parent = this});
    // The quality doubles as the cell's tag, and the draw order falls as it rises. A cell one
    // quality higher gets an order one lower, so during an evolution it lies beneath the old one.
    // playEvolution searches by this tag.
    AddChildByPath(slotPath(slot), cell, ROLE::ROLE_QUALITY_MAX - q, q);
    cells_[slot] = cell;
    if (cell->GetState() == "equip") {
      SetUsable("panel.btn_evolve", false);
      SetUsable("panel.btn_equip_all", true);
    }
  }
  if (allWorn() && q < ROLE::ROLE_QUALITY_MAX) putEvolveEffect();

  // Refresh runs many times in the widget's life; without dropping the previous pair, one equip
  // would call the handlers once per past Refresh.
  for (const auto& listener : heroListeners_) EVENT::RemoveEventListener(listener);
  heroListeners_ = {
      AddEventListener(*tab_.RoleObj, ROLE::EVENT_ROLE_EQUIPMENT_EQUIP,
                       [this](const ROLE::SlotUpdate& update) { onEquipped(update.pos); }),
      AddEventListener(*tab_.RoleObj, ROLE::EVENT_ROLE_EQUIPMENT_ONETOUCH_EQUIP,
                       [this](const ROLE::OneTouchEquipped& filled) { onEquippedAll(filled.equipPosArray); })};
  armEntry(HERO_ROLE_WINDOW::EQUIP_TAB_ENTER);
}

engine::Node* clsWidget::getItemWidgetByEquipPos(int equipPos) { return GetChildByPath(slotPath(equipPos)); }

engine::Node* clsWidget::getEvolveBtn() { return GetChildByPath("panel.btn_evolve"); }

void clsWidget::putEvolveEffect() {
  // Refresh comes here each time the slots are full, so the previous effect goes first or they
  // would pile up on the button.
  ReleaseAndReset(evolveEffect_);
  evolveEffect_ = AddChildByPath("panel.btn_evolve", ARMATURE::Create("jinghuafull_ui"));
  evolveEffect_->SetPosition(Child("panel.btn_evolve").GetSize().Center());
  evolveEffect_->Play({.name = "play1"});
}

void clsWidget::playSlotEffect(int slot) {
  ReleaseAndReset(slotEffects_[slot]);
  const auto effect = AddChildByPath(slotPath(slot), ARMATURE::Create("ui_equip"), 100);
  effect->SetPosition(Child(slotPath(slot)).GetSize().Center());
  effect->Play({.name = "play1", .loop = 1});
  slotEffects_[slot] = effect;
}

void clsWidget::onEquipped(int slot) {
  playSlotEffect(slot);
  if (allWorn() && quality() < ROLE::ROLE_QUALITY_MAX) {
    putEvolveEffect();
    askForEvolveLesson();
  }
  Refresh();
}

void clsWidget::onEquippedAll(const std::vector<int>& slots) {
  // Touch stays off for the whole sequence, so no cell can be tapped while it is about to be
  // replaced.
  for (const auto& [slot, cell] : cells_) cell->SetTouchEnabled(false);
  std::vector<int> pending;
  for (const int slot : slots) {
    // Slots whose cell doesn't show "equip" are dropped, so the delays below leave no gaps for
    // them.
    if (const auto* cell = GetCell(slot); cell && cell->GetState() == "equip") pending.push_back(slot);
  }
  // With nothing pending no timer would run the closing Refresh, so touch has to be restored here.
  if (pending.empty()) {
    for (const auto& [slot, cell] : cells_) cell->SetTouchEnabled(true);
    return;
  }
  for (size_t k = 0; k < pending.size(); ++k) {
    const int slot = pending[k];
    const bool last = k + 1 == pending.size();
    // Pieces go in one after another: three pending slots fire after 0.2, 0.4 and 0.6 seconds, and
    // the third runs Refresh. That rebuilds the cells with this tab as Parent, replacing the
    // untouchable ones made here.
    TIMER::ObjCallOnce(this, kEquipAllGap * static_cast<double>(k + 1), [this, slot, last] {
      const int equipmentId = slotsOf(quality()).at(slot);
      RemoveChildByPath(slotPath(slot));
      const auto cell = New<HERO_EQUIP_GRID_WIDGET::clsWidget>(
          {.EquipmentTypeId = equipmentId, .EquipmentPos = slot, .Role = tab_.RoleObj});
      AddChildByPath(slotPath(slot), cell, ROLE::ROLE_QUALITY_MAX - quality(), quality());
      cell->SetTouchEnabled(false);
      cells_[slot] = cell;
      playSlotEffect(slot);
      HERO_TEXTS::FloatAttributeTips(equipmentId);
      if (last) Refresh();
    });
  }
}

void clsWidget::onEvolve() {
  const int q = quality();
  if (q >= ROLE::ROLE_QUALITY_MAX) {
    MSG_BOX::CreateTips("已进化至顶！");
    return;
  }
  if (!allWorn()) {
    MSG_BOX::CreateTips("装备不齐，进化失败！");
    return;
  }
  // A quality without a cost row gives null, and the question then shows 0.
  const Requirement* cost = tab_.RoleData->QualityupRequirement.Find(q);
  MSG_BOX::Ask(fmt::format("您确定要花费{}燃气进行进化吗？", cost ? cost->gold : 0),
               IfAlive(this, [this] { evolve(); }));
}

void clsWidget::evolve() {
  ROLE::clsRole& hero = *tab_.RoleObj;
  // Points and combat are read before the request, because the evolution uses up the pieces and
  // changes the hero; afterwards the refund and the comparison could no longer be worked out.
  int enchantPoints = 0;
  for (const auto& [slot, piece] : hero.GetEquipmentList()) enchantPoints += piece->GetFumoPointTotal();
  if (!hero.CheckQualityup()) return;
  const int64_t combatBefore = hero.GetCombat();
  hero.Qualityup(IfAlive(this, [this, combatBefore, enchantPoints] { playEvolution(combatBefore, enchantPoints); }),
                 IfAlive(this, [this] { Refresh(); }));
}

void clsWidget::playEvolution(int64_t combatBefore, int enchantPoints) {
  evolving_ = true;
  const int q = quality();

  // This copy keeps the old cells alive while cells_ is overwritten with the new ones.
  std::map<int, std::shared_ptr<HERO_EQUIP_GRID_WIDGET::clsWidget>> oldCells = cells_;
  for (const auto& [slot, equipmentId] : slotsOf(q)) {
    engine::Node& holder = Child<engine::Node>(slotPath(slot));
    // A child tagged with this quality means that the new cells are already in place, so the loop
    // ends rather than adding doubles.
    if (holder.FindChildByTag(q)) break;
    const auto cell = New<HERO_EQUIP_GRID_WIDGET::clsWidget>(
        {.EquipmentTypeId = equipmentId, .EquipmentPos = slot, .Role = tab_.RoleObj, .Parent = this});
    AddChildByPath(slotPath(slot), cell, ROLE::ROLE_QUALITY_MAX - q, q);
    cells_[slot] = cell;
  }
  const engine::Node& model = tab_.Parent->Child<engine::Node>("hero_panel.hero_model");
  for (const auto& [slot, equipmentId] : slotsOf(q)) {
    const auto old = oldCells.find(slot);
    if (old == oldCells.end() || !old->second->IsValid()) continue;
    const std::shared_ptr<HERO_EQUIP_GRID_WIDGET::clsWidget> cell = old->second;
    TIMER::ObjCallOnce(
        this, kFlightGap * slot,
        [cell, &model] {
          // The cell may have been released between scheduling and firing.
          if (cell->IsReleased() || !cell->IsValid()) return;
          engine::Node& node = cell->GetCProto();
          // MoveTo works in the coordinates of the cell's parent, so the model's centre goes to
          // world space and from there into that parent's space.
          const engine::Vec2 target = node.GetParent()->ToLocal(model.ToWorld(model.GetSize().Center()));
          node.Run(act::Parallel(
              {act::MoveTo(kFlightSeconds, target, act::EaseIn(2)), act::ScaleTo(kFlightSeconds, 0, act::EaseIn(2))}));
        },
        TIMER::COMMAND_TAG, TIMER::TYPE_FRAME);
  }
  const std::shared_ptr<ROLE::clsRole> heroRef = tab_.RoleObj;
  TIMER::ObjCallOnce(
      this, kFlightSeconds,
      [this, heroRef, combatBefore, enchantPoints, oldCells] {
        for (const auto& [slot, cell] : oldCells) {
          // Flights started late are still running: slot 2 leaves after 0.1 seconds and would land
          // at 1.1, but this step comes at 1.
          if (cell->IsValid()) cell->GetCProto().StopAllActions();
        }
        ReleaseAndReset(evolveEffect_);
        // Captures just the number of points, so it works even if the tab has gone when the result
        // closes. No points or an empty refund opens no reward window.
        const auto onClosed = [enchantPoints] {
          if (enchantPoints == 0) return;
          const ItemCounts refund = EQUIPMENT::GetFumoReturn(enchantPoints);
          if (refund.empty()) return;
          ItemPairList items;
          for (const auto& [id, count] : refund) items.push_back({id, count});
          COMMON_REWARD_WINDOW::Open({.ItemAmountArray = items, .Title = "装备强化材料返还"});
        };
        ROLE_EVOLVE_WINDOW::CreateEvolveResult(heroRef, combatBefore, onClosed)->Open();
        // Must come before the Refresh below, which would otherwise return at once.
        evolving_ = false;
        for (const auto& [slot, cell] : oldCells) RemoveChildByPath(slotPath(slot), cell.get());
        Refresh();
      },
      TIMER::COMMAND_TAG, TIMER::TYPE_FRAME);
}

}  // namespace tormelix::HERO_ROLE_EQUIP_TAB_WIDGET
