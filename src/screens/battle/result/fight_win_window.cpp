/*
 * Shows what a won battle brought: Init fills the labels and the item grid, and once the window is
 * open the stars appear one after another, each with a shake. The maker passes figures and
 * callbacks in one OCI, may adjust the window through its setters, and opens it itself, since
 * neither Create function does. The close and replay buttons close the window, run their callback
 * and then send the player an event that carries `planet_`. An id or tag that was not set by then
 * is absent from the event.
 */
#include "screens/battle/result/fight_win_window.h"

#include <algorithm>

#include "battle/fight/battle.h"
#include "content/messages/newbie.h"
#include "content/rules/campaign.h"
#include "core/guide_events.h"
#include "core/hook.h"
#include "core/step_hook.h"
#include "engine/action.h"
#include "engine/widgets/scroll_view.h"
#include "net/network.h"
#include "player/chart_task.h"
#include "player/item.h"
#include "player/user.h"
#include "screens/battle/result/damage_info_window.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/guide_targets.h"
#include "screens/common/item_float_desc_widget.h"
#include "ui/armature.h"

namespace tormelix::FIGHT_WIN_WINDOW {
namespace {

namespace act = engine::act;

constexpr std::string_view kItemList = "win_panel.reward_panel.reward_item";
constexpr std::string_view kReplayButton = "win_panel.reward_panel.btn_relay";
constexpr std::string_view kStarPanel = "win_panel.assess_star_panel";

// Both grow with the star's number.
constexpr double kStarDelay = 0.55;
constexpr double kShakeDelay = 0.08;
constexpr int kShakeSheet = 2;

// The rays turn by 360 / 40 = 9 degrees a second.
constexpr double kRaysSecondsPerTurn = 40;

// The guide leads from each of these planets straight to the next.
constexpr int kFirstProgressWithoutReplay = 10102;
constexpr int kLastProgressWithoutReplay = 10106;

// Both ends count: 10102 and 10106 withhold the replay button, 10101 and 10107 do not.
bool isReplayWithheld() {
  const int progress = CHART_TASK::GetNormalProgress();
  return progress >= kFirstProgressWithoutReplay && progress <= kLastProgressWithoutReplay;
}

void advanceGuide() {
  // A true result is read as nobody having waited for this step, and then nothing is sent. The
  // function runs as the listener for the window's opened event.
  const bool nobodyWaited = HOOK::DoStep(GUIDE_STEP::SecondBattle_6);
  // The reply tells nothing, but the screen stays locked until it has come.
  if (!nobodyWaited)
    NETWORK::Send(msg::newbie::FinishedSpecificEvent{std::string{HOOK::HookType::SecondBattle.name}},
                  [](const auto&) {});
}

}  // namespace

clsWindow::clsWindow(OCI oci)
    : clsWindowBase({.jsonPath = GUIDE_TARGETS::LayoutPath(GUIDE_TARGETS::BattleWin::kLayout),
                     .OpenType = WINDOW_BASE::OPEN_SCALE,
                     .CloseType = WINDOW_BASE::CLOSE_SCALE}),
      oci_(std::move(oci)) {}

void clsWindow::Init() {
  clsWindowBase::Init();
  showGains();
  showItems();
  SetBtnClickedCB("win_panel.reward_panel.btn_close", [this] { onClose(); });
  SetBtnClickedCB(kReplayButton, [this] { onReplay(); });
  SetVisible(kReplayButton, !isReplayWithheld());
  // The statistics button starts dimmed, until the maker hands some over.
  SetDamageDataBtnEnabled({});
  Child("win_panel.rays").Run(act::Forever(act::RotateBy(kRaysSecondsPerTurn, 360)));
  AddEventListener(*this, WINDOW_BASE::EVENT_WINDOW_OPENED, advanceGuide);
  GUIDE_ANCHORS::Register(*this);
}

void clsWindow::OnRelease() {
  // Lets go of what the callbacks captured. Code that runs a callback therefore works on a copy of
  // it.
  oci_.OnClose = oci_.OnReplay = oci_.OnExtraCb = nullptr;
  clsWindowBase::OnRelease();
}

void clsWindow::showGains() {
  SetLabelText("win_panel.reward_panel.grade", "{}", oci_.Grade);
  // Shows the reward's own experience until the maker calls SetUserExp with more.
  SetUserExp(0);
  SetLabelText("win_panel.reward_panel.add_money", "{}", oci_.Money);
  // The share becomes a rounded percentage, so 0.256 shows as "26%". Only an exact 0 shows as a
  // bare "0"; 0.004 gives "0%".
  SetLabelText("win_panel.reward_panel.death", oci_.Death == 0 ? "0" : fmt::format("{:.0f}%", oci_.Death * 100));
}

void clsWindow::showItems() {
  ItemPairList items(oci_.ItemMap.begin(), oci_.ItemMap.end());
  // The highest quality comes first, and items of equal quality keep the order of the map.
  std::ranges::stable_sort(items, std::greater(),
                           [](const auto& item) { return ITEM::GetItemDatas().At(item.first).Quality; });

  std::shared_ptr<ITEM_FLOAT_DESC_WIDGET::clsItemGridWidget> row;
  for (int index = 0; const auto& [itemType, amount] : items) {
    // Index 0 always opens a row, so `row` is set before its first use. With 4 columns, the items
    // at 0, 4 and 8 would each open one.
    if (index++ % ITEM_FLOAT_DESC_WIDGET::DEFAULT_COL_CNT == 0) {
      row = AddChildByPath(kItemList, ITEM_FLOAT_DESC_WIDGET::Create());
    }
    row->AddItemGridByItemType(itemType, amount);
  }
  auto& list = Child<engine::ScrollView>(kItemList);
  // The content has to be fitted before its height is compared. The list takes touches only when
  // its items are taller than its view, as there is nothing to scroll otherwise.
  list.FitContent();
  list.SetTouchable(list.GetContentSize().height > list.GetSize().height);
  SetVisible("win_panel.reward_panel.text_none", items.empty());
}

// The label is rewritten from `exp` and the fixed reward, so calls do not add up: with 120 in the
// reward, 30 and then 50 show 150 and then 170.
void clsWindow::SetUserExp(int exp) { SetLabelText("win_panel.reward_panel.add_exp", "{}", exp + oci_.Exp); }

void clsWindow::SetRoleExp(int exp) { SetLabelText("win_panel.reward_panel.npc_exp", "{}", exp); }

void clsWindow::SetReplayEnabled(bool enabled) { SetUsable(kReplayButton, enabled); }

void clsWindow::SetDamageDataBtnEnabled(const std::optional<DamageInfoMap>& damageInfoMap) {
  BATTLE_DAMAGEINFO_WINDOW::WireButton(*this, "win_panel.reward_panel.btn_data", damageInfoMap);
}

// Has to be called before the window has opened, because afterOpen reads the star panel's
// visibility to decide whether to play the stars.
void clsWindow::ConfigForZodiac(int assess) {
  SetVisible(kStarPanel, false);
  SetVisible("win_panel.assess_star_zodiac", true);
  SetLabelText("win_panel.assess_star_zodiac.grade_number", "{}", assess);
}

// Both the guide and the callback may close the window.
void clsWindow::afterOpen() {
  clsWindowBase::afterOpen();
  // Runs a copy, since the callback may close the window and the release clears the original. The
  // test for release then comes before the star panel is looked up.
  if (const Callback extra = oci_.OnExtraCb) extra();
  if (!IsReleased() && Child(kStarPanel).IsVisible()) revealStars();
}

void clsWindow::revealStars() {
  // A count above kFullPlanetStars is cut to it, and a count of 0 plays nothing.
  for (int number = 1; number <= std::min(oci_.Star, kFullPlanetStars); ++number) {
    const std::string socket = fmt::format("{}.star{}", kStarPanel, number);
    const auto star = AddChildByPath(socket, ARMATURE::Create(STAR_EFFECT_NAME));
    star->SetPosition(Child(socket).GetSize().Center());
    // A figure from the pool holds the pose that its last window left.
    star->SetVisible(false);
    // The stars are all created at once and wait hidden for their turn. Star 3 appears after 3 *
    // 0.55 = 1.65 seconds and shakes the screen 3 * 0.08 = 0.24 seconds later, at 1.89.
    TIMER::ObjCallOnce(this, number * kStarDelay, [this, star, number] {
      star->SetVisible(true);
      star->Play({.name = "play1", .loop = 1});
      // Set from inside the first timer, so this delay counts from the star's appearance.
      TIMER::ObjCallOnce(this, number * kShakeDelay, [this] { ShakeScreen(); });
    });
  }
}

void clsWindow::ShakeScreen() {
  std::vector<engine::Action> actions;
  // Each step adds a move and then a scaling. The sequence plays them one after the other, so a
  // step lasts twice its Time.
  for (const auto& [number, step] : BATTLE::GetShakeInfo(kShakeSheet)) {
    actions.push_back(act::MoveBy(step.Time, {step.X, step.Y}));
    actions.push_back(act::ScaleTo(step.Time, step.Scale));
  }
  // Ends what is still running first, so that a new shake does not overlap the last.
  GetCProto().StopAllActions();
  Run(act::Sequence(std::move(actions)));
}

void clsWindow::onClose() {
  // Copied before Close, because the release empties the callbacks in `oci_`.
  const Callback callback = oci_.OnClose;
  Close();
  // The guide's step is done only for a player still in the guide, and before the callback, so the
  // callback already finds the guide moved on.
  if (!USER::GetPlayer().IsFinishedNewbie()) HOOK::DoStep(GUIDE_STEP::UseEquip_8);
  if (callback) callback();
  USER::GetPlayer().DispatchEvent(EVENT_WINDOW_CLOSE_FIGHT_WIN, planet_);
}

// Keeps the order of onClose, but without a guide step and with an event of its own.
void clsWindow::onReplay() {
  const Callback callback = oci_.OnReplay;
  Close();
  if (callback) callback();
  USER::GetPlayer().DispatchEvent(EVENT_WINDOW_CLOSE_REPLAY, planet_);
}

std::shared_ptr<clsWindow> Create(int star, int exp, int64_t money, double death, int grade, ItemCounts itemMap,
                                  Callback close, Callback replay, Callback extraCb) {
  return WINDOW_BASE::Create<clsWindow>({.Star = star,
                                         .Grade = grade,
                                         .Exp = exp,
                                         .Money = money,
                                         .Death = death,
                                         .ItemMap = std::move(itemMap),
                                         .OnClose = std::move(close),
                                         .OnReplay = std::move(replay),
                                         .OnExtraCb = std::move(extraCb)});
}

// Takes the figures out of a reward map: missing team experience counts as 0, the money is the
// amount of mRESOURCE_TYPE_GAS, and the items are copied, so the map stays as it was.
std::shared_ptr<clsWindow> CreateByRewardMap(int star, double death, int grade, const TypedRewardMap& rewardMap,
                                             Callback close, Callback replay, Callback extraCb) {
  return Create(star, rewardMap.teamExp.value_or(0), rewardMap.AmountOf(mRESOURCE_TYPE_GAS), death, grade,
                rewardMap.item, std::move(close), std::move(replay), std::move(extraCb));
}

}  // namespace tormelix::FIGHT_WIN_WINDOW
