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

bool hasAttachments(const MailRecord& mail) { return !mail.Item.empty() || !mail.Resource.empty(); }

// What a row shows of a mail.
enum class RowContent { Text = 1, Gold = 2, Cash = 3, Item = 4, Open = 5 };

RowContent rowContentOf(const MailRecord& mail) {
  if (mail.IsRead) return RowContent::Open;
  if (!mail.Item.empty()) return RowContent::Item;
  if (mail.Resource.contains(mRESOURCE_TYPE_SPAR)) return RowContent::Cash;
  if (mail.Resource.contains(mRESOURCE_TYPE_GAS)) return RowContent::Gold;
  return RowContent::Text;
}

const char* rowIconOf(RowContent content) {
  switch (content) {
    case RowContent::Text: return "publish/ui/mail/img_unread.png";
    case RowContent::Gold: return "publish/icons/items/103.png";
    case RowContent::Cash: return "publish/icons/items/104.png";
    case RowContent::Open: return "publish/ui/mail/img_open.png";
    case RowContent::Item: break;
  }
  return "";
}

// What the reading window offers.
enum class ReadContent { Text = 1, TextOpen = 11, Reward = 2, RewardGot = 21 };

ReadContent readContentOf(const MailRecord& mail) {
  if (hasAttachments(mail)) return mail.IsRead ? ReadContent::RewardGot : ReadContent::Reward;
  return mail.IsRead ? ReadContent::TextOpen : ReadContent::Text;
}

class clsMailMsgWidget : public UI_BASE::clsUIBase {
 public:
  explicit clsMailMsgWidget(int64_t mailId) : clsUIBase({.jsonPath = "publish/ui_mail_list.json"}), mailId_(mailId) {}

 private:
  void Init() override {
    clsUIBase::Init();
    const MailRecord* mail = MAIL::GetMailDataCache(mailId_);
    if (!mail) return;
    SetLabelText("btn_read.name", mail->Sender);
    SetLabelText("btn_read.time", TIME::GetuDate(mail->Time));
    SetLabelText("btn_read.title", mail->Title);
    const RowContent content = rowContentOf(*mail);
    RemoveChildByPath("btn_read.reward");
    if (content == RowContent::Item) {
      const auto& [typeId, amount] = *mail->Item.begin();
      AddChildByPath("btn_read.reward", New<ITEM_WINDOW::clsItemGrid>(ITEM_WINDOW::GridInfoOf(
                                            typeId, 0, Child("btn_read.reward").GetSize().width)));
      SetImage("btn_read.reward", "");
    } else {
      SetImage("btn_read.reward", rowIconOf(content));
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

 private:
  void Init() override {
    clsWindowBase::Init();
    SetCloseBtnPath("panel.btn_close");
    GUIDE_ANCHORS::Register(*this);
  }

  std::string hookKey() const { return fmt::format("MailUpdated_{}", GetOId()); }

  void beforeOpen() override {
    clsWindowBase::beforeOpen();
    rebuild();
    HOOK::AddHook(HOOK::HookType::MailUpdated, hookKey(), IfAlive(this, [this] { rebuild(); }));
  }

  void beforeClose() override {
    clsWindowBase::beforeClose();
    HOOK::DelHook(HOOK::HookType::MailUpdated.name, hookKey());
  }

  void OnRelease() override {
    HOOK::DelHook(HOOK::HookType::MailUpdated.name, hookKey());
    clsWindowBase::OnRelease();
  }

  void rebuild() {
    RemoveChildByPath("panel.scrollview");
    for (const MailRecord& mail : MAIL::GetMailDataSortedList()) {
      AddChildByPath("panel.scrollview", New<clsMailMsgWidget>(mail.Id));
    }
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
  explicit clsAttachPanel(const MailRecord& mail)
      : clsUIBase({.jsonPath = "publish/ui_mail_reward.json"}), mail_(mail) {}

 private:
  void Init() override {
    clsUIBase::Init();
    AddChildByPath("info_panel", New<clsTitleWidget>());
    for (const auto& [type, amount] : mail_.Resource) {
      AddChildByPath("info_panel", New<clsRewardResourceWidget>(type, amount));
    }
    for (const ItemPairList& row :
         ITEM_FLOAT_DESC_WIDGET::ItemMapToItem2DimList({mail_.Item.begin(), mail_.Item.end()}, kItemsInRow)) {
      AddChildByPath("info_panel", ITEM_FLOAT_DESC_WIDGET::Create())->AddItems(row);
    }
    UI_BASE::RefreshLayoutSize(Child<engine::Panel>("info_panel"));
    GetCProto().SetSize(Child("info_panel").GetSize());
  }

  MailRecord mail_;
};

class clsMailContentWindow : public WINDOW_BASE::clsWindowBase {
 public:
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
    const MailRecord shown = mail ? *mail : MailRecord{.Id = mailId_};
    content_ = readContentOf(shown);
    SetLabelText("panel.title", shown.Title);
    SetLabelText("panel.name", shown.Sender);
    AddChildByPath("panel.desc", New<clsMailContent>(shown.Msg));
    if (content_ == ReadContent::Reward) AddChildByPath("panel.desc", New<clsAttachPanel>(shown));
    UI_BASE::RefreshScrollViewSize(Child<engine::ScrollView>("panel.desc"));
    const bool reads = content_ == ReadContent::Reward || content_ == ReadContent::Text;
    SetLabelText("panel.btn_ok.text", content_ == ReadContent::Reward ? "领取"
                                      : content_ == ReadContent::Text ? "确定"
                                                                      : "关闭");
    SetBtnClickedCB("panel.btn_ok", [this, reads] { reads ? read() : Close(); });
  }

  void read() {
    MAIL::RequestMailRead(mailId_, [self = Ref(this)](const MAIL::Granted& granted) {
      if (IsAlive(self)) self->Close();
      COMMON_REWARD_WINDOW::ResourcePairList resources(granted.resources.begin(), granted.resources.end());
      COMMON_REWARD_WINDOW::Open({.ItemAmountArray = COMMON_REWARD_WINDOW::ChangeRewardFormat(granted.items),
                                  .ResourceAmountMap = COMMON_REWARD_WINDOW::ChangeResourceFormat(resources)});
    });
  }

  void afterClose() override {
    const auto callFunc = callFunc_;
    clsWindowBase::afterClose();
    if (callFunc) callFunc();
  }

  int64_t mailId_;
  std::function<void()> callFunc_;
  ReadContent content_ = ReadContent::Text;
};

}  // namespace

void MAIL_WINDOW::Init() { FEATURES::Register(FEATURES::Window{"MAIL_WINDOW"}, Open); }

void MAIL_WINDOW::Open() {
  WINDOW_BASE::Open<clsMailWindow>();
  MAIN_PANEL::ResetPalette();
}

void MAIL_CONTENT_WINDOW::Open(int64_t mailId, std::function<void()> callFunc) {
  WINDOW_BASE::Open<clsMailContentWindow>(mailId, std::move(callFunc));
}

}  // namespace tormelix
