/*
 * Runs the monthly sign-in calendar and the seven-day login run as two tabs of one window, and
 * takes pushed updates of the records behind them. The widgets read the player's records when they
 * are built. A claim sends a request, and only an ok reply that finds its widget alive changes the
 * widget and the player's data and opens a reward box. Events on the player then tell the parts
 * that did not send the request: the sign-in count and the red dot of the run. The window is
 * passed down through the widgets because the held tips are built with it.
 */
#include "screens/rewards/sign_in_window.h"

#include "content/messages/sign_login.h"
#include "core/time.h"
#include "core/util.h"
#include "engine/widgets/scroll_view.h"
#include "net/network.h"
#include "player/activity.h"
#include "player/item.h"
#include "player/reward.h"
#include "player/user.h"
#include "screens/common/features.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/item_grid.h"
#include "screens/common/reward/common_reward_window.h"
#include "screens/rewards/held_tip.h"
#include "screens/rewards/reward_boxes.h"
#include "ui/armature.h"
#include "ui/reddot.h"
#include "ui/widget/tab.h"

namespace tormelix::USER_DAILYSIGNIN_WINDOW {
namespace {

using namespace msg::sign_login;

constexpr int kDaysInLine = 6;
constexpr int kRunDays = 7;

// The first item of a reward and its amount; none for a reward without items.
std::optional<std::pair<int, int>> firstItemOf(const std::string& rewardId) {
  const std::vector<int>* items = REWARD::GetItemListByRewardId(rewardId);
  // The emptiness test must come before front(), which needs at least one element.
  if (!items || items->empty()) return std::nullopt;
  const RewardAmounts* counts = REWARD::GetItemNumberListByRewardId(rewardId);
  return std::pair{items->front(), counts ? counts->Of(items->front()) : 0};
}

std::shared_ptr<ITEM_WINDOW::clsItemGrid> stretchedCell(engine::Node& area, int itemId, int amount) {
  auto cell = ITEM_WINDOW::GridInfoOf(itemId, amount);
  cell.width = area.GetSize().width;
  cell.height = area.GetSize().height;
  return New<ITEM_WINDOW::clsItemGrid>(std::move(cell));
}

// The next sign-in is due when the record has no entry for today yet.
bool isNextToSign(int day) {
  const USER::clsUser& user = USER::GetPlayer();
  const std::vector<int>& record = user.GetSignInInfoList();
  // Days count sign-ins, not dates. With four entries, the last one for day 6, and today being 9,
  // only cell 5 is due; once the last entry is 9, no cell is. The empty record is tested first
  // because back() needs an entry.
  return day == std::ssize(record) + 1 && (record.empty() || record.back() < user.GetTodayNumber());
}

// One cell of the calendar. Cells up to the length of the record are marked as received, the one
// that is due glows and signs in when pressed, and the others with a prize only show a tip while
// held.
class clsItemWidget : public UI_BASE::clsUIBase {
 public:
  // The padded key serves the table lookup, and the day is cut back out of it: 2024, 3 and 7 give
  // "20240307", whose part from index 6 is "07", so 7.
  clsItemWidget(int year, int month, int day, UI_BASE::clsUIBase& window)
      : clsUIBase({.jsonPath = "publish/ui_dailyreward_item.json"}),
        key_(fmt::format("{:04}{:02}{:02}", year, month, day)),
        day_(std::stoi(key_.substr(6))),
        window_(window),
        tip_(window) {}

 private:
  void Init() override {
    clsUIBase::Init();
    const LoginRow* row = ACTIVITY::getLoginInfo(std::stoi(key_));
    prize_ = row ? firstItemOf(row->RewardId) : std::nullopt;
    vipLevel_ = row ? row->VipLevel : 0;
    SetVisible("btn_item.receive", day_ <= std::ssize(USER::GetPlayer().GetSignInInfoList()));
    // Level 0 skips the lookup. The badge is also hidden when the level has no row.
    const VipBadgeRow* badge = vipLevel_ ? ACTIVITY::getVipLevelInfo(vipLevel_) : nullptr;
    SetVisible("btn_item.img_vip", badge != nullptr);
    if (badge) SetImage("btn_item.img_vip", badge->VipIconPath);
    if (prize_) {
      // The day's button takes the touches.
      AddChildByPath("btn_item.item", stretchedCell(Child("btn_item.item"), prize_->first, prize_->second))
          ->SetTouchEnabled(false);
    }
    if (isNextToSign(day_)) {
      auto& button = Child("btn_item");
      glow_ = ARMATURE::Create("ui_getnew");
      engine::Node& glow = *glow_->GetNode();
      // Each axis is scaled by itself: a button 140 wide gives 1, one 290 wide gives 2.
      glow.SetScale((button.GetSize().width + 10) / 150, (button.GetSize().height + 10) / 150);
      glow.SetPosition({-3, -3});
      button.AddChild(glow_->GetNode(), 100, CHILD_TAG_IN_ITEM_WIDGET);
      glow_->Play({.name = "play1"});
      // The cell that is due lights the dot, and afterSignIn puts it out.
      REDDOT::SetActive("dailyreward_login", true);
    }
    // The press acts as soon as the touch begins. A move hides the tip just as the end of the
    // touch does, so it does not stay up while the list is dragged.
    SetTouchCb("btn_item", engine::TouchPhase::Began, [this](const auto&) { onPress(); });
    for (const auto phase : {engine::TouchPhase::Ended, engine::TouchPhase::Cancelled, engine::TouchPhase::Moved}) {
      SetTouchCb("btn_item", phase, [this](const auto&) { tip_.Hide(); });
    }
  }

  void OnRelease() override {
    tip_.Hide();
    // Cells that were never due have no glow, and afterSignIn has already released it for a signed
    // one.
    if (glow_) ReleaseAndReset(glow_);
    clsUIBase::OnRelease();
  }

  void onPress() {
    // This test also covers afterSignIn, which reads the prize without checking: no request is
    // sent for a cell without one.
    if (!prize_) return;
    if (!isNextToSign(day_)) {
      // The amount in this tip is looked up by item type and is not the prize's amount. The last
      // argument is the base plus 1 to 31, which stays clear of the rows of the login run, where
      // the day is multiplied by 100.
      return tip_.Show(Child("btn_item"), prize_->first, ITEM::GetAmountByTypeId(prize_->first),
                       day_ + CHILD_TAG_IN_CONTINUE_WIDGET);
    }
    NETWORK::Send(UserSignIn{day_}, [self = Ref(this)](const Claimed& reply) {
      // The window may have been closed while the request was under way.
      if (reply.ok && IsAlive(self)) self->afterSignIn(reply);
    });
  }

  void afterSignIn(const Claimed& reply) {
    USER::clsUser& user = USER::GetPlayer();
    SetVisible("btn_item.receive", true);
    // The player's data must change before the event goes out, because showCount reads the list
    // again when it hears it.
    user.SetTodaySignInInfo();
    user.DispatchEvent(EVENT_SIGNINFO_CHANGE);
    if (glow_) {
      glow_->GetNode()->RemoveFromParent();
      ReleaseAndReset(glow_);
    }
    // At most one of the two flags is true. For a required level of 3 and a prize of 100, a player
    // at level 5 sees 200 and no tip, and a player at level 2 sees 100 with the tip. A required
    // level of 0 gives 100 and neither.
    const bool doubled = vipLevel_ != 0 && user.GetVipLevel() >= vipLevel_;
    const bool tip = vipLevel_ != 0 && user.GetVipLevel() < vipLevel_;
    const auto box =
        ONE_REWARD_MSG_BOX::Create(prize_->first, doubled ? prize_->second * 2 : prize_->second, vipLevel_, tip);
    // The two setters belong together: with the flag left on, the box would ignore the map from
    // the reply, and with the flag off and no map it would reveal no hero.
    box->SetIsNpcShow(false);
    box->SetCurrentRoleMap(COMMON_REWARD_WINDOW::HeldRoleTypeIdsOf(reply.currentRoleMap));
    box->Open();
    REDDOT::SetActive("dailyreward_login", false);
  }

  // Must stay declared before day_, which is initialised from it; members are initialised in the
  // order of declaration.
  std::string key_;
  int day_;
  UI_BASE::clsUIBase& window_;
  HELD_TIP::clsHeldTip tip_;
  std::optional<std::pair<int, int>> prize_;
  int vipLevel_ = 0;
  std::shared_ptr<ARMATURE::clsArmature> glow_;
};

// One line of the calendar. Slots past the last day are hidden: in a month of 31 days, the sixth
// line starts at 31 and shows its first slot only.
class clsItemListWidget : public UI_BASE::clsUIBase {
 public:
  clsItemListWidget(int year, int month, int firstDay, int lastDay, UI_BASE::clsUIBase& window)
      : clsUIBase({.jsonPath = "publish/ui_dailyreward_items_list.json"}),
        year_(year),
        month_(month),
        firstDay_(firstDay),
        lastDay_(lastDay),
        window_(window) {}

 private:
  void Init() override {
    clsUIBase::Init();
    for (int slot = 1; slot <= kDaysInLine; ++slot) {
      const int day = firstDay_ + slot - 1;
      const std::string path = fmt::format("item{}", slot);
      SetVisible(path, day <= lastDay_);
      if (day <= lastDay_) AddChildByPath(path, New<clsItemWidget>(year_, month_, day, window_));
    }
  }

  int year_, month_, firstDay_, lastDay_;
  UI_BASE::clsUIBase& window_;
};

class clsDailySignInWidget : public UI_BASE::clsUIBase {
 public:
  explicit clsDailySignInWidget(UI_BASE::clsUIBase& window)
      : clsUIBase({.jsonPath = "publish/ui_dailyreward_login.json"}), window_(window) {}

 private:
  void Init() override {
    clsUIBase::Init();
    const USER::clsUser& user = USER::GetPlayer();
    const int year = user.GetTodayYear();
    const int month = user.GetTodayMonth();
    SetLabelText("panel.title", "{}月签到奖励", month);
    showCount();
    // If the length of the month cannot be told, 30 days are shown.
    const int lastDay = TIME::GetLastDayOfMonth(month, year).value_or(30);
    // A month of 28 days gives lines from 1, 7, 13, 19 and 25, and the last is cut from 30 to 28.
    for (int first = 1; first <= lastDay; first += kDaysInLine) {
      AddChildByPath("panel.scrollview",
                     New<clsItemListWidget>(year, month, first, std::min(first + kDaysInLine - 1, lastDay), window_));
    }
    // Comes after the loop so that the size takes in the lines just added.
    UI_BASE::RefreshScrollViewSize(Child<engine::ScrollView>("panel.scrollview"));
    AddEventListener(USER::GetPlayer(), EVENT_SIGNINFO_CHANGE, [this] { showCount(); });
  }

  void showCount() { SetLabelText("panel.text_time.time", "{}", USER::GetPlayer().GetSignInInfoList().size()); }

  UI_BASE::clsUIBase& window_;
};

// One day of the login run, with its rewards and claim button. The button and the received mark
// are themselves the record of the row's state, which GetRewardStatus reads back.
class clsContinueLoginListWidget : public UI_BASE::clsUIBase {
 public:
  clsContinueLoginListWidget(int day, UI_BASE::clsUIBase& window)
      : clsUIBase({.jsonPath = "publish/ui_dailyreward_continuelogin.json"}), day_(day), tip_(window) {}

  // False means that a reward waits to be claimed. True covers both a day already claimed, whose
  // button is hidden, and a day not yet reached, whose button is visible but not touchable.
  bool GetRewardStatus() const {
    const auto& button = Child("panel.btn_get");
    return !(button.IsVisible() && button.IsTouchable() && !Child("panel.receive").IsVisible());
  }

 private:
  void Init() override {
    clsUIBase::Init();
    SetLabelText("panel.day", "第{}天", UTIL::ArabicDigit2Cn(day_));
    const ContinueLoginRow* row = ACTIVITY::getContinueLoginInfo(day_);
    const std::vector<int>* items = row ? REWARD::GetItemListByRewardId(row->RewardId) : nullptr;
    const RewardAmounts* counts = row ? REWARD::GetItemNumberListByRewardId(row->RewardId) : nullptr;
    for (const int itemId : items ? *items : std::vector<int>())
      items_.emplace_back(itemId, counts ? counts->Of(itemId) : 0);
    // The layout needs a panel.item_N for each item of the reward.
    for (size_t slot = 1; slot <= items_.size(); ++slot) {
      const std::string path = fmt::format("panel.item_{}", slot);
      const auto [itemId, amount] = items_[slot - 1];
      auto info = ITEM_WINDOW::GridInfoOf(itemId, amount, Child(path).GetSize().width);
      // The path, item and amount are captured by value, because the callback runs after this loop
      // has ended.
      info.TouchBeginCallback = IfAlive(this, [this, path, itemId, amount] {
        tip_.Show(Child(path), itemId, amount, day_ * 100 + CHILD_TAG_IN_CONTINUE_WIDGET);
      });
      // One callback serves the release, the cancel and the move, so the tip goes however the
      // touch goes on.
      info.Callback = info.TouchCancelCallback = info.TouchMovedCallback = IfAlive(this, [this] { tip_.Hide(); });
      AddChildByPath(path, New<ITEM_WINDOW::clsItemGrid>(std::move(info)));
    }
    showState();
    SetBtnClickedCB("panel.btn_get", [this] { claim(); });
  }

  void OnRelease() override {
    tip_.Hide();
    clsUIBase::OnRelease();
  }

  void showState() {
    const USER::clsUser& user = USER::GetPlayer();
    const int run = static_cast<int>(user.GetContinueLoginTimeList().size());
    const auto& waiting = user.GetContinueLoginRewardReceiveList();
    auto& button = Child("panel.btn_get");
    // With three logins in the list, days 4 to 7 are grey and cannot be touched, and days 1 to 3
    // depend on the waiting list. There contains() must come before at(), which throws on a
    // missing key; a day without an entry is shown as received.
    if (day_ > run) {
      SetVisible("panel.btn_get", true);
      button.SetTouchable(false);
      UI_BASE::SetCNodeGray(button, true);
    } else if (waiting.contains(day_) && waiting.at(day_)) {
      SetVisible("panel.btn_get", true);
      button.SetTouchable(true);
      SetVisible("panel.receive", false);
      // A row only lights the dot and does not put it out, since another row may still be waiting.
      // clsContinueLoginWidget decides that over all its rows.
      REDDOT::SetActive("dailyreward_continue", true);
    } else {
      SetVisible("panel.btn_get", false);
      button.SetTouchable(false);
      SetVisible("panel.receive", true);
    }
  }

  void claim() {
    NETWORK::Send(ReceiveContinueLoginReward{day_}, [self = Ref(this)](const Claimed& reply) {
      if (!reply.ok || !IsAlive(self)) return;
      // Puts the row in the same state as the last branch of showState.
      self->SetVisible("panel.btn_get", false);
      self->Child("panel.btn_get").SetTouchable(false);
      self->SetVisible("panel.receive", true);
      USER::GetPlayer().SetContinueLoginRewardHasReceived(self->day_);
      const auto window = COMMON_REWARD_WINDOW::Create({.ItemAmountArray = self->items_});
      window->SetIsNpcShow(false);
      window->SetCurrentRoleMap(COMMON_REWARD_WINDOW::HeldRoleTypeIdsOf(reply.currentRoleMap));
      window->Open();
      // Must follow the changes to the button and the mark above: the listener asks each row for
      // its status, and the row reads it from them.
      USER::GetPlayer().DispatchEvent(EVENT_CONTINUE_REDDOT);
    });
  }

  int day_;
  HELD_TIP::clsHeldTip tip_;
  ItemPairList items_;
};

// Holds the seven rows of the run and keeps them in rows_, so that the red dot can be judged over
// all of them after a claim.
class clsContinueLoginWidget : public UI_BASE::clsUIBase {
 public:
  explicit clsContinueLoginWidget(UI_BASE::clsUIBase& window)
      : clsUIBase({.jsonPath = "publish/ui_dailyreward_continue.json"}), window_(window) {}

 private:
  void Init() override {
    clsUIBase::Init();
    for (int day = 1; day <= kRunDays; ++day) {
      rows_.push_back(AddChildByPath("panel.scrollview", New<clsContinueLoginListWidget>(day, window_)));
    }
    UI_BASE::RefreshScrollViewSize(Child<engine::ScrollView>("panel.scrollview"));
    AddEventListener(USER::GetPlayer(), EVENT_CONTINUE_REDDOT, [this] {
      // The dot stays lit as long as one row has a reward to claim, and goes out with the last
      // one.
      const bool waiting = std::ranges::any_of(rows_, [](const auto& row) { return !row->GetRewardStatus(); });
      REDDOT::SetActive("dailyreward_continue", waiting);
    });
  }

  UI_BASE::clsUIBase& window_;
  std::vector<std::shared_ptr<clsContinueLoginListWidget>> rows_;
};

class clsDailySignInWindow : public WINDOW_BASE::clsWindowBase {
 public:
  clsDailySignInWindow()
      : clsWindowBase({.jsonPath = "publish/ui_dailyreward_panel.json", .IsBucketBottom = false, .AutoClose = true}) {}

 private:
  void Init() override {
    clsWindowBase::Init();
    SetCloseBtnPath("panel.btn_close");
    // Both pages are placed in the same node, and the tab controller made for that node switches
    // between them.
    const auto signIn = AddChildByPath("panel.switch_task", New<clsDailySignInWidget>(*this));
    const auto run = AddChildByPath("panel.switch_task", New<clsContinueLoginWidget>(*this));
    tabs_ = TAB::CreateController(&Child("panel.switch_task"));
    TAB::CreateTab(*tabs_, Child("panel.btn_daily_reward"), &signIn->GetCProto(), "login");
    TAB::CreateTab(*tabs_, Child("panel.btn_continue_login"), &run->GetCProto(), "continue");
    // Selected by name, so the tab must have been created first.
    tabs_->SelectTabByName("login");
    REDDOT::InitUIObjKeys(*this, "ui_dailyreward_panel");
    GUIDE_ANCHORS::Register(*this);
  }

  void OnRelease() override {
    clsWindowBase::OnRelease();
    ReleaseAndReset(tabs_);
  }

  std::shared_ptr<TAB::clsTabController> tabs_;
};

// Copies the pushed records into the player's data. Each field is optional, and one that is absent
// leaves the stored value as it was.
void zeroRefresh(const ZeroRefreshLogicFunc& push) {
  USER::clsUser& user = USER::GetPlayer();
  UserSaveData& save = user.EditSaveData();
  const ZeroRefreshData& data = push.keyData;
  if (data.continueLoginTimeRecord) save.ContinueLoginTimeRecord = *data.continueLoginTimeRecord;
  if (data.continueLoginRewardReceive) save.ContinueLoginRewardReceive = *data.continueLoginRewardReceive;
  if (data.yearMonthDay) save.YearMonthDay = *data.yearMonthDay;
  if (data.signInRecord) user.SetNewSignInRecord(*data.signInRecord);
  if (data.timeNow) TIME::SetServerClientTimeDiff(*data.timeNow);
  // The dots come last so that they are judged on the data just stored. Each is set either way, so
  // the push can put a dot out as well as light it.
  REDDOT::SetActive("dailyreward_login", !user.IsTodaySignIn());
  REDDOT::SetActive("dailyreward_continue", !user.IsContinueLoginAllRewardReceive());
}

}  // namespace

void Init() {
  FEATURES::Register(FEATURES::Window{"USER_DAILYSIGNIN_WINDOW"}, Open);
  // Registered here and not by the window, so the push is handled even if the window has not been
  // opened.
  NETWORK::OnPush<ZeroRefreshLogicFunc>(zeroRefresh);
}

void Open() { WINDOW_BASE::Open<clsDailySignInWindow>(); }

}  // namespace tormelix::USER_DAILYSIGNIN_WINDOW
