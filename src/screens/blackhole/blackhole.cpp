/*
 * Runs the main panel of the black hole, and registers the mode and its shop as features. The
 * panel asks the server for the player's record and rank, keeps both, and derives from the record
 * which rifts are locked. Changes arrive through Update: from the first reply, and from the
 * callback that infoOf puts into a RiftInfo, which the fight calls with the new record once an
 * attempt has been reported.
 */
#include "screens/blackhole/blackhole.h"

#include <fmt/format.h>

#include "core/hook.h"
#include "core/import.h"
#include "engine/director.h"
#include "net/network.h"
#include "screens/blackhole/rift_window.h"
#include "screens/common/common_rule_window.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/main_panel.h"
#include "screens/common/shared_features.h"
#include "screens/common/shop_window_base.h"
#include "ui/scene.h"
#include "ui/ui_helpers.h"
#include "ui/widget/auto_scroll_bg.h"
#include "ui/window/msg_box.h"

namespace tormelix {
namespace BLACKHOLE {
namespace {

using namespace msg::blackhole;

struct Panel {
  int rift;
  std::string_view path;
};
// Ties each rift to its widget. Locks and taps are both set by walking this list, so a new rift
// needs an entry here as well as a row in the table.
constexpr Panel kPanels[] = {{RURADU_RIFT, "ruradu_panel"}, {VIRA_RIFT, "vira_panel"}, {RORAVED_RIFT, "roraved_panel"}};

struct Drift {
  std::string_view image;
  double vx, vy;
};
// The second image drifts in the same direction as the first at twice the speed, which gives the
// backdrop some depth.
constexpr Drift kBackgrounds[] = {{"publish/ui/black_hole/bg_sky.png", -30, 15},
                                  {"publish/ui/black_hole/bg_star.png", -60, 30}};

const BlackHoleTable& table() { return GImport<BlackHoleTable>(); }

}  // namespace

std::string RiftName(int rift) {
  const BlackHoleRow* row = table().BlackHole.Find(rift);
  // A rift without a row gives an empty name, so the text of a refusal can still be put together.
  return row ? row->Name : std::string();
}

// The cast relies on the rift numbers being equal to the values of Race; renumbering either one
// would make a rift refuse the wrong races.
RaceButtons RaceMapDisabled(int rift) { return RefusedRaces(static_cast<Race>(rift)); }

const BlackHoleRow& GetBlackHoleInfo(int rift) { return table().BlackHole.At(rift); }
int getBlackHoleRefreshCost() { return table().RefreshCost.At("RefreshConfig").RefreshCost; }
int getBlackHoleRefreshTimes() { return table().RefreshCost.At("RefreshConfig").RefreshTimes; }

clsBlackHole::clsBlackHole(SCENE::clsScene& scene, FEATURES::BackCb callBack)
    : clsUIBase({.jsonPath = "publish/ui_black_hole_main.json", .parent = &scene.GetCProto()}),
      scene_(scene),
      callBack_(std::move(callBack)) {}

void clsBlackHole::Init() {
  clsUIBase::Init();
  GUIDE_ANCHORS::Register(*this);
  addBackgrounds();
  // Until the first reply the rifts take no tap.
  for (const Panel& panel : kPanels) SetBtnClickedCB(panel.path, [] {});
  SetBtnClickedCB("btn_exit", [this] {
    UI_BASE::SetGlobalLock();
    // The copy keeps the callable alive while it runs, even if it releases the panel, whose
    // OnRelease empties the member.
    const FEATURES::BackCb back = callBack_;
    if (back) back();
    Release();
  });
  SetBtnClickedCB("menu_panel.btn_rule", [] {
    UI_BASE::SetGlobalLock();
    COMMON_RULE_WINDOW::OpenByTagName("BlackHole");
  });
  SetBtnClickedCB("menu_panel.btn_rank", [] {
    UI_BASE::SetGlobalLock();
    FEATURES::Open(FEATURES::kRanking);
  });
  SetBtnClickedCB("menu_panel.btn_reward", [] {
    UI_BASE::SetGlobalLock();
    SHOP_BLACKHOLE::Open();
  });
  using Request = msg::blackhole::GetUserData;
  // The panel may be closed before the reply comes, hence IfAlive around a lambda that uses a bare
  // `this`.
  NETWORK::Send(Request{}, IfAlive(this, [this](const Request::Reply& reply) { Update(reply.userData, reply.rank); }));
}

void clsBlackHole::OnRelease() {
  callBack_ = nullptr;
  // The backgrounds hang on the scene and not on this panel, so they are released here by hand.
  // The exchange empties the member first, so that nothing reaches a released background through
  // it.
  for (const auto& background : std::exchange(backgrounds_, {})) background->Release();
  clsUIBase::OnRelease();
}

void clsBlackHole::addBackgrounds() {
  for (const Drift& drift : kBackgrounds) {
    const auto background = AUTO_SCROLL_BG::Create(std::string(drift.image));
    background->SetVelocity(drift.vx, drift.vy);
    background->GetCProto().SetPosition(GetDirector().GetVisibleSize().Center());
    background->AddTo(scene_.GetCProto(), -1);
    backgrounds_.push_back(background);
  }
}

void clsBlackHole::Update(std::optional<RiftUserData> userData, std::optional<int> rank) {
  // A missing value keeps the old one, but 0 counts as a value: when a new day has begun, the
  // fight passes a rank of 0 and the old rank is overwritten.
  if (userData) userData_ = userData;
  if (rank) rank_ = *rank;
  wireRifts();
}

void clsBlackHole::wireRifts() {
  // Empty while there is no record, and also while the record names no rift; in both cases nothing
  // is locked.
  const std::optional<int> today = userData_ ? userData_->RiftType : std::nullopt;
  for (const Panel& panel : kPanels) {
    // The rifts that the day's choice has shut are dimmed.
    SetVisible(fmt::format("{}.lock", panel.path), today && *today != panel.rift);
    // Takes the place of the empty handler from Init. A locked rift is wired too, since onRift is
    // where the player is told why it refuses.
    SetBtnClickedCB(panel.path, [this, rift = panel.rift] { onRift(rift); });
  }
}

void clsBlackHole::onRift(int rift) {
  UI_BASE::SetGlobalLock();
  const std::optional<int> today = userData_ ? userData_->RiftType : std::nullopt;
  if (today && *today != rift) {
    MSG_BOX::CreateTips(fmt::format("舰长，舰队已深陷{},今日无法逃脱！", RiftName(*today)));
    return;
  }
  // The info is built at the tap, so the window starts from the latest record and rank.
  CreateRiftWindow(infoOf(rift))->Open();
}

RiftInfo clsBlackHole::infoOf(int rift) {
  const BlackHoleRow& row = GetBlackHoleInfo(rift);
  // Without a record the fields count as 0. With 3 attempts a day and Times at 2, LeftTimes is 1;
  // with no record it is 3.
  const RiftUserData record = userData_.value_or(RiftUserData());
  return {.RiftId = rift,
          .RiftName = row.Name,
          .RiftDesc = row.Desc,
          .BossName = row.BossName,
          .LeftTimes = row.ChallengeTimes - record.Times.value_or(0),
          .LimitTimes = row.ChallengeTimes,
          .Score = record.Score.value_or(0),
          .HighestHarm = record.Harm.value_or(0),
          .ZhenLieNum = record.ZhenLieNum.value_or(0),
          .BattleId = row.BattleId,
          .FightBg = row.Background,
          .Rank = rank_,
          .RaceMapDisabled = RaceMapDisabled(rift),
          .CallBack = IfAlive(
              this, [this](std::optional<RiftUserData> userData, std::optional<int> rank) { Update(userData, rank); })};
}

void LoadUI(SCENE::clsScene& scene, FEATURES::BackCb callBack) {
  clsBlackHole::MakeInstance(scene, std::move(callBack));
  MAIN_PANEL::UpdateStatus({.b = true});
}

std::shared_ptr<clsBlackHole> GetInstance() { return clsBlackHole::FindInstance(); }

void Init() {
  // Tables reload in place, so the mode reads the new rows from then on; the key keeps its place in the hook.
  HOOK::AddHook(HOOK::HookType::ModuleUpdated, "BlackHoleAutocodeUpdated", [](std::string_view) {});
  FEATURES::Register(FEATURES::Mode{"BLACKHOLE"},
                     [](SCENE::clsScene& scene, FEATURES::BackCb backCb) { LoadUI(scene, std::move(backCb)); });
  SHOP_BLACKHOLE::Init();
}

}  // namespace BLACKHOLE

namespace SHOP_BLACKHOLE {
namespace {

// The rift shop adds nothing to the shop window: its goods and currency are the "BlackHole" shop's.
class clsRiftShop : public SHOP_WINDOW_BASE::clsShopWindowBase {
 public:
  using clsShopWindowBase::clsShopWindowBase;
};

}  // namespace

void Init() { FEATURES::Register(FEATURES::Window{"SHOP_BLACKHOLE"}, Open); }

void Open() {
  // The window is built inside the callback because it needs the shop, which OpenShop hands over
  // there.
  SHOP_WINDOW_BASE::OpenShop(ShopType::BlackHole, [](std::shared_ptr<SHOP::clsBase> shop) {
    WINDOW_BASE::Create<clsRiftShop>(SHOP_WINDOW_BASE::clsShopWindowBase::OCI{.Shop = std::move(shop)})->Open();
  });
}

}  // namespace SHOP_BLACKHOLE
}  // namespace tormelix
