/*
 * Shows the mail box as a list and each mail in a reading window. The list window builds one row
 * per mail in sorted order and rebuilds them all whenever the MailUpdated hook fires while it is
 * open. Rows and reading window are given only a mail id and look the record up in the mail cache
 * when they initialise. Confirming an unread mail sends a read request; its answer closes the
 * reading window and opens the reward window with what was granted.
 */
#include "screens/rewards/mail_window.h"

#include "core/hook.h"
#include "core/icon_paths.h"
#include "core/time.h"
#include "engine/widgets/scroll_view.h"
#include "player/mail.h"
#include "screens/common/features.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/item_float_desc_widget.h"
#include "screens/common/item_grid.h"
#include "screens/common/main_panel.h"
#include "screens/common/reward/common_reward_window.h"
#include "ui/window/window_base.h"

namespace tormelix {
namespace {

constexpr int kItemsInRow = 4;

// Looks at both kinds of goods, so a mail that carries only resources counts as well.
bool hasAttachments(const MailRecord& mail) { return !mail.Item.empty() || !mail.Resource.empty(); }

class clsMailMsgWidget : public UI_BASE::clsUIBase {
 public:
  explicit clsMailMsgWidget(int64_t mailId) : clsUIBase({.jsonPath = "publish/ui_mail_list.json"}), mailId_(mailId) {}

 private:
  void Init() override {
    clsUIBase::Init();
    const MailRecord* mail = MAIL::GetMailDataCache(mailId_);
    // A mail that has left the cache leaves the row as its layout file has it, without a tap
    // handler.
    if (!mail) return;
    SetLabelText("btn_read.name", mail->Sender);
    SetLabelText("btn_read.time", TIME::GetuDate(mail->Time));
    SetLabelText("btn_read.title", mail->Title);
    // The type is fixed when the row is built; a mail that is read later changes its icon only
    // through a rebuild of the list.
    const int content = MAIL_MSG_WIDGET::ContentTypeOf(*mail);
    RemoveChildByPath("btn_read.reward");
    if (content == MAIL_MSG_WIDGET::CONTENT_TYPE_ITEM) {
      // Taking the first item needs no check, as ContentTypeOf returns the item type only when the
      // item map is not empty.
      const auto& [typeId, amount] = *mail->Item.begin();
      AddChildByPath("btn_read.reward", New<ITEM_WINDOW::clsItemGrid>(ITEM_WINDOW::GridInfoOf(
                                            typeId, 0, Child("btn_read.reward").GetSize().width)));
      // The background picture is cleared so that only the item grid shows.
      SetImage("btn_read.reward", "");
    } else {
      SetImage("btn_read.reward", MAIL_MSG_WIDGET::IconOf(content));
    }
    SetVisible("btn_read.img_unread", !mail->IsRead);
    SetBtnClickedCB("btn_read", [this] { MAIL_CONTENT_WINDOW::Open(mailId_); });
  }

  int64_t mailId_;
};

class clsMailWindow : public WINDOW_BASE::clsWindowBase, public Singleton<clsMailWindow> {
 public:
  clsMailWindow()
      : clsWindowBase(
            {.jsonPath = "publish/ui_mail_panel.json", .OpenType = WINDOW_BASE::OPEN_SCALE, .AutoClose = true}) {}

  // The rows in the order shown.
  std::vector<std::shared_ptr<UI_BASE::clsUIBase>> MailMsgList;

 private:
  void Init() override {
    clsWindowBase::Init();
    SetCloseBtnPath("panel.btn_close");
    GUIDE_ANCHORS::Register(*this);
  }

  // The object id keeps the keys of different window objects apart. Adding and deleting must build
  // the same string, or the hook would stay behind.
  std::string hookKey() const { return fmt::format("MailUpdated_{}", GetOId()); }

  void beforeOpen() override {
    clsWindowBase::beforeOpen();
    // The first build happens here; after it the hook keeps the list up to date until the window
    // closes.
    rebuild();
    HOOK::AddHook(HOOK::HookType::MailUpdated, hookKey(), IfAlive(this, [this] { rebuild(); }));
  }

  void beforeClose() override {
    clsWindowBase::beforeClose();
    HOOK::DelHook(HOOK::HookType::MailUpdated, hookKey());
  }

  void OnRelease() override {
    // Covers a window released without being closed first. After a normal close the same key is
    // deleted a second time.
    HOOK::DelHook(HOOK::HookType::MailUpdated, hookKey());
    clsWindowBase::OnRelease();
  }

  void rebuild() {
    RemoveChildByPath("panel.scrollview");
    // Emptied along with the scroll view, since the list shares ownership of the rows and would
    // otherwise keep the old ones alive.
    MailMsgList.clear();
    for (const MailRecord& mail : MAIL::GetMailDataSortedList()) {
      MailMsgList.push_back(AddChildByPath("panel.scrollview", MAIL_MSG_WIDGET::Create(mail.Id)));
    }
    // Reads the cached map, not the rows just made, to decide whether the empty notice shows.
    SetVisible("panel.text_empty", MAIL::GetMailDataMapCache().empty());
    UI_BASE::RefreshScrollViewSize(Child<engine::ScrollView>("panel.scrollview"));
  }
};

class clsMailContent : public UI_BASE::clsUIBase {
 public:
  explicit clsMailContent(std::string text)
      : clsUIBase({.jsonPath = "publish/ui_mail_content.json"}), text_(std::move(text)) {}

 private:
  void Init() override {
    clsUIBase::Init();
    SetLabelText("desc", text_);
    // As high as the text, which stands at its top.
    engine::Node& desc = Child("desc");
    // The height is read after the text is set, because it depends on it. A text 100 high gives a
    // widget of 116 with the label placed at 108, which leaves 8 above and 8 below.
    const double height = desc.GetSize().height;
    GetCProto().SetSize({GetCProto().GetSize().width, height + 16});
    desc.SetPosition({desc.GetPosition().x, height + 8});
  }

  std::string text_;
};

class clsTitleWidget : public UI_BASE::clsUIBase {
 public:
  clsTitleWidget() : clsUIBase({.jsonPath = "publish/ui_mail_title.json"}) {}

 private:
  void Init() override {
    clsUIBase::Init();
    SetLabelText("title", "附件：");
  }
};

class clsRewardResourceWidget : public UI_BASE::clsUIBase {
 public:
  clsRewardResourceWidget(ResourceType type, int64_t amount)
      : clsUIBase({.jsonPath = "publish/ui_mail_reward_resource.json"}), type_(type), amount_(amount) {}

 private:
  void Init() override {
    clsUIBase::Init();
    SetImage("item", CONST::RESOURCE_ICON_PATH_MAP(type_));
    SetLabelText("desc", "{}", amount_);
  }

  ResourceType type_;
  int64_t amount_;
};

class clsAttachPanel : public UI_BASE::clsUIBase {
 public:
  // Keeps its own copy of the mail, so later changes to the cache do not reach the panel.
  explicit clsAttachPanel(const MailRecord& mail)
      : clsUIBase({.jsonPath = "publish/ui_mail_reward.json"}), mail_(mail) {}

 private:
  void Init() override {
    clsUIBase::Init();
    // The order of adding is the order in the panel: the heading, then one line per resource, then
    // the items in rows.
    AddChildByPath("info_panel", New<clsTitleWidget>());
    for (const auto& [type, amount] : mail_.Resource) {
      AddChildByPath("info_panel", New<clsRewardResourceWidget>(type, amount));
    }
    for (const ItemPairList& row :
         ITEM_FLOAT_DESC_WIDGET::ItemMapToItem2DimList({mail_.Item.begin(), mail_.Item.end()}, kItemsInRow)) {
      AddChildByPath("info_panel", ITEM_FLOAT_DESC_WIDGET::Create())->AddItems(row);
    }
    // The layout is measured once its children are in, and the widget then takes that size; the
    // scroll view around it needs it to work out its own extent.
    UI_BASE::RefreshLayoutSize(Child<engine::Panel>("info_panel"));
    GetCProto().SetSize(Child("info_panel").GetSize());
  }

  MailRecord mail_;
};

class clsMailContentWindow : public WINDOW_BASE::clsWindowBase {
 public:
  // Holds the text type until Init has looked at the mail.
  int ContentType = MAIL_CONTENT_WINDOW::CONTENT_TYPE_TEXT;

  clsMailContentWindow(int64_t mailId, std::function<void()> callFunc)
      : clsWindowBase({.jsonPath = "publish/ui_mail_read.json",
                       .OpenType = WINDOW_BASE::OPEN_SCALE,
                       .IsBucketBottom = false,
                       .AutoClose = true}),
        mailId_(mailId),
        callFunc_(std::move(callFunc)) {}

 private:
  void Init() override {
    clsWindowBase::Init();
    SetCloseBtnPath("panel.btn_close");
    const MailRecord* mail = MAIL::GetMailDataCache(mailId_);
    // Works on a copy. A mail missing from the cache becomes a record with only its id, so the
    // window still opens, with nothing in its title and text.
    const MailRecord shown = mail ? *mail : MailRecord{.Id = mailId_};
    ContentType = MAIL_CONTENT_WINDOW::ContentTypeOf(shown);
    SetLabelText("panel.title", shown.Title);
    SetLabelText("panel.name", shown.Sender);
    AddChildByPath("panel.desc", New<clsMailContent>(shown.Msg));
    using namespace MAIL_CONTENT_WINDOW;
    if (ContentType == CONTENT_TYPE_REWARD) AddChildByPath("panel.desc", New<clsAttachPanel>(shown));
    UI_BASE::RefreshScrollViewSize(Child<engine::ScrollView>("panel.desc"));
    // Only unread mails are sent to the server; for a mail already read, the button just closes
    // the window. The button's caption follows the same types.
    const bool reads = ContentType == CONTENT_TYPE_REWARD || ContentType == CONTENT_TYPE_TEXT;
    SetLabelText("panel.btn_ok.text", ContentType == CONTENT_TYPE_REWARD ? "领取"
                                      : ContentType == CONTENT_TYPE_TEXT ? "确定"
                                                                         : "关闭");
    SetBtnClickedCB("panel.btn_ok", [this, reads] { reads ? read() : Close(); });
  }

  void read() {
    // The window may be gone when the answer arrives, so it is closed only if still alive, while
    // the rewards are shown either way.
    MAIL::RequestMailRead(mailId_, [self = Ref(this)](const MAIL::Granted& granted) {
      if (IsAlive(self)) self->Close();
      // The granted resources are copied into a list of pairs, the form that ChangeResourceFormat
      // is given here.
      COMMON_REWARD_WINDOW::ResourcePairList resources(granted.resources.begin(), granted.resources.end());
      COMMON_REWARD_WINDOW::Open({.ItemAmountArray = COMMON_REWARD_WINDOW::ChangeRewardFormat(granted.items),
                                  .ResourceAmountMap = COMMON_REWARD_WINDOW::ChangeResourceFormat(resources)});
    });
  }

  void afterClose() override {
    // The callback is copied to a local first, so it can still run if the base call ends the life
    // of this window and its members.
    const auto callFunc = callFunc_;
    clsWindowBase::afterClose();
    if (callFunc) callFunc();
  }

  int64_t mailId_;
  std::function<void()> callFunc_;
};

}  // namespace

// The first match wins. An unread mail with an item and spar shows the item; once read, the same
// mail shows the open icon whatever it carries.
int MAIL_MSG_WIDGET::ContentTypeOf(const MailRecord& mail) {
  if (mail.IsRead) return CONTENT_TYPE_OPEN;
  if (!mail.Item.empty()) return CONTENT_TYPE_ITEM;
  if (mail.Resource.contains(mRESOURCE_TYPE_SPAR)) return CONTENT_TYPE_CASH;
  if (mail.Resource.contains(mRESOURCE_TYPE_GAS)) return CONTENT_TYPE_GOLD;
  return CONTENT_TYPE_TEXT;
}

std::string_view MAIL_MSG_WIDGET::IconOf(int contentType) {
  switch (contentType) {
    case CONTENT_TYPE_TEXT: return "publish/ui/mail/img_unread.png";
    case CONTENT_TYPE_GOLD: return "publish/icons/items/103.png";
    case CONTENT_TYPE_CASH: return "publish/icons/items/104.png";
    case CONTENT_TYPE_OPEN: return "publish/ui/mail/img_open.png";
    // The item type also ends here: its row draws an item grid instead of an icon.
    default: return "";
  }
}

int MAIL_CONTENT_WINDOW::ContentTypeOf(const MailRecord& mail) {
  // Attachments are checked before the read mark, so a collected mail keeps a type of its own,
  // apart from a text that was read.
  if (hasAttachments(mail)) return mail.IsRead ? CONTENT_TYPE_REWARD_GOT : CONTENT_TYPE_REWARD;
  return mail.IsRead ? CONTENT_TYPE_TEXT_OPEN : CONTENT_TYPE_TEXT;
}

void MAIL_WINDOW::Init() { FEATURES::Register(FEATURES::Window{"MAIL_WINDOW"}, Open); }

std::shared_ptr<WINDOW_BASE::clsWindowBase> MAIL_WINDOW::Create() { return WINDOW_BASE::Create<clsMailWindow>(); }

void MAIL_WINDOW::Open() {
  WINDOW_BASE::Open<clsMailWindow>();
  MAIN_PANEL::ResetPalette();
}

std::shared_ptr<UI_BASE::clsUIBase> MAIL_MSG_WIDGET::Create(int64_t mailId) { return New<clsMailMsgWidget>(mailId); }

std::shared_ptr<WINDOW_BASE::clsWindowBase> MAIL_CONTENT_WINDOW::Create(int64_t mailId,
                                                                        std::function<void()> callFunc) {
  return WINDOW_BASE::Create<clsMailContentWindow>(mailId, std::move(callFunc));
}

std::shared_ptr<WINDOW_BASE::clsWindowBase> MAIL_CONTENT_WINDOW::Open(int64_t mailId, std::function<void()> callFunc) {
  return WINDOW_BASE::Open<clsMailContentWindow>(mailId, std::move(callFunc));
}

}  // namespace tormelix
