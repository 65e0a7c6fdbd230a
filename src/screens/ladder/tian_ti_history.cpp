/*
 * Shows the ladder's past battles as a scrolling list, with a row widget for each record. Open
 * puts the window up and sends the request; the reply reaches Fill, which sorts the records and
 * passes their fields to the setters of fresh rows. The setters have one rule of order: SetLevelUp
 * reads the side that SetIsEnemyAttacker stored, so that call comes first.
 */
#include "screens/ladder/tian_ti_history.h"

#include <algorithm>

#include "core/time.h"
#include "engine/widgets/scroll_view.h"
#include "net/network.h"
#include "screens/common/change_head_window.h"
#include "ui/ui_helpers.h"
#include "ui/widget/image_text.h"

namespace tormelix::TIAN_TI_HISTORY {
namespace {

constexpr std::string_view kWinImage = "publish/ui/colonize/win.png";
constexpr std::string_view kLoseImage = "publish/ui/colonize/fail.png";
constexpr std::string_view kUpImage = "publish/ui/tianti/img_up.png";
constexpr std::string_view kDownImage = "publish/ui/tianti/img_down.png";
constexpr std::string_view kAttackImage = "publish/ui/tianti/img_attack.png";
constexpr std::string_view kDefendImage = "publish/ui/tianti/img_guard.png";
constexpr double kVipDigitScale = 0.55;

}  // namespace

// In the age's largest unit; a record of this very second (or one that the clock has not reached) has no figure.
std::string AgeText(int64_t seconds) { return TIME::SecToDes(std::max<int64_t>(seconds, 0), true).words + "以前"; }

void clsWidget::OnRelease() {
  ReleaseAndReset(vipNumber_);
  clsUIBase::OnRelease();
}

void clsWidget::SetName(const std::string& name) { SetLabelText("panel.name", name); }

void clsWidget::SetIcon(int headId) {
  RemoveChildByPath("panel.headicon");
  const auto photo = USER_CHANGEHEAD_WINDOW::CreatePhotoUnitWidget(headId, USER_CHANGEHEAD_WINDOW::PHOTO_RECT);
  const engine::Size slot = Child<engine::Node>("panel.headicon").GetSize();
  // Fits the portrait to the slot's width: a photo 120 wide in a slot of 90 is scaled by 0.75. The
  // test keeps a photo of no width from being divided by.
  if (photo->GetSize().width > 0) photo->SetScale(slot.width / photo->GetSize().width);
  AddChildByPath("panel.headicon", photo);
}

void clsWidget::SetLevel(int level) { SetLabelText("panel.grade_panel.grade", "{}", level); }

// A level of 0 or less hides the whole badge and leaves before any digits are made. The digits are
// made at the first positive level and then kept, so later calls change their text only.
void clsWidget::SetVipLevel(int level) {
  engine::Node& badge = *Child<engine::Node>("panel.vip_panel.vip_lv").GetParent();
  badge.SetVisible(level > 0);
  if (level <= 0) return;
  if (!vipNumber_) {
    vipNumber_ = IMAGE_TEXT::Create(std::to_string(level), IMAGE_TEXT::kVipDigits);
    engine::Node& slot = Child<engine::Node>("panel.vip_panel.vip_lv");
    // The digits are drawn for a banner; on the badge they stand small, in the middle of their slot.
    vipNumber_->GetCProto().SetScale(kVipDigitScale);
    vipNumber_->GetCProto().SetPosition({0, slot.GetSize().height / 2});
    vipNumber_->AddTo(slot);
  } else {
    vipNumber_->SetText(std::to_string(level));
  }
}

void clsWidget::SetIsEnemyAttacker(bool isEnemyAttacker) {
  isEnemyAttacker_ = isEnemyAttacker;
  SetImage("panel.img_type", isEnemyAttacker ? kDefendImage : kAttackImage);
}

// A battle that changed no rank was won by the defender.
void clsWidget::SetLevelUp(int levelUp) {
  // With a change of 0, a defence counts as won and the player's own attack as lost. With any
  // other change its sign alone decides, and the arrow below follows it.
  const bool isWin = levelUp > 0 || (levelUp == 0 && isEnemyAttacker_);
  SetVisible("panel.rank_panel.number", levelUp != 0);
  SetVisible("panel.rank_panel.img_arrow", levelUp != 0);
  if (levelUp != 0) {
    // The plus sign is printed too: 3 shows as +3, and -2 as -2.
    SetLabelText("panel.rank_panel.number", "{:+}", levelUp);
    SetImage("panel.rank_panel.img_arrow", isWin ? kUpImage : kDownImage);
  }
  SetImage("panel.rank_panel.img_state", isWin ? kWinImage : kLoseImage);
}

void clsWidget::SetTime(int64_t time) { SetLabelText("panel.time", AgeText(TIME::GetTimeNow() - time)); }

clsWindow::clsWindow()
    : clsWindowBase({.jsonPath = "publish/ui_tianti_history.json", .OpenType = WINDOW_BASE::OPEN_SCALE}) {}

void clsWindow::Init() {
  clsWindowBase::Init();
  SetCloseBtnPath("panel.btn_close");
}

void clsWindow::Fill(std::vector<msg::tian_ti::BattleRecord> records) {
  // The sort is stable, so records of the same second keep the order in which they came. The list
  // was taken by value, and the caller's own is not reordered.
  std::ranges::stable_sort(records, std::greater(), &msg::tian_ti::BattleRecord::Time);
  for (const auto& record : records) {
    const auto row = CreateWidget();
    row->SetName(record.Name);
    row->SetIcon(record.Icon);
    row->SetLevel(record.Level);
    row->SetVipLevel(record.Vip.value);
    row->SetIsEnemyAttacker(record.IsAttacker);
    row->SetLevelUp(record.LevelUp);
    row->SetTime(record.Time);
    AddChildByPath("panel.history_panel.scrollview", row);
  }
  // Comes after the loop, since the size depends on all the rows.
  UI_BASE::RefreshScrollViewSize(Child<engine::ScrollView>("panel.history_panel.scrollview"));
}

std::shared_ptr<clsWindow> Create() { return WINDOW_BASE::Create<clsWindow>(); }

std::shared_ptr<clsWidget> CreateWidget() { return New<clsWidget>(); }

void Open() {
  const auto window = Create();
  window->Open();
  NETWORK::Send(msg::tian_ti::RequestRecord{}, [window](const msg::tian_ti::RequestRecord::Reply& reply) {
    // The reply may arrive after the player has closed the window, and is then dropped. An empty
    // list leaves the window as it opened.
    if (IsAlive(window) && !reply.RecordList.empty()) window->Fill(reply.RecordList);
  });
}

}  // namespace tormelix::TIAN_TI_HISTORY
