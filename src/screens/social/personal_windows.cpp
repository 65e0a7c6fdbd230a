/*
 * Builds three windows around the player's own account: a fleet card, a rename dialog and a
 * settings panel. The card opens the other two and redraws from the user object's update events,
 * so a new nickname reaches it through the player data and not through a call between windows.
 * Settings go straight to the ACCOUNT store on a click, while a rename and the card's combat
 * figure wait for a server reply. Replies that touch a window are wrapped in IfAlive, because the
 * window can close first. PERSONAL_WINDOWS::Init must run before these windows can be opened by
 * feature name.
 */
#include "screens/social/personal_windows.h"

#include "account/account.h"
#include "content/messages/newbie.h"
#include "content/messages/tian_ti.h"
#include "content/messages/user_setting.h"
#include "core/guide_events.h"
#include "core/hook.h"
#include "core/import.h"
#include "engine/widgets/button.h"
#include "net/network.h"
#include "player/user.h"
#include "screens/battle/setup/team_panel.h"
#include "screens/common/change_head_window.h"
#include "screens/common/features.h"
#include "screens/common/guide_anchors.h"
#include "ui/sound.h"
#include "ui/window/msg_box.h"

namespace tormelix {

namespace CHANGE_USER_NAME_WINDOW {

// The price depends on nothing but the count of past renames held in the player data.
int getChangeNameCost(const USER::clsUser& player) { return RENAME_RULES::PriceOf(player.GetChangeNameTimes()); }

clsWindow::clsWindow()
    : clsWindowBase({.jsonPath = "publish/ui_main_change_name.json",
                     .OpenType = WINDOW_BASE::OPEN_SCALE,
                     .CloseType = WINDOW_BASE::CLOSE_SCALE,
                     .AutoClose = true}) {}

void clsWindow::Init() {
  clsWindowBase::Init();
  SetCloseBtnPath("panel.btn_cancel");
  GUIDE_ANCHORS::Register(*this);
  input_ = EDITOR_WITH_CURSOR::CreateController(*this, "panel.img_name", "panel.img_name.input_name");
  input_->AddEventListenerTextField();
  SetBtnClickedCB("panel.btn_random", [this] { askRandomName(); });
  SetBtnClickedCB("panel.btn_ok", [this] { onOk(); });
  // The field starts with a name suggested by the server. input_ has to exist by now, because the
  // reply writes into it.
  askRandomName();
}

void clsWindow::OnRelease() {
  // The guard covers a release before Init has made the editor. The editor goes ahead of the base
  // class because it was built on this window's widgets.
  if (input_) input_->Release();
  clsWindowBase::OnRelease();
}

// A failed reply leaves the field as it is; a good one overwrites whatever was typed while
// waiting.
void clsWindow::askRandomName() {
  NETWORK::Send(msg::user_setting::RandomName{}, IfAlive(this, [this](const auto& reply) {
                  if (reply.ok) input_->SetText(reply.randomName);
                }));
}

// The checks run in order: the form of the name, the price, then whether the name differs from the
// current one. Nothing is sent until the player presses OK in the last box.
void clsWindow::onOk() {
  const std::string name = input_->GetText();
  if (const std::optional<std::string_view> fault = RENAME_RULES::NameFault(GetTables(), name)) {
    MSG_BOX::CreateModelessMsgBox(*fault)->Show();
    return;
  }

  USER::clsUser& player = USER::GetPlayer();
  const int cost = getChangeNameCost(player);
  // A free rename skips the resource check. With a price, a failed check ends the attempt before
  // any question is asked.
  if (cost > 0 && !player.CheckResource(mRESOURCE_TYPE_SPAR, cost)) return;
  const int both = MSG_BOX::BTN_OK + MSG_BOX::BTN_CANCEL;
  if (name == player.GetNickName()) {
    MSG_BOX::CreateModalMsgBox(
        {.btn = both, .msg = fmt::format("您现在的舰队名称是{}，请输入一个不同的昵称进行更改!", player.GetNickName())})
        ->Show();
    return;
  }
  const std::string question = cost > 0 ? fmt::format("是否确定花费{}晶石将舰队名称更改为{}？", cost, name)
                                        : fmt::format("是否确定将舰队名称更改为{}？", name);
  MSG_BOX::CreateModalMsgBox(
      {.btn = both, .msg = question},
      MSG_BOX::OnOk(IfAlive(
          this,
          [this, name] {
            // The name was captured by value, so the one in the question is the one sent, whatever
            // happens to the field meanwhile. The window closes only on success, which lets the
            // player correct a refused name.
            NETWORK::Send(msg::user_setting::RequestChangeUserName{name}, IfAlive(this, [this](const auto& reply) {
                            if (reply.ok) return Close();
                            MSG_BOX::CreateModelessMsgBox(fmt::format("改名失败！{}", reply.err))->Show();
                          }));
          })))
      ->Show();
}

// Every way out, during the forced guide, counts as the guide's rename.
void clsWindow::afterClose() {
  clsWindowBase::afterClose();
  if (USER::GetPlayer().IsFinishedNewbie()) return;
  // The handler captures nothing from the closing window, so it needs no IfAlive and can still run
  // the LotteryGold hook when the server accepts.
  NETWORK::Send(msg::newbie::FinishedSpecificEvent{std::string{HOOK::HookType::Rename.name}},
                [](const msg::Verdict& reply) {
                  if (reply.ok) HOOK::DoHook(HOOK::HookType::LotteryGold);
                });
}

std::shared_ptr<clsWindow> Create() { return WINDOW_BASE::Create<clsWindow>(); }

}  // namespace CHANGE_USER_NAME_WINDOW

namespace SYSTEM_SET_WINDOW {
namespace {

// On and off are separate boxes, so code that sets one must set the other to the opposite.
constexpr std::string_view kMusicOn = "panel.music_panel.btn_open", kMusicOff = "panel.music_panel.btn_close";
constexpr std::string_view kSoundOn = "panel.sound_panel.btn_open", kSoundOff = "panel.sound_panel.btn_close";
// Layouts count from 1 up to this number, which is also the suffix of the box's path.
constexpr int kLayouts = 3;

std::string layoutBox(int layout) { return fmt::format("panel.fight_panel.btn_layout_{}", layout); }

}  // namespace

clsSystemSetWindow::clsSystemSetWindow()
    : clsWindowBase({.jsonPath = "publish/ui_main_system_set.json", .AutoClose = true}) {}

void clsSystemSetWindow::select(std::string_view path, bool selected) {
  Child<engine::CheckBox>(path).SetSelected(selected);
}

void clsSystemSetWindow::Init() {
  clsWindowBase::Init();
  SetCloseBtnPath("panel.btn_close");
  GUIDE_ANCHORS::Register(*this);
  // The boxes take the stored state before their handlers are attached, so filling in the window
  // cannot write settings back. Values never stored fall back to music on, sound on and layout 1.
  const ACCOUNT::SystemConf settings = ACCOUNT::GetSystemConfMap();
  const bool music = settings.BackGroundMusic.value_or(true);
  const bool sound = settings.GameSound.value_or(true);
  layout_ = settings.BattleLayout.value_or(1);
  select(kMusicOn, music);
  select(kMusicOff, !music);
  select(kSoundOn, sound);
  select(kSoundOff, !sound);
  for (int layout = 1; layout <= kLayouts; ++layout) select(layoutBox(layout), layout == layout_);

  // Each pair is one switch: a box tells which way it was turned.
  Child<engine::CheckBox>(kMusicOn).SetChangeHandler([this](bool selected) { onMusic(selected); });
  // The off box reports the inverse of its own state: ticking it calls onMusic(false), unticking
  // it onMusic(true).
  Child<engine::CheckBox>(kMusicOff).SetChangeHandler([this](bool selected) { onMusic(!selected); });
  Child<engine::CheckBox>(kSoundOn).SetChangeHandler([this](bool selected) { onSound(selected); });
  Child<engine::CheckBox>(kSoundOff).SetChangeHandler([this](bool selected) { onSound(!selected); });
  for (int layout = 1; layout <= kLayouts; ++layout) {
    Child<engine::CheckBox>(layoutBox(layout)).SetChangeHandler([this, layout](bool selected) {
      onLayout(layout, selected);
    });
  }
  SetVisible("panel.btn_cdkey", true);
  SetBtnClickedCB("panel.btn_cdkey", [] { FEATURES::Open(FEATURES::Window{"CDKEY_WINDOW"}); });
}

// The setting is stored before the music starts but after it stops, so both SOUND calls run while
// the stored setting says on.
void clsSystemSetWindow::onMusic(bool on) {
  if (on) {
    ACCOUNT::SetSystemConfMap({.BackGroundMusic = true});
    SOUND::PlayBg(SOUND::MAIN_PANEL_BG);
  } else {
    SOUND::StopBg();
    ACCOUNT::SetSystemConfMap({.BackGroundMusic = false});
  }
  select(kMusicOn, on);
  select(kMusicOff, !on);
}

void clsSystemSetWindow::onSound(bool on) {
  // Turning sound off also cuts effects already playing; turning it on has nothing to resume.
  if (!on) SOUND::StopAllEffects();
  ACCOUNT::SetSystemConfMap({.GameSound = on});
  select(kSoundOn, on);
  select(kSoundOff, !on);
}

// The boxes act as a radio group. Choosing 3 while 1 is set clears 1 and 2 and stores 3; clicking
// 3 again puts its tick back and stores nothing.
void clsSystemSetWindow::onLayout(int layout, bool selected) {
  // The chosen layout cannot be unchosen.
  if (!selected) return select(layoutBox(layout), true);
  for (int other = 1; other <= kLayouts; ++other) {
    if (other != layout) select(layoutBox(other), false);
  }
  layout_ = layout;
  ACCOUNT::SetSystemConfMap({.BattleLayout = layout});
}

}  // namespace SYSTEM_SET_WINDOW

namespace USER_INFO_WINDOW {
namespace {

constexpr std::string_view kLadderDefenceTag = "tianti_guard";
constexpr int kCombatAStarSkillGrade = 100;

// Adds the roles' own combat to 100 per unit of each star skill's second value. Roles of 300 and
// 450 with one skill at 2 give 300 + 450 + 200 = 950.
int64_t combatOf(const BattleArray& troop) {
  int64_t combat = 0;
  for (const auto& [cell, role] : TEAM_PANEL::getRoleMapByRoleIdMap(troop.RoleIdMap)) combat += role->combat;
  for (const auto& [slot, skill] : troop.StarSkillMap) combat += kCombatAStarSkillGrade * skill.second;
  return combat;
}

// The server's defence when it has one; else the device's plan 1 of the ladder's defence, or of the campaign.
std::optional<BattleArray> savedTroop() {
  const BattleArrayMap plans = ACCOUNT::GetBattleArrayMap(kLadderDefenceTag);
  const auto first = plans.find(1);
  // A plan 1 without roles counts as no plan, so the search moves on to the campaign.
  if (first != plans.end() && !first->second.RoleIdMap.empty()) return first->second;
  const ACCOUNT::BattleArrayByTag byTag = ACCOUNT::GetBATagMap();
  const auto campaign = byTag.find(TEAM_PANEL::kCampaignTag);
  if (campaign != byTag.end()) return campaign->second;
  return std::nullopt;
}

}  // namespace

clsWindow::clsWindow()
    : clsWindowBase({.jsonPath = "publish/ui_main_my_info.json",
                     .OpenType = WINDOW_BASE::OPEN_SCALE,
                     .CloseType = WINDOW_BASE::CLOSE_SCALE,
                     .IsBucketBottom = false,
                     .AutoClose = true}) {}

void clsWindow::Init() {
  clsWindowBase::Init();
  SetCloseBtnPath("panel.btn_close");
  GUIDE_ANCHORS::Register(*this);
  SetBtnClickedCB("panel.btn_system_set", [] { WINDOW_BASE::Open<SYSTEM_SET_WINDOW::clsSystemSetWindow>(); });
  SetBtnClickedCB("panel.btn_change_name", [] { CHANGE_USER_NAME_WINDOW::Create()->Open(); });
  SetBtnClickedCB("panel.btn_change_photo", [] { USER_CHANGEHEAD_WINDOW::Open(); });
  SetLabelText("panel.text_id.id", "{}", USER::GetPlayer().GetId());
  // The filter matters because a refresh also sends a GetTroop request. The first matching key
  // ends the loop, so one update causes at most one refresh.
  AddEventListener(USER::GetPlayer(), USER::EVENT_USER_UPDATE, [this](const USER::FieldUpdate& update) {
    for (const std::string_view key : {"NickName", "Level", "HeadId", "Exp"}) {
      if (update.key == key) return UpdateMyInfoPanel();
    }
  });
  UpdateMyInfoPanel();
}

void clsWindow::UpdateMyInfoPanel() {
  const USER::clsUser& player = USER::GetPlayer();
  SetLabelText("panel.text_grade.grade", "{}", player.GetLevel());
  SetLabelText("panel.text_volume.volume", "{}", player.GetAttr(&LevelRow::Capacity));
  // Without a limit for the level, the right-hand number shows 0.
  SetLabelText("panel.text_exp.exp", "{}/{}", player.GetExp(), player.GetExpLimit(player.GetLevel()).value_or(0));
  SetLabelText("panel.img_name.name", player.GetNickName());
  SetImage("panel.photo.icon", player.GetHeadIconPath());
  // Mirrors the head icon left to right. The scale is set outright, so repeated refreshes do not
  // flip it back.
  Child("panel.photo.icon").SetScale(-1, 1);
  showCombat();
}

// Shows 0 until the reply arrives. A troop in the reply wins over the saved ones, and with neither
// the label stays at 0.
void clsWindow::showCombat() {
  SetLabelText("panel.text_c.combat", "0");
  NETWORK::Send(msg::tian_ti::GetTroop{}, IfAlive(this, [this](const msg::tian_ti::GetTroop::Reply& reply) {
                  const std::optional<BattleArray> troop = reply.Troop ? reply.Troop : savedTroop();
                  SetLabelText("panel.text_c.combat", "{}", troop ? combatOf(*troop) : 0);
                }));
}

std::shared_ptr<clsWindow> Create() { return WINDOW_BASE::Create<clsWindow>(); }

}  // namespace USER_INFO_WINDOW

namespace PERSONAL_WINDOWS {

// The names are the keys that FEATURES::Open callers use, so renaming one here breaks those
// callers.
void Init() {
  FEATURES::Register(FEATURES::Window{"USER_INFO_WINDOW"}, [] { USER_INFO_WINDOW::Create()->Open(); });
  FEATURES::Register(FEATURES::Window{"CHANGE_USER_NAME_WINDOW"}, [] { CHANGE_USER_NAME_WINDOW::Create()->Open(); });
  FEATURES::Register(FEATURES::Window{"SYSTEM_SET_WINDOW"},
                     [] { WINDOW_BASE::Open<SYSTEM_SET_WINDOW::clsSystemSetWindow>(); });
}

}  // namespace PERSONAL_WINDOWS
}  // namespace tormelix
