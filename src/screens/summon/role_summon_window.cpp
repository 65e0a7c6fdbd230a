/*
 * Runs the summon window, whose tabs each show a scrolling page of cards for heroes, units or star
 * skills. A page is built when its tab is first opened, then kept and only detached when the tab
 * is left, so it is refreshed on return. A page makes one card for each named slot of its layout.
 * A card reads the player's state anew at each refresh and shows either what is owned or the
 * fragments held against those needed. A change on one card can call back to its page, which
 * refreshes all its cards.
 */
#include "screens/summon/role_summon_window.h"

#include <cmath>
#include <iterator>

#include "battle/skill/skill.h"
#include "content/messages/newbie.h"
#include "core/event.h"
#include "core/guide_events.h"
#include "engine/director.h"
#include "engine/widgets/scroll_view.h"
#include "net/network.h"
#include "player/item.h"
#include "player/role.h"
#include "player/server_data.h"
#include "player/user.h"
#include "screens/common/guide_targets.h"
#include "screens/common/hero_window.h"
#include "screens/common/reward/new_role_window.h"
#include "screens/common/reward/new_skill_window.h"
#include "screens/summon/hero_map_common_widget.h"
#include "screens/summon/summon_counts.h"
#include "screens/summon/summon_reddot.h"
#include "screens/summon/user_skillup_window.h"
#include "ui/armature.h"
#include "ui/reddot.h"
#include "ui/widget/tab.h"
#include "ui/window/msg_box.h"

namespace tormelix::ROLE_SUMMON_WINDOW {
namespace {

// A star skill's type id is this base plus the number read from its slot name.
constexpr int kStarSkillBase = 50000;
// The furthest a finger may move on either axis between two touch events and still count as
// tapping.
constexpr double kTapSlack = 10;
constexpr engine::Color kShort{255, 0, 0, 255};
constexpr engine::Color kEnough{255, 255, 255, 255};

struct TabEntry {
  std::string_view button;
  std::string_view layout;
};
// A tab's id is its place here counted from 1, so the order must agree with kHeroTab, kRaceTab and
// kStarSkillTab.
constexpr TabEntry kTabs[] = {
    {"check_btn_panel.check_btn_hero", GUIDE_TARGETS::SummonWindow::kHeroPage},
    {"check_btn_panel.check_btn_ren", GUIDE_TARGETS::SummonWindow::kRacePage},
    {"check_btn_panel.check_btn_chong", "ui_summon_camp_chong"},
    {"check_btn_panel.check_btn_shen", "ui_summon_camp_shen"},
    {"check_btn_panel.check_btn_starskill", GUIDE_TARGETS::SummonWindow::kStarSkillPage},
};

// A follower of the fragment: its amount while the player has some, else its arrival.
EVENT::ListenerRef followFragment(clsObject& owner, int itemId, std::function<void()> then) {
  // Neither event covers both states: an item the player lacks has no object to listen to, and an
  // item that exists is not created again. Callers subscribe anew at each refresh, which moves
  // them from the arrival to the amount once the first fragment comes.
  USER::clsUser& player = USER::GetPlayer();
  if (const auto item = player.FindItem(itemId)) {
    return owner.AddEventListener(*item, ITEM::EVENT_ITEM_UPDATE, [then](const ITEM::ItemUpdate& update) {
      if (update.key == "Amount") then();
    });
  }
  return owner.AddEventListener(player, USER::EVENT_ITEM_CREATE, [itemId, then = std::move(then)](int typeId) {
    if (typeId == itemId) then();
  });
}

}  // namespace

clsRoleButton::clsRoleButton(int roleTypeId, std::function<void()> refreshPage)
    : clsUIBase({.jsonPath = "publish/btn_summon_camp.json"}),
      roleTypeId_(roleTypeId),
      refreshPage_(std::move(refreshPage)) {}

// Emptying the callback keeps a released card from refreshing its page; the callers test it before
// use.
void clsRoleButton::OnRelease() {
  ReleaseAndReset(readyEffect_);
  refreshPage_ = nullptr;
  clsUIBase::OnRelease();
}

// Can be called any number of times: the panel, the fragment listener and a finished unlock all
// come here. Each branch sets the visibility of the other branch's nodes too, since a card passes
// from locked to owned while it is on the screen.
void clsRoleButton::Refresh() {
  if (const std::string picture = HERO_MAP_COMMON_BUTTON_WIDGET::PictureOf(roleTypeId_); !picture.empty()) {
    SetImage("btn_hero", picture);
    // The new picture may differ in size from the layout's, and the tap checks measure against
    // this node.
    Child("btn_hero").SetSize(Child("btn_hero").GetImageSize());
  }
  const RoleRow* row = ROLE::GetRoleData(roleTypeId_);
  // A slot whose id has no table row stays a dimmed picture. No touch callback is wired for it,
  // which is why onTap can rely on the row.
  if (!row) return Child("btn_hero").SetDimmed(true);
  // The exchange returns the old value, so the name and the touch callbacks are set on the first
  // successful refresh alone.
  if (!std::exchange(known_, true)) {
    SetVisible("hero_name", true);
    SetLabelText("hero_name", row->Name);
    wireTap();
  }
  // Removed before the branches: an owned hero needs no fragment listener, and a locked one gets a
  // fresh one below. Without this, each refresh would add another.
  EVENT::RemoveEventListener(std::exchange(fragmentListener_, nullptr));
  const auto role = USER::GetPlayer().FindRole(roleTypeId_);
  REDDOT::UpdateNodeStatusByKey(Child<engine::Node>("btn_hero"), kCardRedDot, IsRoleDotted(roleTypeId_));
  if (role) {
    ReleaseAndReset(readyEffect_);
    SetImage("btn_hero.quality_panel", fmt::format("publish/ui/hero/pj_{}.png", role->GetQuality()));
    SetVisible("btn_hero.quality_panel", true);
    SetImage("btn_hero.star_panel", fmt::format("publish/ui/hero/star_{}.png", role->GetStar()));
    SetVisible("btn_hero.star_panel", true);
    SetVisible("btn_hero.level_panel", true);
    SetLabelText("btn_hero.level_panel.grade", "Lv.{}", role->GetLevel());
    SetVisible("btn_hero.hero_number", false);
    Child("btn_hero").SetDimmed(false);
    return;
  }
  // The requirement must hold at least one item; the first entry is the one that is shown and
  // checked.
  const auto [itemId, needed] = *row->SummonRequirement.item.begin();
  const int held = SUMMON_COUNTS::HeldOf(itemId);
  SetVisible("btn_hero.hero_number", true);
  SetLabelText("btn_hero.hero_number", "{}/{}", held, needed);
  SetVisible("btn_hero.quality_panel", false);
  SetVisible("btn_hero.star_panel", false);
  SetVisible("btn_hero.level_panel", false);
  Child("btn_hero").SetDimmed(true);
  fragmentListener_ = followFragment(*this, itemId, [this] { Refresh(); });
  // The effect starts once and runs until the count falls short. With 10 needed, 9 shows none, 10
  // starts it, and 11 keeps the one already running.
  if (held >= needed && !readyEffect_)
    readyEffect_ = SUMMON_COUNTS::LoopOver(Child<engine::Node>("btn_hero"), "ui_getnew");
  if (held < needed) ReleaseAndReset(readyEffect_);
}

// A touch counts when it begins and ends on the picture, and the finger neither strays nor jumps on the way.
void clsRoleButton::wireTap() {
  SetTouchCb("btn_hero", engine::TouchPhase::Began, [this](const engine::Touch& touch) {
    lastTouch_ = touch.position;
    tapHolds_ = true;
  });
  SetTouchCb("btn_hero", engine::TouchPhase::Moved, [this](const engine::Touch& touch) {
    const engine::Size size = Child("btn_hero").GetSize();
    // The step is measured from the last event and the distance from where the touch began. Moves
    // of 8, 8 and 8 pass the step limit of 10 and, at 24 in all, still hold on a picture wider
    // than that; a single jump of 12 ends the tap.
    const engine::Vec2 step = touch.position - lastTouch_, away = touch.position - touch.start;
    if (std::abs(step.x) > kTapSlack || std::abs(step.y) > kTapSlack || std::abs(away.x) > size.width ||
        std::abs(away.y) > size.height) {
      // Nothing sets this back to true before the next touch begins, so returning to the picture
      // does not revive the tap.
      tapHolds_ = false;
    }
    lastTouch_ = touch.position;
  });
  SetTouchCb("btn_hero", engine::TouchPhase::Ended, [this](const engine::Touch& touch) {
    // The flag is cleared whatever the result, and the finger must still be over the picture when
    // it lifts.
    if (std::exchange(tapHolds_, false) && Child("btn_hero").Accepts(touch.position)) onTap();
  });
  SetTouchCb("btn_hero", engine::TouchPhase::Cancelled, [this](const engine::Touch&) { tapHolds_ = false; });
}

// An owned hero opens its details, too few fragments open the fragment window, and enough
// fragments ask for confirmation.
void clsRoleButton::onTap() {
  const RoleRow& row = *ROLE::GetRoleData(roleTypeId_);
  if (const auto role = USER::GetPlayer().FindRole(roleTypeId_)) {
    // The details window may report back after this card is gone, so the callback is tied to the
    // card's life.
    FEATURES::Open(ROLE_DETAIL_WINDOW::kRoleDetail, role, IfAlive(this, [this] {
                     if (refreshPage_) refreshPage_();
                   }));
    return;
  }
  const auto [itemId, needed] = *row.SummonRequirement.item.begin();
  if (SUMMON_COUNTS::HeldOf(itemId) < needed) {
    FEATURES::Open(ROLE_STARLEVEL_WINDOW::kFragmentWindow, row.SummonRequirement.item, true, false);
    return;
  }
  // The prompt names the fragment item, or the hero if the item has no row, and states the gold
  // cost, which the text calls gas. The number of fragments is not mentioned.
  const ItemRow* fragment = ITEM::GetItemDatas().Find(itemId);
  const std::string text = fmt::format("解锁{}需要消耗{}燃气，是否确认解锁？", fragment ? fragment->Name : row.Name,
                                       row.SummonRequirement.gold);
  MSG_BOX::CreateModalMsgBox({.btn = MSG_BOX::BTN_OK + MSG_BOX::BTN_CANCEL, .msg = text},
                             MSG_BOX::OnOk(IfAlive(this, [this] { unlock(); })))
      ->Show();
}

// Only a hero of this slot's own type is its unlock.
void clsRoleButton::unlock() {
  // A listener from an earlier attempt is dropped first, so confirming twice does not announce the
  // hero twice. The new one is added before the summon request goes out, so the hero's arrival
  // cannot be missed.
  EVENT::RemoveEventListener(std::exchange(createdListener_, nullptr));
  createdListener_ =
      AddEventListener(USER::GetPlayer(), USER::EVENT_ROLE_CREATE, [this](const std::shared_ptr<ROLE::clsRole>& role) {
        if (!role || role->GetTypeId() != roleTypeId_) return;
        EVENT::RemoveEventListener(std::exchange(createdListener_, nullptr));
        WINDOW_BASE::Open<NEW_ROLE_WINDOW::clsNewRoleWindow>({.RoleTypeId = roleTypeId_});
        ReleaseAndReset(readyEffect_);
        // The hero is now the player's, so this refresh takes the owned branch and removes the
        // fragment listener.
        Refresh();
      });
  ROLE::Summon(roleTypeId_);
  // Reported right after the request, without waiting for the hero to arrive.
  NETWORK::Send(msg::newbie::FinishedSpecificEvent{std::string{HOOK::HookType::NewJujishou.name}});
}

// The first letter of starType is dropped to form the slot name: "x1012" asks for "btn_1012", and
// if that yields 1012 the skill type is 51012. An empty starType would make substr throw; the
// panel passes at least one character. The parameter is already moved from here, so starType_ must
// be declared before starSkillTypeId_ in the class, as members are initialised in declaration
// order.
clsStarButton::clsStarButton(std::string starType, std::function<void()> refreshPage)
    : clsUIBase({.jsonPath = "publish/btn_summon_skill.json"}),
      starType_(std::move(starType)),
      starSkillTypeId_(kStarSkillBase + HERO_MAP_COMMON_WIDGET::SlotRoleId("btn_" + starType_.substr(1)).value_or(0)),
      refreshPage_(std::move(refreshPage)) {}

void clsStarButton::OnRelease() {
  ReleaseAndReset(readyEffect_);
  ReleaseAndReset(levelUp_);
  refreshPage_ = nullptr;
  clsUIBase::OnRelease();
}

void clsStarButton::Refresh() {
  const std::string icon = fmt::format("publish/icons/skills/{}.png", starType_);
  // If there is no picture for the skill, the layout's own icon stays.
  if (GetDirector().GetResources().Exists(icon)) SetImage("btn_skill.img_skillbg.icon", icon);
  const SkillRow* skill = SKILL::GetInfoByType(starSkillTypeId_);
  const StarSkillRow* star = SKILL::GetStarSkillInfo().Find(starSkillTypeId_);
  // Both rows are needed. Without them the card is only dimmed and its buttons are never wired, so
  // onTap can rely on the star row.
  if (!skill || !star) return Child("btn_skill.img_skillbg.icon").SetDimmed(true);
  SetLabelText("btn_skill.name", skill->Name);
  if (!std::exchange(listening_, true)) {
    SetBtnClickedCB("btn_skill", [this] { onTap(); });
    SetBtnClickedCB("btn_skill.upgrade_panel.btn_upgrade", [this] { onUpgrade(); });
    // Any change to the player refreshes the whole page, since both the level and the tech points
    // decide which upgrades can be bought.
    AddEventListener(USER::GetPlayer(), USER::EVENT_USER_UPDATE, [this] {
      if (refreshPage_) refreshPage_();
    });
  }
  REDDOT::UpdateNodeStatusByKey(Child<engine::Node>("btn_skill"), kCardRedDot, IsSkillDotted(starSkillTypeId_));
  EVENT::RemoveEventListener(std::exchange(fragmentListener_, nullptr));
  const USER::clsUser& player = USER::GetPlayer();
  if (const int grade = SUMMON_COUNTS::GradeOf(starSkillTypeId_); grade > 0) {
    ReleaseAndReset(readyEffect_);
    // The price is looked up by the present grade. When there is no row, the cost reads 0 and the
    // upgrade button is off.
    const StarSkillUpRow* price = USER::GetStarSkillUpInfo(grade);
    const int cost = price ? price->SSPoint : 0;
    SetVisible("btn_skill.level", true);
    SetLabelText("btn_skill.level", "Lv.{}", grade);
    SetVisible("btn_skill.number", false);
    SetVisible("btn_skill.upgrade_panel", true);
    SetLabelText("btn_skill.upgrade_panel.cost", "{}", cost);
    SetColor("btn_skill.upgrade_panel.cost", player.GetTechPoint() < cost ? kShort : kEnough);
    // The player's level must be above the skill's grade, not equal to it. At grade 5 with a cost
    // of 30, a level 5 player cannot upgrade, while a level 6 player with exactly 30 points can,
    // and the cost is then shown in white.
    SetUsable("btn_skill.upgrade_panel.btn_upgrade",
              price && player.GetLevel() > grade && player.GetTechPoint() >= cost);
    Child("btn_skill.img_skillbg.icon").SetDimmed(false);
    return;
  }
  const auto [itemId, needed] = *star->SummonRequirement.item.begin();
  const int held = SUMMON_COUNTS::HeldOf(itemId);
  SetVisible("btn_skill.level", false);
  SetVisible("btn_skill.upgrade_panel", false);
  SetVisible("btn_skill.number", true);
  SetLabelText("btn_skill.number", "{}/{}", held, needed);
  Child("btn_skill.img_skillbg.icon").SetDimmed(true);
  fragmentListener_ = followFragment(*this, itemId, [this] { Refresh(); });
  if (held >= needed && !readyEffect_)
    readyEffect_ = SUMMON_COUNTS::LoopOver(Child<engine::Node>("btn_skill"), "add_starskill");
  if (held < needed) ReleaseAndReset(readyEffect_);
}

// Switches the touch flag alone; price, level and points are not looked at.
void clsStarButton::SetAddSkillEnable(bool enable) {
  Child("btn_skill.upgrade_panel.btn_upgrade").SetTouchable(enable);
}

// A grade above 0 means that the skill is owned, and the tap opens its upgrade window. Otherwise
// the fragments decide between the fragment window and the confirmation.
void clsStarButton::onTap() {
  if (SUMMON_COUNTS::GradeOf(starSkillTypeId_) > 0) {
    USER_SKILLUP_WINDOW::Open(starSkillTypeId_, this);
    return;
  }
  const StarSkillRow& star = *SKILL::GetStarSkillInfo().Find(starSkillTypeId_);
  const auto [itemId, needed] = *star.SummonRequirement.item.begin();
  if (SUMMON_COUNTS::HeldOf(itemId) < needed) {
    FEATURES::Open(ROLE_STARLEVEL_WINDOW::kFragmentWindow, star.SummonRequirement.item, true, true);
    return;
  }
  const SkillRow* skill = SKILL::GetInfoByType(starSkillTypeId_);
  const std::string text = fmt::format("解锁{}需要消耗{}燃气，是否确认解锁？", skill ? skill->Name : std::string(),
                                       star.SummonRequirement.gold);
  const int skillId = starSkillTypeId_;
  // The card may go away while the box is open, and again while the request is under way, so both
  // callbacks are tied to its life.
  MSG_BOX::CreateModalMsgBox(
      {.btn = MSG_BOX::BTN_OK + MSG_BOX::BTN_CANCEL, .msg = text},
      MSG_BOX::OnOk(IfAlive(this,
                            [this, skillId] {
                              // Unlike a hero's unlock, which waits for an event, the result comes
                              // through this callback. The new skill window opens then and not on
                              // confirmation.
                              USER::GetPlayer().GainStarSkill(
                                  skillId, IfAlive(this, [this, skillId] {
                                    WINDOW_BASE::Open<NEW_SKILL_WINDOW::clsNewSkillWindow>({.SkillTypeId = skillId});
                                    ReleaseAndReset(readyEffect_);
                                    Refresh();
                                  }));
                            })))
      ->Show();
}

// The price is read again at the tap, because the grade may have changed since the button was
// drawn. The effect in levelUp_ is released with the card.
void clsStarButton::onUpgrade() {
  const StarSkillUpRow* price = USER::GetStarSkillUpInfo(SUMMON_COUNTS::GradeOf(starSkillTypeId_));
  USER_SKILLUP_WINDOW::RaiseStarSkill(*this, starSkillTypeId_, price ? price->SSPoint : 0, "btn_skill.img_skillbg",
                                      levelUp_);
}

// Works in two passes: rows are placed from the top down while y counts up from the bottom, so the
// total height must be known before any row is placed.
void clsSummonPanel::Init() {
  clsUIBase::Init();
  auto& view = Child<engine::ScrollView>("bg.HeroInfoView");
  view.SetBounce(true);
  std::vector<engine::Node*> rows;
  double height = 0;
  for (int row = 1; row <= rows_; ++row) {
    const std::string rowName = fmt::format("gd_{}", row);
    engine::Node* rowNode = GetChildByPath("bg.HeroInfoView." + rowName);
    // Gaps in the row numbers are allowed. A row without an img node still takes up its height but
    // gets no cards.
    if (!rowNode) continue;
    rows.push_back(rowNode);
    height += rowNode->GetSize().height;
    const engine::Node* slots = GetChildByPath(fmt::format("bg.HeroInfoView.{}.img", rowName));
    if (!slots) continue;
    for (const auto& slot : slots->GetChildren()) {
      const std::string name = slot->GetName();
      // The first four characters are the "btn_" prefix, so "btn_1101" gives the key "1101". A
      // name with nothing after the prefix is not a card slot.
      if (name.size() <= 4) continue;
      const auto card =
          AddChildByPath(fmt::format("bg.HeroInfoView.{}.img.{}", rowName, name), makeCard(name.substr(4)));
      card->GetCProto().SetSize(slot->GetSize());
      // The key joins row and slot, as in "gd_1.btn_1101"; cardAt must build it in the same way.
      cards_.emplace(fmt::format("{}.{}", rowName, name), card);
    }
  }
  view.SetContentSize({view.GetSize().width, height});
  // The height is read back from the view, so the rows hang from the real top even if the view
  // keeps another height than asked. Rows of 200, 150 and 150 in a content height of 500 are
  // placed at 300, 150 and 0.
  double top = view.GetContentSize().height;
  for (engine::Node* row : rows) {
    top -= row->GetSize().height;
    row->SetPosition({0, top});
  }
  Update();
}

// Cards reach this through the callback that makeCard gives them, so one card's change redraws its
// neighbours as well.
void clsSummonPanel::Update() {
  for (const auto& [key, card] : cards_) refreshCard(*card);
}

UI_BASE::clsUIBase* clsSummonPanel::cardAt(std::string_view row, std::string_view slot) const {
  const auto found = cards_.find(fmt::format("{}.{}", row, slot));
  return found == cards_.end() ? nullptr : found->second.get();
}

// Measures the layout's slot and not the card in it, so it also answers for a slot that has no
// card.
std::optional<engine::Size> clsSummonPanel::GetSlotSize(std::string_view row, std::string_view slot) const {
  const engine::Node* node = GetChildByPathF("bg.HeroInfoView.{}.img.{}", row, slot);
  return node ? std::optional(node->GetSize()) : std::nullopt;
}

// Puts back the prefix that Init cut off, since SlotRoleId takes the whole slot name. A name that
// yields no id gives type 0.
std::shared_ptr<UI_BASE::clsUIBase> clsRolePanel::makeCard(const std::string& key) {
  return New<clsRoleButton>(HERO_MAP_COMMON_WIDGET::SlotRoleId("btn_" + key).value_or(0),
                            IfAlive(this, [this] { Update(); }));
}

// The cast holds because makeCard of this class builds nothing but clsRoleButton; the two must
// change together.
void clsRolePanel::refreshCard(UI_BASE::clsUIBase& card) { static_cast<clsRoleButton&>(card).Refresh(); }

// Measures the quality panel of one fixed card, and gives nothing on a page that lacks this card.
std::optional<engine::Size> clsRolePanel::GetRoleButtonSizeHero() const {
  const UI_BASE::clsUIBase* card = cardAt("gd_1", "btn_1101");
  return card ? std::optional(card->Child("btn_hero.quality_panel").GetSize()) : std::nullopt;
}

std::shared_ptr<UI_BASE::clsUIBase> clsStarPanel::makeCard(const std::string& key) {
  return New<clsStarButton>(key, IfAlive(this, [this] { Update(); }));
}

void clsStarPanel::refreshCard(UI_BASE::clsUIBase& card) { static_cast<clsStarButton&>(card).Refresh(); }

void clsStarPanel::SetAddSkillEnable(bool enable) {
  // Acts on one fixed card. If the page lacks it, cardAt returns null, the cast keeps it null and
  // nothing happens.
  if (auto* card = dynamic_cast<clsStarButton*>(cardAt("gd_1", "btn_x1012"))) card->SetAddSkillEnable(enable);
}

// A tab id outside 1 to 5 opens the first tab: both 0 and 6 become 1.
clsRoleSummonWindow::clsRoleSummonWindow(int tabId)
    : clsWindowBase({.jsonPath = "publish/ui_summon_camp_new.json"}),
      firstTab_(tabId >= 1 && tabId <= std::ssize(kTabs) ? tabId : 1) {}

void clsRoleSummonWindow::Init() {
  clsWindowBase::Init();
  SetCloseBtnPath("btn_close");
  controller_ = TAB::CreateController();
  for (int tabId = 1; tabId <= std::ssize(kTabs); ++tabId) {
    const auto tab = TAB::CreateTab(*controller_, Child(kTabs[tabId - 1].button), nullptr, std::to_string(tabId));
    AddEventListener(*tab, TAB::EVENT_AFTER_ACTIVE, [this, tabId] { onTabActive(tabId); });
    AddEventListener(*tab, TAB::EVENT_AFTER_INACTIVE, [this, tabId] { onTabInactive(tabId); });
  }
  // Selected last, because the listeners added above are what build the first page. Tab names are
  // the ids written as text.
  controller_->SelectTabByName(std::to_string(firstTab_));
}

// Pages of inactive tabs are detached from the window, so the window has to release them itself
// through the map.
void clsRoleSummonWindow::OnRelease() {
  ReleaseAndReset(controller_);
  for (auto& [tabId, page] : tabOutside_) page->Release();
  tabOutside_.clear();
  clsWindowBase::OnRelease();
}

void clsRoleSummonWindow::onTabActive(int tabId) {
  // Indexing makes an empty entry on the first visit, which is filled at once, so the other
  // methods can use a found entry without a null check.
  auto& page = tabOutside_[tabId];
  if (!page) {
    const std::string layout = GUIDE_TARGETS::LayoutPath(kTabs[tabId - 1].layout);
    // Both arms are converted to the base pointer, as the conditional operator finds no common
    // type for two different shared_ptr types.
    page = tabId == kStarSkillTab ? std::shared_ptr<clsSummonPanel>(New<clsStarPanel>(layout, 5))
                                  : std::shared_ptr<clsSummonPanel>(New<clsRolePanel>(layout, 3));
  } else {
    // A kept page may have missed changes while it was detached.
    page->Update();
  }
  page->AddTo(Child<engine::Node>("panel.set_info"));
  if (tabId != kStarSkillTab) return;
  // The listener below reports later changes only, so the present amount is written first.
  showTechPoints();
  // Each visit to the tab comes through here, so the old listener is replaced to keep one at a
  // time. It stays on after the tab is left and goes on updating the kept page.
  EVENT::RemoveEventListener(std::exchange(techPointListener_, nullptr));
  techPointListener_ = AddEventListener(USER::GetPlayer(), USER::EVENT_USER_UPDATE, [this](const USER::FieldUpdate& u) {
    if (u.key == "TechPoint") showTechPoints();
  });
}

void clsRoleSummonWindow::onTabInactive(int tabId) {
  // Uses find and not indexing, which would leave an empty entry that OnRelease would then
  // dereference. The page is detached without cleanup because it will be attached again.
  if (const auto found = tabOutside_.find(tabId); found != tabOutside_.end()) {
    found->second->RemoveFromParent(engine::Cleanup::No);
  }
}

void clsRoleSummonWindow::showTechPoints() {
  if (const auto found = tabOutside_.find(kStarSkillTab); found != tabOutside_.end()) {
    found->second->SetLabelText("bg.techpoint_panel.techpoint", "{}", USER::GetPlayer().GetTechPoint());
  }
}

// The window keeps ownership of the page. The result is null until the tab has been opened once.
clsSummonPanel* clsRoleSummonWindow::getRolePanel(int tabId) const {
  const auto found = tabOutside_.find(tabId);
  return found == tabOutside_.end() ? nullptr : found->second.get();
}

void clsRoleSummonWindow::setAddSkillEnable(int tabId, bool enable) {
  // Has no effect if the tab has not been opened or its page is not the star skill page, as the
  // cast then gives null.
  if (auto* page = dynamic_cast<clsStarPanel*>(getRolePanel(tabId))) page->SetAddSkillEnable(enable);
}

// With a row and slot it measures that place, without them the page's default one. There is no
// size until the race tab has been opened.
std::optional<engine::Size> clsRoleSummonWindow::GetRoleButtonSizeRen(
    std::optional<std::pair<std::string_view, std::string_view>> rowAndSlot) const {
  const auto* page = dynamic_cast<const clsRolePanel*>(getRolePanel(kRaceTab));
  if (!page) return std::nullopt;
  return rowAndSlot ? page->GetRoleButtonSizeRen(rowAndSlot->first, rowAndSlot->second) : page->GetRoleButtonSizeRen();
}

// The lessons light the medic of the second row by his own button, every other unit by the first unit's.
std::optional<engine::Size> clsRoleSummonWindow::GetLessonButtonSizeRen(std::string_view path) const {
  // The path must match in full, and the pair below repeats its row and slot names, so they have
  // to be changed together.
  if (path == "bg.HeroInfoView.gd_2.img.btn_2110") {
    return GetRoleButtonSizeRen(std::pair<std::string_view, std::string_view>{"gd_2", "btn_2110"});
  }
  return GetRoleButtonSizeRen();
}

// Gives no size until the hero tab has been opened, as its page does not exist before that.
std::optional<engine::Size> clsRoleSummonWindow::GetRoleButtonSizeHero() const {
  const auto* page = dynamic_cast<const clsRolePanel*>(getRolePanel(kHeroTab));
  return page ? page->GetRoleButtonSizeHero() : std::nullopt;
}

std::shared_ptr<clsRoleSummonWindow> Create(int tabId) { return WINDOW_BASE::Create<clsRoleSummonWindow>(tabId); }

std::shared_ptr<clsRoleSummonWindow> Open(int tabId) {
  auto window = Create(tabId);
  window->Open();
  return window;
}

std::shared_ptr<clsRoleSummonWindow> GetInstance() { return clsRoleSummonWindow::FindInstance(); }

}  // namespace tormelix::ROLE_SUMMON_WINDOW
