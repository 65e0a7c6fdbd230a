/*
 * Draws a unit's card according to its state and moves it on when the player's data change.
 * initialise wipes what the last state left and draws the current one; the states listen to the
 * fragment item, the player or the unit. A change of state keeps a fixed order: the record and
 * type_ first, then initialise, then dataTransition and refreshTab on the page. The record is
 * shared, so the amount, the unit and the in-view flag written here are seen by its other holders.
 * A tap leads to one of the page's windows or, on a ready card, to the unlock question.
 */
#include "screens/summon/summon_camp_new_widget.h"

#include <fmt/core.h>

#include "content/messages/newbie.h"
#include "core/event.h"
#include "core/guide_events.h"
#include "core/import.h"
#include "engine/widgets/bars.h"
#include "net/network.h"
#include "player/item.h"
#include "player/role.h"
#include "player/user.h"
#include "screens/common/reward/new_role_window.h"
#include "screens/summon/summon_counts.h"
#include "screens/summon/summon_reddot.h"
#include "screens/summon/summon_tab_role.h"
#include "ui/armature.h"
#include "ui/reddot.h"
#include "ui/window/msg_box.h"

namespace tormelix::SUMMON_CAMP_NEW_WIDGET {
namespace {

constexpr std::string_view kButton = "btn_hero";
constexpr std::string_view kHead = "btn_hero.head_icon";
constexpr std::string_view kCount = "btn_hero.text_number";
constexpr std::string_view kBar = "btn_hero.progressbar";
constexpr std::string_view kEquipPanel = "btn_hero.equip_panel";

std::string qualityFrame(int quality) { return fmt::format("publish/ui/hero/pj_{}.png", quality); }
std::string starImage(int star) { return fmt::format("publish/ui/hero/star_{}.png", star); }

// The one fragment entry of the price: its item and the number needed.
std::pair<int, int> fragmentOf(const RoleRow& row) {
  Assert(!row.SummonRequirement.item.empty(), "a listed unit has no fragment");
  return *row.SummonRequirement.item.begin();
}

}  // namespace

void clsSoldierInfoPanel::Init() {
  clsUIBase::Init();
  SetVisible("btn_hero.grade", false);
  SetVisible("btn_hero.picture", !oci_.iconPath.empty());
  if (!oci_.iconPath.empty()) SetImage("btn_hero.picture", oci_.iconPath);
  // One value alone does not count: quality 3 without a star still gets frame 1 and no star.
  const bool ranked = oci_.quality && oci_.star;
  SetVisible("btn_hero.quality_panel", true);
  SetImage("btn_hero.quality_panel", qualityFrame(ranked ? *oci_.quality : 1));
  SetVisible("btn_hero.star_panel", ranked);
  if (ranked) SetImage("btn_hero.star_panel", starImage(*oci_.star));
}

std::shared_ptr<clsSoldierInfoPanel> CreateSoldierInfoPanel(const RoleRow& roleData, const ROLE::clsRole* roleObj) {
  if (!roleObj) return CreateSoldierInfoPanelEx(roleData.ThumbnailPath, std::nullopt, std::nullopt);
  return CreateSoldierInfoPanelEx(roleData.ThumbnailPath, roleObj->GetQuality(), roleObj->GetStar());
}

std::shared_ptr<clsSoldierInfoPanel> CreateSoldierInfoPanelEx(std::string iconPath, std::optional<int> quality,
                                                              std::optional<int> star) {
  return New<clsSoldierInfoPanel>(clsSoldierInfoPanel::OCI{std::move(iconPath), quality, star});
}

std::string_view NameOf(CardType type) {
  // Indexed by the enum's value, so the names must stay in the order in which CardType declares
  // its members.
  constexpr std::string_view kNames[] = {"summoned", "unsummoned", "synthetic"};
  return kNames[static_cast<int>(type)];
}

CardType CardTypeOf(std::string_view name) {
  if (name == "synthetic") return CardType::Synthetic;
  if (name == "summoned") return CardType::Summoned;
  Assert(name == "unsummoned", "dataTransition error");
  return CardType::Unsummoned;
}

clsSummonCampNewWidget::clsSummonCampNewWidget(OCI oci)
    : clsCampCard({.jsonPath = "publish/btn_summon_camp_new.json"}),
      parent_(oci.Parent),
      type_(oci.Type),
      record_(std::move(oci.RoleInfo)) {}

// The tap and the red-dot listener are set up once here and not in initialise, since they hold for
// every state. The event is sent for any unit, hence the comparison of ids.
void clsSummonCampNewWidget::Init() {
  clsCampCard::Init();
  SetBtnClickedCB(kButton, [this] { onTap(); });
  initialise();
  AddEventListener(USER::GetPlayer(), ROLE_SUMMON_WINDOW::REDDOT_ROLE_REFRESH_EVENT,
                   [this](const ROLE_SUMMON_WINDOW::RoleDot& dot) {
                     if (dot.roleId == record_->roleId) showRedDot(dot.bActive);
                   });
}

void clsSummonCampNewWidget::OnRelease() {
  ReleaseAndReset(readyEffect_);
  clsCampCard::OnRelease();
}

// initCommon must come first: it removes listeners and the effect, and would otherwise take away
// those the state's own part has just added.
void clsSummonCampNewWidget::initialise() {
  initCommon();
  switch (type_) {
    case CardType::Summoned: return initSummoned();
    case CardType::Unsummoned: return initUnsummoned();
    case CardType::Synthetic: return initSynthetic();
  }
}

void clsSummonCampNewWidget::initCommon() {
  // Both start hidden and the plain background is put back, so nothing of the former state stays.
  // A card going from ready to owned loses its bar this way, and initSummoned then shows only the
  // equipment.
  SetVisible(kEquipPanel, false);
  SetVisible(kBar, false);
  SetImage(kButton, "publish/ui/hero/role_info_1.png");
  drawHead();
  SetLabelText("btn_hero.hero_name", record_->roleData->Name);
  const RoleRow& row = *record_->roleData;
  NEW_ROLE_WINDOW::ShowMark(*this, "btn_hero.img_type",
                            NEW_ROLE_WINDOW::GetTypeIconByTypeAndRace(row.CharType, row.CharRace));
  NEW_ROLE_WINDOW::ShowMark(*this, "btn_hero.img_type_soldier", NEW_ROLE_WINDOW::GetAirGroundIconByType(row.AirGround));
  // exchange empties the member before the listener is removed, so no stale reference stays
  // behind. createdListener_ is left alone here: it waits for the unlocked unit, and onUnitCreated
  // drops it.
  EVENT::RemoveEventListener(std::exchange(fragmentListener_, nullptr));
  EVENT::RemoveEventListener(std::exchange(unitListener_, nullptr));
  ReleaseAndReset(readyEffect_);
  showRedDot(ROLE_SUMMON_WINDOW::IsRoleDotted(record_->roleId));
}

void clsSummonCampNewWidget::drawHead() {
  RemoveChildByPath(kHead);
  const auto head = AddChildByPath(kHead, CreateSoldierInfoPanel(*record_->roleData, record_->roleObj.get()));
  // Scaled by width alone, the height following: a slot 80 wide and an icon 160 wide give 0.5.
  head->SetScale(Child(kHead).GetSize().width / head->GetSize().width);
}

void clsSummonCampNewWidget::initSummoned() {
  // An owned card must have its unit in the record by now; it is dereferenced without a test.
  ROLE::clsRole& role = *record_->roleObj;
  SetLabelText(kCount, "Lv.{}", role.GetLevel());
  RefreshEquip();
  unitListener_ = AddEventListener(role, ROLE::EVENT_ROLE_UPDATE, [this](const ROLE::RoleUpdate& update) {
    // Star and quality are part of the head icon, which is rebuilt rather than altered. The level
    // is only a label, so the icon stays as it is.
    if (update.key == "Star") drawHead();
    if (update.key == "Level" || update.key == "Exp") SetLabelText(kCount, "Lv.{}", record_->roleObj->GetLevel());
    if (update.key == "Quality") {
      drawHead();
      RefreshEquip();
    }
  });
}

void clsSummonCampNewWidget::drawFragments() {
  const auto [itemId, needed] = fragmentOf(*record_->roleData);
  const int held = SUMMON_COUNTS::HeldOf(itemId);
  auto& bar = Child<engine::ProgressBar>(kBar);
  bar.SetVisible(true);
  // The bar stops at 100 while the label shows the true numbers: 30 held of 20 needed fills the
  // bar and reads 30/20, and 5 of 20 gives 25. A price of 0 counts as full, which also avoids
  // dividing by zero.
  bar.SetPercent(needed == 0 ? 100 : std::min(100.0, held * 100.0 / needed));
  SetLabelText(kCount, "{}/{}", held, needed);
}

void clsSummonCampNewWidget::initUnsummoned() {
  drawFragments();
  // False lets a changed amount move the card on to ready; a card that is ready already passes
  // true and only rewrites its label.
  listenToFragments(false);
}

void clsSummonCampNewWidget::initSynthetic() {
  SetImage(kButton, "publish/ui/hero/role_info_2.png");
  drawFragments();
  readyEffect_ = SUMMON_COUNTS::LoopOver(Child<engine::Node>(kButton), "add_starskill");
  listenToFragments(true);
}

// While the player has none of the fragment there is no item to follow: its arrival is heard on the player.
void clsSummonCampNewWidget::listenToFragments(bool onlyCount) {
  const int itemId = fragmentOf(*record_->roleData).first;
  USER::clsUser& player = USER::GetPlayer();
  EVENT::RemoveEventListener(std::exchange(fragmentListener_, nullptr));
  if (const auto item = player.FindItem(itemId)) {
    // Follows the item object itself, so it reacts to this fragment alone and needs no comparison
    // of ids, unlike the listener on the player below.
    fragmentListener_ = AddEventListener(*item, ITEM::EVENT_ITEM_UPDATE, [this, onlyCount](const ITEM::ItemUpdate& u) {
      if (u.key != "Amount") return;
      if (onlyCount)
        return SetLabelText(kCount, "{}/{}", SUMMON_COUNTS::HeldOf(fragmentOf(*record_->roleData).first),
                            fragmentOf(*record_->roleData).second);
      // Kept as the last step, because initialise replaces the very listener that is running here.
      onFragmentsChanged();
    });
  } else if (!onlyCount) {
    // When the fragment arrives, onFragmentsChanged runs initialise, which comes back to this
    // method, finds the item and follows it from then on.
    fragmentListener_ = AddEventListener(player, USER::EVENT_ITEM_CREATE, [this, itemId](int typeId) {
      if (typeId == itemId) onFragmentsChanged();
    });
  }
}

// Reached only from listeners of a locked card, which is why the transition can name "unsummoned"
// as its source.
void clsSummonCampNewWidget::onFragmentsChanged() {
  const auto [itemId, needed] = fragmentOf(*record_->roleData);
  const auto item = USER::GetPlayer().FindItem(itemId);
  if (!item) return;
  record_->itemAmount = item->GetAmount();
  // With 20 needed, a rise from 15 to 19 only redraws the card and has the page sort again; the
  // step to 20 turns it to ready and moves it to the other group.
  if (record_->itemAmount >= needed) {
    type_ = CardType::Synthetic;
    initialise();
    parent_->dataTransition("unsummoned", "synthetic", record_->roleId);
  } else {
    initialise();
    parent_->resortData();
  }
  parent_->refreshTab();
}

// The state is read at the moment of the tap, so the one callback set in Init stays right after
// each transition.
void clsSummonCampNewWidget::onTap() {
  switch (type_) {
    case CardType::Summoned: return parent_->OpenHeroWindow(*record_);
    case CardType::Unsummoned: return parent_->OpenFragmentWindow(*record_);
    case CardType::Synthetic: return askToUnlock();
  }
}

void clsSummonCampNewWidget::askToUnlock() {
  const auto [itemId, needed] = fragmentOf(*record_->roleData);
  const ItemRow* fragment = ITEM::GetItemDatas().Find(itemId);
  const std::string text =
      fmt::format("解锁{}需要消耗{}燃气，是否确认解锁？", fragment ? fragment->Name : record_->roleData->Name,
                  record_->roleData->SummonRequirement.gold);
  // The box can outlive the card, for instance when the page is closed beneath it; IfAlive then
  // drops the answer.
  const auto box = MSG_BOX::CreateModalMsgBox(
      {.btn = MSG_BOX::BTN_OK + MSG_BOX::BTN_CANCEL, .msg = text}, MSG_BOX::OnOk(IfAlive(this, [this] {
        // Listening starts before the request, so the new unit cannot be missed. The test keeps a
        // second confirmation from adding another listener, which would open the new-unit window
        // twice.
        if (!createdListener_) {
          createdListener_ =
              AddEventListener(USER::GetPlayer(), USER::EVENT_ROLE_CREATE,
                               [this](const std::shared_ptr<ROLE::clsRole>& role) { onUnitCreated(role); });
        }
        ROLE::Summon(record_->roleId);
        NETWORK::Send(msg::newbie::FinishedSpecificEvent{std::string{HOOK::HookType::NewJujishou.name}});
      })));
  box->Show();
}

// Only a hero of this card's own type is its unlock: another card's, or a reward's, is not.
void clsSummonCampNewWidget::onUnitCreated(const std::shared_ptr<ROLE::clsRole>& role) {
  if (!role || role->GetTypeId() != record_->roleId) return;
  EVENT::RemoveEventListener(std::exchange(createdListener_, nullptr));
  WINDOW_BASE::Open<NEW_ROLE_WINDOW::clsNewRoleWindow>({.RoleTypeId = record_->roleId});
  // Stopped ahead of the test below, so the effect ends even when the record already has its unit.
  ReleaseAndReset(readyEffect_);
  // The shared record may have been given its unit elsewhere; the card then leaves the groups as
  // they are.
  if (record_->roleObj) return;
  // Set before initialise, since initSummoned reads the unit from the record.
  record_->roleObj = role;
  type_ = CardType::Summoned;
  initialise();
  parent_->dataTransition("synthetic", "summoned", record_->roleId);
  parent_->refreshTab();
}

// A row calls this on whatever cards it holds, so cards that are not owned yet are passed over
// here.
void clsSummonCampNewWidget::RefreshEquip() {
  if (type_ != CardType::Summoned) return;
  SetVisible(kEquipPanel, true);
  parent_->DrawEquipMarks(*this, *record_);
}

// Keeps the flag in the record in step with the card's place in the list: place calls Show, and a
// row's Clean calls Hide.
void clsSummonCampNewWidget::Show() {
  record_->addInScrollView = true;
  SetVisible(true);
}

void clsSummonCampNewWidget::Hide() {
  record_->addInScrollView = false;
  SetVisible(false);
}

void clsSummonCampNewWidget::showRedDot(bool active) {
  REDDOT::UpdateNodeStatusByKey(Child<engine::Node>(kButton), ROLE_SUMMON_WINDOW::kCardRedDot, active);
}

// Needs the card to be in the view, or the corner would not be its place on screen. announced_ is
// never reset, so a card taken out and put back stays silent.
void clsSummonCampNewWidget::SendNewBieMessage() {
  if (std::exchange(announced_, true)) return;
  const auto camp = &parent_->GetParent();
  const engine::Node& button = Child<engine::Node>(kButton);
  const engine::Vec2 corner = button.ToWorld({0, 0});
  const engine::Node& view = camp->Child<engine::Node>(SUMMON_CAMP_WINDOW::kScrollView);
  // Compares lower edges only: with the view's at 100 and the button's at 60 the card counts as
  // out of view, even if its upper part can be seen.
  const bool outOfView = corner.y < view.ToWorld({0, 0}).y;
  const engine::Size size = button.GetSize();
  camp->DispatchEvent(SUMMON_TAB_ROLE::EVENT_ADD_ROLE_WIDGET,
                      {record_->roleId, corner.x, corner.y, size.width, size.height, outOfView});
}

}  // namespace tormelix::SUMMON_CAMP_NEW_WIDGET
