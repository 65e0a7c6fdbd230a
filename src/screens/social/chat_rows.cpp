/*
 * Builds the rows of the chat lists and the window that a sender's portrait opens. Each kind of
 * row first turns its message into a shared `ChatRowInfo`; the common row hides its optional
 * parts, shows those it has data for and grows when the text is taller than the layout allows. The
 * derived rows then add their clicks, so their `Init` must run the common one first. A private
 * talk is started through a hook, from the rows as from the window.
 */
#include "screens/social/chat_rows.h"

#include "content/rules/chat.h"
#include "core/hook.h"
#include "core/time.h"
#include "core/util.h"
#include "player/user.h"
#include "screens/common/change_head_window.h"
#include "ui/ui_helpers.h"
#include "ui/widget/image_text.h"
#include "ui/widget/multi_line_text.h"

namespace tormelix {
namespace {

using namespace msg::im;

// Keeps the level above the portrait, which is added to the same holder at order 0.
constexpr int kLevelZOrder = 100;
constexpr double kBubbleMinWidth = 130;
constexpr double kBubblePadding = 35;
constexpr engine::Vec2 kOneLineTextAt{23, 15};

// The portrait fills the holder's height, from its top left corner.
std::shared_ptr<UI_BASE::clsUIBase> addPortrait(UI_BASE::clsUIBase& owner, std::string_view holderPath, int headId) {
  engine::Widget& holder = owner.Child(holderPath);
  holder.SetVisible(true);
  const auto portrait = USER_CHANGEHEAD_WINDOW::CreatePhotoUnitWidget(headId);
  engine::Node& node = portrait->GetCProto();
  node.SetAnchor({0, 1});
  // One factor serves both axes, so the portrait keeps its shape: a holder 80 high and a portrait
  // 160 high give 0.5.
  node.SetScale(holder.GetSize().height / node.GetSize().height);
  node.SetPosition({0, holder.GetSize().height});
  owner.AddChildByPath(holderPath, portrait, 0);
  return portrait;
}

void showVip(UI_BASE::clsUIBase& owner, int vipLevel) {
  owner.SetVisible("panel.vip_panel", vipLevel > 0);
  // Takes away digits from an earlier call, so that a second one does not stack them; this comes
  // before the early return so that a level of 0 clears them too.
  owner.RemoveChildByPath("panel.vip_panel.vip_lv");
  if (vipLevel <= 0) return;
  owner.SetVisible("panel.vip_panel.img_vip", true);
  const auto digits = IMAGE_TEXT::Create(std::to_string(vipLevel), IMAGE_TEXT::kVipDigits);
  digits->GetCProto().SetScale(0.55);
  digits->GetCProto().SetPosition({0, owner.Child("panel.vip_panel.vip_lv").GetSize().height / 2});
  owner.AddChildByPath("panel.vip_panel.vip_lv", digits);
}

// The "hh:mm" of a local date and time "%Y-%m-%d %H:%M:%S".
std::string timeOfDay(int64_t time) {
  const std::string dateTime = TIME::sSec2DateTime(time);
  // The date takes ten characters and a space follows, so the hour starts at index 11, and five
  // characters give "07:08". Reaching the end of the minutes takes 16 characters; anything shorter
  // is returned whole.
  return dateTime.size() >= 16 ? dateTime.substr(11, 5) : dateTime;
}

void fireTalk(int64_t id, std::string name) { HOOK::DoHook(CHAT_WIDGET::TalkToPrivate, id, std::move(name)); }

}  // namespace

clsChatListCommonWidget::clsChatListCommonWidget(std::string jsonPath, ChatRowInfo info)
    : clsUIBase({.jsonPath = std::move(jsonPath)}), info_(std::move(info)) {}

void clsChatListCommonWidget::Init() {
  clsUIBase::Init();
  fill();
}

double clsChatListCommonWidget::GetHeight() const { return GetCProto().GetSize().height; }

// There is a portrait only when the info had an image, so callers ask `HasPortrait` first.
engine::Widget& clsChatListCommonWidget::HeadButton() const { return portrait_->Child("btn_head"); }

// Hides and empties the optional parts before it shows any, so that nothing from the layout is
// left where the info has no value.
void clsChatListCommonWidget::fill() {
  SetVisible("panel.headicon", false);
  engine::Widget& level = Child("panel.headicon.Level");
  level.SetVisible(false);
  level.SetText("");
  level.SetZOrder(kLevelZOrder);
  SetVisible("panel.name", false);
  SetLabelText("panel.name", "");
  SetVisible("panel.msg_panel", false);
  SetLabelText("panel.msg_panel.label", "");
  SetVisible("panel.vip_panel", false);
  SetVisible("panel.time", false);

  if (info_.ImageId) portrait_ = addPortrait(*this, "panel.headicon", *info_.ImageId);
  // The level lies inside the portrait's holder, which only `addPortrait` makes visible, so a
  // level without an image is not seen.
  if (info_.Level) {
    level.SetVisible(true);
    level.SetText(std::to_string(*info_.Level));
  }
  if (info_.Name) {
    SetVisible("panel.name", true);
    SetLabelText("panel.name", *info_.Name);
  }
  if (info_.Msg.Time) {
    SetVisible("panel.time", true);
    SetLabelText("panel.time", timeOfDay(*info_.Msg.Time));
  }
  showVip(*this, info_.VipLevel);
  // Without content the bubble stays hidden and the row keeps the height of its layout.
  if (!info_.Msg.Content.empty()) fillText();
}

void clsChatListCommonWidget::fillText() {
  engine::Widget& bubble = Child("panel.msg_panel");
  auto& label = Child<engine::Label>("panel.msg_panel.label");
  bubble.SetVisible(true);
  // The layout's label is only a pattern: it gives the wrapping width, the font size and the
  // height of text that fits, while the node made below is what shows.
  label.SetVisible(false);
  const auto text = MULTI_LINE_TEXT::CreateEx(
      info_.Msg.Content,
      {.WidthMaxLength = label.GetSize().width,
       .FontSize = label.GetFontSize(),
       .Color = info_.Msg.Color ? UTIL::IntToC3b(static_cast<uint32_t>(*info_.Msg.Color)) : engine::kBlack});
  const auto node = text->CreateTextCObj();
  bubble.AddChild(node);

  // How much the text outgrows the label: 60 against 24 gives 36, by which the row, its panel and
  // the bubble all grow and the bubble's siblings rise.
  const double extra = node->GetSize().height - label.GetSize().height;
  if (extra > 0) {
    // Everything above the bubble moves up with the row's top.
    engine::Widget& panel = Child("panel");
    for (const engine::NodePtr& child : panel.GetChildren()) {
      if (child.get() != &bubble) child->SetPosition(child->GetPosition() + engine::Vec2{0, extra});
    }
    UI_BASE::AddHeight(GetCProto(), extra);
    UI_BASE::AddHeight(panel, extra);
    UI_BASE::AddHeight(bubble, extra);
    node->SetAnchor({0.5, 0.5});
    // The centre is read after the bubble has grown; taken earlier, it would place the text too
    // low.
    node->SetPosition(bubble.GetSize().Center());
  } else {
    // Text that fits leaves the height alone and sets the width: a text 200 wide gives 235, while
    // one 60 wide would give 95 and gets the minimum of 130.
    bubble.SetSize(
        engine::Size{std::max(node->GetSize().width + kBubblePadding, kBubbleMinWidth), bubble.GetSize().height});
    node->SetPosition(kOneLineTextAt);
  }
}

namespace {

// Takes the entry by reference because it also writes the assistant's name into it, which the row
// then keeps along with the rest of the sender.
ChatRowInfo receivedInfo(Entry& entry) {
  std::optional<int> image;
  if (entry.From.HeadId) {
    image = CHAT_RULES::kAssistantHeadId;
    entry.From.Name = std::string(CHAT_RULES::kAssistantName);
  }
  // Comes last, so a sender's own icon wins over the assistant's portrait when both are set.
  if (entry.From.Icon) image = entry.From.Icon;
  return {.ImageId = image,
          .Level = entry.From.Level,
          .Name = entry.From.Name,
          .VipLevel = entry.From.VipLevel,
          .Msg = entry.Msg};
}

// A mix of both sides: the portrait and level are the player's own, while the name and VIP level
// are those of the person written to.
ChatRowInfo ownPrivateInfo(const To& to, const Msg& msg) {
  const USER::clsUser& player = USER::GetPlayer();
  return {.ImageId = player.GetHeadId(),
          .Level = player.GetLevel(),
          .Name = to.Name,
          .VipLevel = to.VipLevel.value_or(0),
          .Msg = msg};
}

}  // namespace

// The base is built before `entry_`, so `receivedInfo` reads and completes the entry before it is
// moved into the member.
clsChatListWidget::clsChatListWidget(Entry entry)
    : clsChatListCommonWidget("publish/ui_chat_list.json", receivedInfo(entry)), entry_(std::move(entry)) {}

void clsChatListWidget::Init() {
  clsChatListCommonWidget::Init();
  const int64_t me = USER::GetPlayer().GetId();
  const From& from = entry_.From;
  const bool isMine = from.Id == me;
  const bool toMe = entry_.To.Id == me;
  // Marks a message addressed to the player, except one from the assistant.
  SetVisible("panel.text_private", toMe && !from.HeadId);
  // A click on the row answers the sender; a message that players sent to themselves gets no such
  // click.
  if (toMe && !isMine) SetBtnClickedCB("panel", [id = from.Id, name = from.Name] { fireTalk(id, name); });
  // The player's own portrait and the assistant's open nothing.
  if (HasPortrait() && !isMine && !from.HeadId) {
    HeadButton().SetTouchable(true);
    // The capture copies the whole sender although `from` is a reference, so the click does not
    // rely on the row's entry.
    UI_BASE::SetBtnClickedCB(
        HeadButton(), [from] { CHAT_INFO_WINDOW::Open(from.Id, from.Icon, from.Name, from.Level, from.VipLevel); });
  }
}

clsChatPrivateListWidget::clsChatPrivateListWidget(To to, const Msg& msg)
    : clsChatListCommonWidget("publish/ui_chat_private_list.json", ownPrivateInfo(to, msg)), to_(std::move(to)) {}

void clsChatPrivateListWidget::Init() {
  clsChatListCommonWidget::Init();
  // The row and its portrait share this action, and both reopen the talk with the recipient. A
  // missing id is passed as 0 and a missing name as empty text.
  const auto talk = [id = to_.Id.value_or(0), name = to_.Name.value_or("")] { fireTalk(id, name); };
  SetBtnClickedCB("panel", talk);
  if (HasPortrait()) {
    HeadButton().SetTouchable(true);
    UI_BASE::SetBtnClickedCB(HeadButton(), talk);
  }
}

namespace CHAT_INFO_WINDOW {

clsChatInfoWindow::clsChatInfoWindow(int64_t toId, std::optional<int> toIcon, std::string toName,
                                     std::optional<int> toLevel, int vipLevel)
    : clsWindowBase({.jsonPath = "publish/ui_chat_info.json",
                     .OpenType = WINDOW_BASE::OPEN_SCALE,
                     .IsBucketBottom = false,
                     .AutoClose = true}),
      toId_(toId),
      toIcon_(toIcon),
      toName_(std::move(toName)),
      toLevel_(toLevel),
      vipLevel_(vipLevel) {}

// Follows the same pattern as a row: the holder and level are hidden first, then shown if there is
// an icon or a level.
void clsChatInfoWindow::Init() {
  clsWindowBase::Init();
  SetCloseBtnPath("panel.btn_close");
  SetVisible("panel.headicon", false);
  engine::Widget& level = Child("panel.headicon.Level");
  level.SetVisible(false);
  level.SetText("");
  level.SetZOrder(kLevelZOrder);
  SetLabelText("panel.name", toName_);
  if (toIcon_) addPortrait(*this, "panel.headicon", *toIcon_);
  if (toLevel_) {
    level.SetVisible(true);
    level.SetText(std::to_string(*toLevel_));
  }
  showVip(*this, vipLevel_);
  SetBtnClickedCB("panel.btn_private", [this] {
    // Copied before `Close`, as the window's members may not outlast it; the talk then starts with
    // the window already closing.
    const int64_t id = toId_;
    std::string name = toName_;
    Close();
    fireTalk(id, std::move(name));
  });
}

// Makes the window without showing it; `Open` below does both.
std::shared_ptr<clsChatInfoWindow> Create(int64_t toId, std::optional<int> toIcon, std::string toName,
                                          std::optional<int> toLevel, int vipLevel) {
  return WINDOW_BASE::Create<clsChatInfoWindow>(toId, toIcon, std::move(toName), toLevel, vipLevel);
}

void Open(int64_t toId, std::optional<int> toIcon, std::string toName, std::optional<int> toLevel, int vipLevel) {
  Create(toId, toIcon, std::move(toName), toLevel, vipLevel)->Open();
}

}  // namespace CHAT_INFO_WINDOW
}  // namespace tormelix
