/*
 * Fills a scrolling picker from the head table: for each section title the window adds a title
 * widget, then rows of the heads of that type, all under one scroll view. A row makes its own head
 * widgets with their buttons enabled. A tap on a head tests the player's VIP level, sends the
 * choice to the server and dispatches an event on the player, and the window closes itself on that
 * event. The head widgets therefore need no link to the window, and can also be made with the
 * button off, as plain portraits.
 */
#include "screens/common/change_head_window.h"

#include <cmath>

#include "content/messages/user_setting.h"
#include "content/tables/head_table.h"
#include "core/const.h"
#include "core/import.h"
#include "engine/director.h"
#include "engine/shapes.h"
#include "engine/sprite.h"
#include "net/network.h"
#include "player/user.h"
#include "ui/widget/scroll_hint.h"
#include "ui/window/msg_box.h"

namespace tormelix::USER_CHANGEHEAD_WINDOW {
namespace {

using UI_BASE::clsUIBase;

constexpr size_t kHeadsPerRow = 5;
constexpr int kCircleSides = 15;
constexpr double kCircleRadius = 40;

// Another player's head id comes from the server, whose table may be newer.
const HeadRow& rowOf(int headId) {
  const auto& heads = GImport<HeadTable>().Head;
  return heads.At(heads.contains(headId) ? headId : kDefaultHeadId);
}

}  // namespace

clsPhotoInfoWidget::clsPhotoInfoWidget(int headType)
    : clsUIBase({.jsonPath = "publish/ui_main_change_photo_info.json"}), headType_(headType) {}

void clsPhotoInfoWidget::Init() {
  clsUIBase::Init();
  SetLabelText("img_title.title", GImport<HeadTable>().HeadTitle.At(headType_).HeadTitle);
}

clsPhotoListWidget::clsPhotoListWidget(std::vector<int> headIdList)
    : clsUIBase({.jsonPath = "publish/ui_main_change_photo_list.json"}), headIdList_(std::move(headIdList)) {}

void clsPhotoListWidget::Init() {
  clsUIBase::Init();
  // The layout's slots count from icon1, so index 0 goes into icon1 and index 4 into icon5. Heads
  // past the fifth are not shown, and a shorter list leaves the last slots as the layout has them.
  for (size_t n = 1; n <= std::min(headIdList_.size(), kHeadsPerRow); ++n) {
    AddChildByPath(fmt::format("icon{}", n), CreatePhotoUnitWidget(headIdList_[n - 1], PHOTO_RECT, true));
  }
}

std::shared_ptr<clsPhotoInfoWidget> CreateInfoInfoWidget(int headType) { return New<clsPhotoInfoWidget>(headType); }

std::shared_ptr<clsPhotoListWidget> CreatePhotoListWidget(std::vector<int> headIdList) {
  return New<clsPhotoListWidget>(std::move(headIdList));
}

clsPhotoUnitWidget::clsPhotoUnitWidget(int headId, PhotoType photoType, bool buttonEnabled)
    : clsUIBase({.jsonPath = photoType == PHOTO_CIRCLE ? "publish/ui_main_char_headicon.json"
                                                       : "publish/ui_main_changephoto_headicon.json"}),
      headId_(headId),
      photoType_(photoType),
      buttonEnabled_(buttonEnabled) {}

void clsPhotoUnitWidget::Init() {
  clsUIBase::Init();
  const std::string& image = rowOf(headId_).IconPath;
  if (photoType_ == PHOTO_CIRCLE) {
    showInCircle(image);
  } else {
    SetImage("btn_head.head_icon", image);
    Child("btn_head.head_icon").SetScale(-1, 1);
  }
  // A portrait that is only for show gets neither touches nor a click handler.
  Child("btn_head").SetTouchable(buttonEnabled_);
  if (buttonEnabled_) SetBtnClickedCB("btn_head", [this] { choose(); });
}

// Replaces what the button holds with the head's sprite, clipped to a polygon that is close to a
// circle and centred on the button.
void clsPhotoUnitWidget::showInCircle(std::string_view image) {
  std::vector<engine::Vec2> corners;
  for (int corner = 1; corner <= kCircleSides; ++corner) {
    // The corners lie 360 / 15 = 24 degrees apart: corner 1 at 24 degrees and corner 15 at 360, so
    // the ring closes without a repeated point. Writing 360.0 keeps the division in floating
    // point.
    const double angle = 360.0 / kCircleSides * corner * CONST::ANGLE_TO_RAD;
    corners.push_back(engine::Vec2{std::cos(angle), std::sin(angle)} * kCircleRadius);
  }
  engine::Director& director = GetDirector();
  const auto clip = director.Make<engine::StencilClip>(director.Make<engine::Polygon>(std::move(corners)));
  clip->AddChild(director.Make<engine::Sprite>(image));
  engine::Widget& button = Child("btn_head");
  clip->SetPosition(button.GetSize().Center());
  // Clearing has to come before the clip is added, or it would remove the clip as well.
  button.RemoveAllChildren();
  button.AddChild(clip);
}

void clsPhotoUnitWidget::choose() const {
  USER::clsUser& player = USER::GetPlayer();
  // A head without a requirement counts as 0. With a requirement of 3, a player at VIP 2 gets the
  // tip and nothing is sent, while one at VIP 3 passes.
  if (const int requirement = rowOf(headId_).VipRequirement.value_or(0); player.GetVipLevel() < requirement) {
    MSG_BOX::CreateTips(fmt::format("此头像到达VIP{}才能使用！", requirement));
    return;
  }
  NETWORK::Send(msg::user_setting::ChangeHead{.headId = headId_});
  // Follows the send directly, without waiting for an answer from the server.
  player.DispatchEvent(EVNET_CLOSE_CHANGEHEAD_WINDOW);
}

clsChangeHeadWindow::clsChangeHeadWindow()
    : clsWindowBase({.jsonPath = "publish/ui_main_change_photo.json", .IsBucketBottom = false, .AutoClose = true}) {}

void clsChangeHeadWindow::Init() {
  clsWindowBase::Init();
  SetCloseBtnPath("panel.btn_close");
  for (const auto& [headType, title] : GImport<HeadTable>().HeadTitle) addSection(headType);
  UI_BASE::ShowWhileMoreBelow(Child<engine::ScrollView>("panel.scrollview"), Child("panel.more"));
  AddEventListener(USER::GetPlayer(), EVNET_CLOSE_CHANGEHEAD_WINDOW, [this] { Close(); });
}

void clsChangeHeadWindow::addSection(int headType) {
  AddChildByPath("panel.scrollview", CreateInfoInfoWidget(headType));
  std::vector<std::vector<int>> rows;
  for (const auto& [headId, head] : GImport<HeadTable>().Head) {
    if (head.HeadType != headType) continue;
    // A new row starts at the first match and whenever the last row is full, so 12 heads of one
    // type give rows of 5, 5 and 2. A type without heads gets its title and no row.
    if (rows.empty() || rows.back().size() == kHeadsPerRow) rows.emplace_back();
    rows.back().push_back(headId);
  }
  for (auto& headIds : rows) AddChildByPath("panel.scrollview", CreatePhotoListWidget(std::move(headIds)));
}

std::shared_ptr<clsPhotoUnitWidget> CreatePhotoUnitWidget(int headId, PhotoType photoType, bool buttonEnabled) {
  return New<clsPhotoUnitWidget>(headId, photoType, buttonEnabled);
}

std::shared_ptr<clsChangeHeadWindow> Create() { return WINDOW_BASE::Create<clsChangeHeadWindow>(); }

void Open() { Create()->Open(); }

}  // namespace tormelix::USER_CHANGEHEAD_WINDOW
