/*
 * Shows a trial zone's difficulties or its description in windows that spring open and shrink
 * away. Both build on clsPopWindow, which owns the two animations and calls afterAnimatedClose
 * just before the real close. The difficulty list turns a tap into a battle offer for
 * PrepareBattle, passing the map's callbacks on untouched. The description lays the zone's reward
 * items out in one or two rows and makes its panel taller for the second.
 */
#include "screens/trial/trial_windows.h"

#include <fmt/format.h>

#include "content/tables/trial_table.h"
#include "core/hook.h"
#include "core/import.h"
#include "core/step_hook.h"
#include "core/timer.h"
#include "engine/action.h"
#include "engine/director.h"
#include "screens/common/guide_targets.h"
#include "screens/common/item_float_desc_widget.h"
#include "screens/trial/trial.h"
#include "screens/trial/trial_fight.h"
#include "ui/ui_helpers.h"
#include "ui/window/msg_box.h"

namespace tormelix::TRIAL {
namespace {

namespace act = engine::act;

constexpr engine::Color kLockedTextColor{144, 144, 144};
constexpr size_t kFirstRowItems = 6;
constexpr double kCloseDelay = 0.2;

const TrialTable& table() { return GImport<TrialTable>(); }

}  // namespace

clsPopWindow::clsPopWindow(std::string jsonPath)
    : clsWindowBase({.jsonPath = std::move(jsonPath), .IsBucketBottom = false, .AutoClose = true}) {}

void clsPopWindow::Open() {
  engine::Node& layout = GetCProto();
  // Scaled to nothing before the base class opens the window, so that it is not seen at full size
  // ahead of the animation. The centre anchor then makes it grow from the middle: past full size
  // to 1.2, and back to 1.
  layout.SetScale(0);
  clsWindowBase::Open();
  layout.SetAnchor({0.5, 0.5});
  layout.SetPosition(GetDirector().GetVisibleSize().Center());
  layout.Run(act::Sequence({act::ScaleTo(0.07, 1.2), act::ScaleTo(0.1, 1)}));
}

void clsPopWindow::CloseAnimated() {
  TIMER::ObjCallOnce(
      this, kCloseDelay,
      [this] {
        // The hook runs before Close, while the window's children still exist. The IfAlive wrapper
        // covers a window that was closed some other way during the animation.
        GetCProto().Run(act::Sequence({act::ScaleTo(0.03, 1.2), act::ScaleTo(0.1, 0), act::Call(IfAlive(this, [this] {
                                         afterAnimatedClose();
                                         Close();
                                       }))}));
      },
      TIMER::COMMAND_TAG, TIMER::TYPE_FRAME);
}

clsTrialList::clsTrialList(DifficultyOffer offer)
    : clsPopWindow(GUIDE_TARGETS::LayoutPath(GUIDE_TARGETS::TrialDifficulty::kLayout)), offer_(std::move(offer)) {}

// Walks the zone's difficulty rows and dresses the buttons that the layout has; a row without a
// button is skipped. A row with LevelOpen 40 is open to level 40 and locked at 39.
void clsTrialList::Init() {
  clsPopWindow::Init();
  const TrialZoneRow& zone = table().Zone.At(offer_.zoneId);
  for (const auto& [difficulty, row] : table().DifficultiesOf(offer_.zoneId)) {
    const std::string button = fmt::format("panel.btn_lv_{}", difficulty);
    if (!GetChildByPath(button)) continue;
    SetLabelText(button + ".grade", "{}级", row.LevelOpen);
    const bool isOpen = row.LevelOpen <= offer_.level;
    SetVisible(button + ".number1", isOpen);
    SetVisible(button + ".number2", !isOpen);
    Child(button).SetDimmed(!isOpen);
    if (!isOpen) SetColor(button + ".text", kLockedTextColor);
    // Locked buttons get a handler as well, so that a tap tells why nothing opens. isOpen is fixed
    // when the window is built.
    SetBtnClickedCB(button, [this, difficulty, isOpen] {
      if (!isOpen) return static_cast<void>(MSG_BOX::CreateTips(kLevelTooLowTip));
      pick(difficulty);
    });
  }
  SetLabelText("panel.time", "{}次", offer_.winsLeft);
  SetLabelText("panel.energy", "{}", zone.EnergyRequirement);
  SetBtnClickedCB("panel.btn_close", [this] { CloseAnimated(); });
}

void clsTrialList::afterOpen() {
  clsPopWindow::afterOpen();
  HOOK::DoStep(GUIDE_STEP::StartShiLian_4);
}

void clsTrialList::pick(int difficulty) {
  // The offer is copied out because closing may release the window and its members with it. After
  // CloseAtOnce nothing here touches the object, and the close skips the animation so that the
  // enemy window does not wait for it.
  const DifficultyOffer offer = offer_;
  CloseAtOnce();
  PrepareBattle({.zoneId = offer.zoneId,
                 .difficulty = difficulty,
                 .winsLeft = offer.winsLeft,
                 .onWin = offer.onWin,
                 .onRefresh = offer.onRefresh});
}

// Eight reward items make a row of 6 and a row of 2; six or fewer fill the first row and leave the
// panel at its height. Without items neither row is touched.
void clsTrialDesc::Init() {
  clsPopWindow::Init();
  const TrialZoneRow& zone = table().Zone.At(zoneId_);
  SetLabelText("panel.title", zone.Name);
  SetLabelText("panel.desc", zone.Description);
  SetBtnClickedCB("panel.btn_close", [this] { CloseAnimated(); });
  std::vector<std::pair<int, int>> items;
  // The amount 1 is a filler that the player does not see, as fillRow hides amounts.
  for (const int typeId : zone.RewardItems) items.emplace_back(typeId, 1);
  if (items.empty()) return;
  const size_t first = std::min(items.size(), kFirstRowItems);
  fillRow("panel.reward_item", {items.begin(), items.begin() + static_cast<std::ptrdiff_t>(first)});
  if (items.size() <= kFirstRowItems) return;
  fillRow("panel.reward_item_2", {items.begin() + static_cast<std::ptrdiff_t>(first), items.end()});
  // The second row makes the panel taller by its own height, the rest of the panel moving up with it.
  const double growth = Child("panel.reward_item_2").GetSize().height;
  SetVisible("panel.reward_item_2", true);
  engine::Widget& panel = Child("panel");
  for (const engine::NodePtr& child : panel.GetChildren()) {
    // The second row's holder stays where it is, and the space opened by moving its siblings is
    // the one it fills.
    if (child.get() != &Child("panel.reward_item_2"))
      child->SetPosition(child->GetPosition() + engine::Vec2{0, growth});
  }
  UI_BASE::AddHeight(panel, growth);
}

// Replaces what the holder shows with one row, shrunk to fit but never enlarged. A row 400 wide in
// a holder of 300 gets scale 0.75, and one 200 wide keeps 1.
void clsTrialDesc::fillRow(std::string_view holder, const std::vector<std::pair<int, int>>& items) {
  RemoveChildByPath(holder);
  const auto row = ITEM_FLOAT_DESC_WIDGET::Create();
  row->AddItems(items);
  row->SetAmountVisible(false);
  const double width = row->GetSize().width;
  // An empty width would divide by zero.
  if (width > 0) row->SetScale(std::min(1.0, Child(holder).GetSize().width / width));
  AddChildByPath(holder, row);
  // Centred in the holder.
  const engine::Size room = Child(holder).GetSize();
  const double scale = row->GetCProto().GetScale().x;
  const engine::Size size = row->GetSize();
  // The row's size is multiplied by its scale before centring: 400 at 0.75 takes up the whole 300
  // and starts at 0, while 200 at 1 starts at 50.
  row->SetPosition({(room.width - size.width * scale) / 2, (room.height - size.height * scale) / 2});
}

// The item rows leave before the window itself closes.
void clsTrialDesc::afterAnimatedClose() {
  RemoveChildByPath("panel.reward_item");
  RemoveChildByPath("panel.reward_item_2");
}

void OpenDifficultyWindow(DifficultyOffer offer) { WINDOW_BASE::Open<clsTrialList>(std::move(offer)); }

void OpenDescWindow(int zoneId) { WINDOW_BASE::Open<clsTrialDesc>(zoneId); }

}  // namespace tormelix::TRIAL
