/*
 * Runs the main panel of the climb: a disk of signs whose look and tap handler follow from one
 * progress value. Opening it asks the server for the climb, and the disk is first built from that
 * reply; later replies with a new climb go through Resync, which rebuilds it. Tapping the current
 * sign fetches its record and pushes a separate scene, whose screen reports back through two
 * callbacks: one resyncs the panel, the other closes the screen and moves the pointer on. A reset
 * passes through a window, a fresh look at the server's progress and a price check before it is
 * sent.
 */
#include "screens/zodiac/zodiac.h"

#include <fmt/format.h>

#include "content/tables/zodiac_table.h"
#include "core/hook.h"
#include "core/import.h"
#include "core/log.h"
#include "core/step_hook.h"
#include "engine/action.h"
#include "engine/director.h"
#include "net/network.h"
#include "player/task_base.h"
#include "player/user.h"
#include "player/vip.h"
#include "screens/common/common_rule_window.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/guide_targets.h"
#include "screens/common/main_panel.h"
#include "screens/common/shared_features.h"
#include "screens/zodiac/constellation.h"
#include "screens/zodiac/zodiac_windows.h"
#include "ui/armature.h"
#include "ui/scene.h"
#include "ui/widget/auto_scroll_bg.h"
#include "ui/window/msg_box.h"

namespace tormelix::ZODIAC {
namespace {

using namespace msg::zodiac;
using ZODIAC_RULES::ConstellationState;
namespace act = engine::act;

constexpr double kFadeSeconds = 0.5;
constexpr double kTurnSeconds = 3;
// Twelve signs at 30 degrees make the full turn of 360, so this value is tied to the number of
// signs on the disk.
constexpr double kDegreesAConstellation = 30;
constexpr engine::Vec2 kPanelDrift{-65, -30};
constexpr engine::Vec2 kFireAnchor{0.5, 0.3};
constexpr double kFireScale = 1.8;
constexpr std::string_view kDisk = "map.map_star_disk";
constexpr std::string_view kPointer = "map.map_star_disk.pointer";
constexpr std::string_view kCoinLabel = "panel.text_integral_number";
constexpr std::string_view kDefeatedTip = "您已击败这个星座！";
constexpr std::string_view kLockedTip = "您还不能挑战这个星座！";
constexpr std::string_view kResetNeedlessText =
    "您现在的进度是白羊座第1星，已经不需要重置进度。请问您是否确定仍然继续重置？";
constexpr std::string_view kResetsUsedUpTip = "刷新次数已用完！";

// Fetched anew at each use; nothing in the panel stores the reference.
const ZodiacTable& table() { return GImport<ZodiacTable>(); }

// One beat lasts a second: 0.1 + 0.2 + 0.3 + 0.4. It repeats forever, so a sign that stops being
// current needs StopAllActions and then SetScale(1), or it would freeze at the size the beat had
// reached.
engine::Action pulse() {
  return act::Forever(act::Sequence({act::ScaleTo(0, 1), act::ScaleTo(0.1, 1.1), act::ScaleTo(0.2, 1.2),
                                     act::ScaleTo(0.3, 1.1), act::ScaleTo(0.4, 1)}));
}

// Zero degrees points at constellation 2: 1 gives -30, 2 gives 0 and 12 gives 300. ReturnFrom
// turns by the same step, so going from 3 to 4 runs from 30 to 60, the angle that buildDisk sets
// for 4 directly.
double pointerRotation(int constellation) {
  return (constellation - 1) * kDegreesAConstellation - kDegreesAConstellation;
}

// The task of the mode's daily goal, which needs nothing of its own.
class clsZodiacTask : public TASK_BASE::clsTask {
 public:
  using clsTask::clsTask;
};

}  // namespace

// Keeps a plain reference to the scene, which therefore has to outlive the panel.
clsZodiac::clsZodiac(SCENE::clsScene& scene, FEATURES::BackCb backCb)
    : clsUIBase({.jsonPath = GUIDE_TARGETS::LayoutPath(GUIDE_TARGETS::Zodiac::kLayout), .parent = &scene.GetCProto()}),
      scene_(scene),
      backCb_(std::move(backCb)) {}

// Only the close button works until the server answers, so the player can leave while waiting;
// build wires the other buttons, which need the reply's numbers.
void clsZodiac::Init() {
  clsUIBase::Init();
  GUIDE_ANCHORS::Register(*this);
  background_ = AUTO_SCROLL_BG::Create("publish/map/main_bg.png");
  background_->SetVelocity(kPanelDrift.x, kPanelDrift.y);
  background_->AddTo(scene_.GetCProto(), -1);
  background_->SetPosition(GetDirector().GetVisibleSize().Center());
  // Every handler of the panel refuses the taps of the rest of its frame.
  SetBtnClickedCB("btn_close", UI_BASE::Locked([this] { close(); }));
  SetLabelText(kCoinLabel, "{}", USER::GetPlayer().GetResourceByType(mRESOURCE_TYPE_XINGSHI));
  // Hidden until buildDisk knows which sign it has to point at.
  SetVisible(kPointer, false);
  NETWORK::Send(GetZodiacPanelUserData{},
                IfAlive(this, [this](const GetZodiacPanelUserData::Reply& reply) { build(reply); }),
                // Without the climb the panel has nothing to show: the player is taken back.
                IfAlive(this, [this] { close(); }));
}

// Empties backCb_, which is why close takes its copy before releasing.
void clsZodiac::OnRelease() {
  effects_.clear();
  ReleaseAndReset(background_);
  backCb_ = nullptr;
  clsUIBase::OnRelease();
}

// The one place where the server's progress goes through FirstLoadProgress; Resync stores it as it
// comes. progress_ has to be set before buildDisk, which reads each sign's state from it.
void clsZodiac::build(const GetZodiacPanelUserData::Reply& reply) {
  progress_ =
      ZODIAC_RULES::FirstLoadProgress(table(), {reply.zodiacPanel.constellationID, reply.zodiacPanel.starProgress});
  refreshTimes_ = reply.zodiacPanel.refresh_times;
  showCoins(reply.zodiacCoin);
  SetBtnClickedCB("panel.btn_restart", UI_BASE::Locked([this] { restart(); }));
  SetBtnClickedCB("panel.btn_ranking", UI_BASE::Locked([] { FEATURES::Open(FEATURES::kRankingTab, "CONSTELLATION"); }));
  SetBtnClickedCB("panel.btn_rule", UI_BASE::Locked([] { COMMON_RULE_WINDOW::OpenByTagName("Zodiac"); }));
  showRestartTimes();
  buildDisk();
  HOOK::DoStep(GUIDE_STEP::StartZodiac_3);
  EnableNodeEvent(true);
  // No amount is passed, so each run of the hook reads the player's own current resource instead
  // of the amount from the last reply.
  SetEnterHook("Zodiac_RefreshZodiacCoin", IfAlive(this, [this] { showCoins(std::nullopt); }));
}

void clsZodiac::Resync(const ZodiacPanel& panel, std::optional<int64_t> zodiacCoin) {
  progress_ = {panel.constellationID, panel.starProgress};
  refreshTimes_ = panel.refresh_times;
  showRestartTimes();
  buildDisk();
  showCoins(zodiacCoin);
}

// Can run many times on the same nodes, so it first undoes the last build: old fires are removed,
// or they would pile up with each Resync. Stopping the pointer's actions also cancels a turn still
// running from ReturnFrom, together with its pending setCurrent, which would otherwise mark a sign
// from the old climb.
void clsZodiac::buildDisk() {
  for (int id = 1; id <= kZodiacConstellations; ++id) RemoveChildByPath(fmt::format("{}.effect_{}", kDisk, id));
  effects_.clear();
  auto& pointer = Child<engine::Node>(kPointer);
  pointer.StopAllActions();
  pointer.SetVisible(true);
  pointer.SetRotation(pointerRotation(progress_.Constellation));
  current_ = 0;
  for (int id = 1; id <= kZodiacConstellations; ++id) {
    switch (ZODIAC_RULES::StateOf(table(), progress_, id)) {
      case ConstellationState::Defeated: setDefeated(id); break;
      case ConstellationState::Locked: setLocked(id); break;
      case ConstellationState::Current: setCurrent(id); break;
    }
  }
  // The pointer was made visible above for every climb, so a finished one has to hide it again.
  if (ZODIAC_RULES::IsThrough(table(), progress_)) pointer.SetVisible(false);
}

// A constellation without a table row falls back to the naming pattern, so 5 gives
// map.map_star_disk.btn_5.
engine::Widget& clsZodiac::button(int constellation) const {
  const ZodiacRow* row = GetZodiacInfo(constellation);
  return Child(row ? row->UIName : fmt::format("{}.btn_{}", kDisk, constellation));
}

// Turns a sign that may still be pulsing into a defeated one, hence the stop and the reset of its
// scale. The fire goes under effect_N, the path that buildDisk clears before it builds again.
void clsZodiac::setDefeated(int constellation) {
  engine::Widget& sign = button(constellation);
  sign.StopAllActions();
  sign.SetScale(1);
  const std::string holder = fmt::format("{}.effect_{}", kDisk, constellation);
  const auto fire = AddChildByPath(holder, ARMATURE::Create("fireui_blue"));
  fire->GetNode()->SetAnchor(kFireAnchor);
  fire->GetNode()->SetScale(kFireScale);
  fire->SetPosition(Child(holder).GetSize().Center());
  fire->Play({.name = "play1"});
  effects_.push_back(fire);
  UI_BASE::SetBtnClickedCB(sign, UI_BASE::Locked([] { MSG_BOX::CreateTips(kDefeatedTip); }));
}

void clsZodiac::setLocked(int constellation) {
  engine::Widget& sign = button(constellation);
  sign.StopAllActions();
  sign.SetScale(1);
  UI_BASE::SetBtnClickedCB(sign, UI_BASE::Locked([] { MSG_BOX::CreateTips(kLockedTip); }));
}

// Replaces whichever handler the sign had, so a sign that was locked a moment ago now opens its
// screen.
void clsZodiac::setCurrent(int constellation) {
  current_ = constellation;
  engine::Widget& sign = button(constellation);
  sign.StopAllActions();
  sign.Run(pulse());
  UI_BASE::SetBtnClickedCB(sign,
                           UI_BASE::Locked(IfAlive(this, [this, constellation] { openConstellation(constellation); })));
}

// Closes the screen and brings the disk up to date without a rebuild, so that the pointer can be
// seen turning. If the climb is still at the same constellation, the disk is left as it is.
void clsZodiac::ReturnFrom(int constellation) {
  if (const auto open = GetConstellationInstance()) {
    SCENE::PopScene();
    open->Release();
  }
  const int from = progress_.Constellation;
  if (constellation == from) return;
  if (constellation <= kZodiacConstellations) {
    progress_ = {constellation, 0};
    auto& pointer = Child<engine::Node>(kPointer);
    pointer.StopAllActions();
    // The next sign becomes tappable only when the three-second turn ends; until then it keeps the
    // handler it had. From 4 to 5 the pointer turns by 30 degrees, from 4 to 6 by 60.
    pointer.Run(act::Sequence({act::RotateBy(kTurnSeconds, kDegreesAConstellation * (constellation - from)),
                               act::Call(IfAlive(this, [this, constellation] { setCurrent(constellation); }))}));
  } else {
    // Past the last sign, progress_ stays at constellation 12 with all its stars cleared, so it
    // never holds 13, which has no sign.
    progress_ = {kZodiacConstellations, table().StarNumberOf(kZodiacConstellations)};
    SetVisible(kPointer, false);
  }
  // Marks each sign passed on the way: from 4 to 5 only 4, from 12 to 13 only 12. The second bound
  // keeps the end value 13 from being used as a sign.
  for (int id = from; id < constellation && id <= kZodiacConstellations; ++id) {
    if (id == current_) current_ = 0;
    setDefeated(id);
  }
}

// An amount of 0 from the server is shown as 0; only a missing one falls back to the player's
// resource.
void clsZodiac::showCoins(std::optional<int64_t> zodiacCoin) {
  SetLabelText(kCoinLabel, "{}", zodiacCoin.value_or(USER::GetPlayer().GetResourceByType(mRESOURCE_TYPE_XINGSHI)));
}

// Shows what is left, not what is used: a limit of 3 with 1 used gives (2). More used than allowed
// shows (0), not a negative number.
void clsZodiac::showRestartTimes() {
  SetLabelText("panel.btn_restart.text_times", "({})", std::max(0, getZodiacRefreshTimes() - refreshTimes_));
}

void clsZodiac::openConstellation(int constellation) {
  NETWORK::Send(GetConstellationUserData{constellation},
                IfAlive(this, [this, constellation](const GetConstellationUserData::Reply& reply) {
                  // The climb was renewed or has no record for this sign, so the disk on show is
                  // out of date: it is rebuilt and the player told, and no screen opens.
                  if (reply.refresh || !reply.constellation) {
                    Resync(reply.zodiacPanel, reply.zodiacCoin);
                    MSG_BOX::CreateTips(ZODIAC_AUTO_REFRESH_TIPS);
                    return;
                  }
                  const Constellation& record = *reply.constellation;
                  std::map<int, int> history;
                  // Both the history and the buffs may be missing from a record; the screen then
                  // starts with empty ones.
                  for (const auto& [index, best] : record.history_score.value_or(std::map<int, BestScore>{})) {
                    history[index] = best.bestScore;
                  }
                  const auto scene = New<SCENE::clsScene>();
                  const auto screen = clsConstellation::MakeInstance(
                      *scene,
                      clsConstellation::OCI{
                          .constellation = record.present_progress.constellationID,
                          .cleared = record.present_progress.starProgress,
                          .starNumber = table().StarNumberOf(constellation),
                          .history = std::move(history),
                          .buffs = record.buffMap.value_or(std::vector<int>{}),
                          .callBack = IfAlive(this, [this](int reached) { ReturnFrom(reached); }),
                          .refreshCb = IfAlive(this, [this](const ZodiacPanel& panel,
                                                            std::optional<int64_t> coin) { Resync(panel, coin); }),
                      });
                  screen->Show();
                  SCENE::PushScene(*scene, kFadeSeconds);
                }));
}

// Sends nothing itself: the window's OK button leads to confirmRestart.
void clsZodiac::restart() {
  if (VIP::GetAllowance(VIPFunc::ZodiacReset) == 0) return VIP::CreateDisabledTips(VIPFunc::ZodiacReset);
  WINDOW_BASE::Open<clsZodiacRestart>(refreshTimes_, IfAlive(this, [this] { confirmRestart(); }));
}

// Asks the server again, because the panel may have been open for a while and progress_ may have
// been moved on by FirstLoadProgress. The test for the start thus reads the reply: the first
// constellation with 0 stars asks once more, with 1 star it goes straight to sendRestart.
void clsZodiac::confirmRestart() {
  NETWORK::Send(GetZodiacPanelUserData{}, IfAlive(this, [this](const GetZodiacPanelUserData::Reply& reply) {
                  if (reply.refresh) Resync(reply.zodiacPanel, reply.zodiacCoin);
                  const bool atStart = reply.zodiacPanel.constellationID == ZODIAC_RULES::kFirstConstellation &&
                                       reply.zodiacPanel.starProgress == 0;
                  if (!atStart) return sendRestart();
                  MSG_BOX::CreateModalMsgBox(
                      {.btn = MSG_BOX::BTN_OK + MSG_BOX::BTN_CANCEL, .msg = std::string(kResetNeedlessText)},
                      IfAlive(this,
                              [this](MSG_BOX::Answer answer) {
                                if (answer == MSG_BOX::Answer::EVENT_OK_CLICK) sendRestart();
                              }))
                      ->Show();
                }));
}

// The local price check only spares a useless request. The server decides, and the panel changes
// only when its reply grants the reset.
void clsZodiac::sendRestart() {
  if (!USER::GetPlayer().CheckResource(mRESOURCE_TYPE_SPAR, getZodiacRefreshCost())) return;
  NETWORK::Send(RefreshZodiacProgress{}, IfAlive(this, [this](const RefreshZodiacProgress::Reply& reply) {
                  if (!reply.refreshResult) return static_cast<void>(MSG_BOX::CreateTips(kResetsUsedUpTip));
                  Resync(reply.zodiacPanel, reply.zodiacCoin);
                }));
}

// Also the way out when the first request fails. The callback leaves the scene, so it runs last,
// from a local copy that survives the release.
void clsZodiac::close() {
  const FEATURES::BackCb backCb = backCb_;
  Release();
  if (backCb) backCb();
}

void LoadUI(SCENE::clsScene& scene, FEATURES::BackCb backCb) {
  clsZodiac::MakeInstance(scene, std::move(backCb));
  MAIN_PANEL::UpdateStatus({.b = true});
}

std::shared_ptr<clsZodiac> GetInstance() { return clsZodiac::FindInstance(); }

std::shared_ptr<clsConstellation> GetConstellationInstance() { return clsConstellation::FindInstance(); }

const ZodiacRow* GetZodiacInfo(int constellation) { return table().Zodiac.Find(constellation); }

int getZodiacRefreshCost() { return table().GetRefreshCost(); }

int getZodiacRefreshTimes() { return table().GetRefreshTimes(); }

void Init() {
  // Tables reload in place, so the mode reads the new rows from then on; the key keeps its place in the hook.
  HOOK::AddHook(HOOK::HookType::ModuleUpdated, "ZodiacAutocodeUpdated", [](std::string_view) {});
  FEATURES::Register(FEATURES::Mode{"ZODIAC"},
                     [](SCENE::clsScene& scene, FEATURES::BackCb backCb) { LoadUI(scene, std::move(backCb)); });
}

void SystemStartup() { TASK_BASE::RegisterTaskClass("zodiac", TASK_BASE::ClassOf<clsZodiacTask>); }

}  // namespace tormelix::ZODIAC
