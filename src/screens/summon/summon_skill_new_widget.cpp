/*
 * Builds a star skill's card in one of three states and handles what the player can do in each.
 * Init() picks the state once, from the grade and the fragments held; initCommon() hides the
 * optional parts and the matching init method shows its own. An upgrade changes the card in place,
 * whereas gathering enough fragments or unlocking moves the skill between the page's groups and
 * ends in refreshTab(). The card therefore never switches state_ after Init().
 */
#include "screens/summon/summon_skill_new_widget.h"

#include <fmt/core.h>

#include "content/messages/user_skill.h"
#include "engine/director.h"
#include "net/network.h"
#include "player/item.h"
#include "player/server_data.h"
#include "player/user.h"
#include "screens/common/hero_skill_tips.h"
#include "screens/common/reward/new_skill_window.h"
#include "screens/summon/summon_counts.h"
#include "screens/summon/summon_reddot.h"
#include "screens/summon/summon_tab_starskill.h"
#include "ui/armature.h"
#include "ui/reddot.h"
#include "ui/window/msg_box.h"

namespace tormelix::SUMMON_SKILL_NEW_WIDGET {
namespace {

constexpr std::string_view kButton = "btn_skill";
constexpr std::string_view kIcon = "btn_skill.icon";
constexpr std::string_view kNumber = "btn_skill.number";
constexpr std::string_view kLevelPanel = "btn_skill.level_panel";
constexpr std::string_view kUpgradePanel = "btn_skill.upgrade_panel";
constexpr std::string_view kUpgradeButton = "btn_skill.upgrade_panel.btn_upgrade";
// Serves both as the tip's z order on the scene and as its tag.
constexpr int kTipZOrder = 50000;
constexpr double kTipGap = 20;
constexpr double kTipRise = 50;
constexpr int kLevelUpZOrder = 10;
constexpr int kLevelUpTag = 10101;

}  // namespace

clsSummonSkillNewWidget::clsSummonSkillNewWidget(OCI oci)
    : clsCampCard({.jsonPath = "publish/btn_summon_skill_new.json"}), oci_(oci) {}

void clsSummonSkillNewWidget::Init() {
  clsCampCard::Init();
  Assert(oci_.StarSkillInfo && !oci_.StarSkillInfo->SummonRequirement.item.empty(),
         fmt::format("the star skill {} has no fragment", oci_.StarSkillId));
  // Only the first required item counts as the fragment, and the assertion above is what allows
  // begin() to be dereferenced.
  fragment_ = *oci_.StarSkillInfo->SummonRequirement.item.begin();
  // The grade is tested first, so an owned skill stays Have however many fragments are held.
  // Without a grade, a need of 20 gives NoHave at 19 held and Synthetic at 20.
  if (SUMMON_COUNTS::GradeOf(oci_.StarSkillId) > 0) {
    state_ = State::Have;
  } else {
    state_ = SUMMON_COUNTS::HeldOf(fragment_.first) < fragment_.second ? State::NoHave : State::Synthetic;
  }
  // Has to run before the switch, because it hides and disables parts that the init methods turn
  // on again.
  initCommon();
  switch (state_) {
    case State::Have: initHave(); break;
    case State::NoHave: initNoHave(); break;
    case State::Synthetic: initSynthetic(); break;
  }
  // The stored flag sets the badge at the start, since the event below reports only later changes.
  // That event goes out for every star skill, hence the comparison of ids in the listener.
  REDDOT::UpdateNodeStatusByKey(Child<engine::Node>(kButton), ROLE_SUMMON_WINDOW::kCardRedDot,
                                ROLE_SUMMON_WINDOW::IsSkillDotted(oci_.StarSkillId));
  AddEventListener(USER::GetPlayer(), ROLE_SUMMON_WINDOW::REDDOT_STARSKLL_REFRESH_EVENT,
                   [this](const ROLE_SUMMON_WINDOW::SkillDot& dot) {
                     if (dot.skillId != oci_.StarSkillId) return;
                     REDDOT::UpdateNodeStatusByKey(Child<engine::Node>(kButton), ROLE_SUMMON_WINDOW::kCardRedDot,
                                                   dot.bActive);
                   });
}

void clsSummonSkillNewWidget::OnRelease() {
  // The tip hangs on the running scene and not under this card, so it has to be released
  // explicitly.
  hideTip();
  ReleaseAndReset(levelUpEffect_);
  ReleaseAndReset(readyEffect_);
  clsCampCard::OnRelease();
}

void clsSummonSkillNewWidget::initCommon() {
  SetVisible(kNumber, false);
  SetVisible(kUpgradePanel, false);
  SetUsable(kUpgradeButton, false);
  SetVisible("btn_skill.lock_bg", false);
  SetVisible(kLevelPanel, false);
  SetLabelText("btn_skill.name", oci_.SkillInfo ? oci_.SkillInfo->Name : std::string());
  if (oci_.SkillInfo && !oci_.SkillInfo->IconPath.empty()) SetImage(kIcon, oci_.SkillInfo->IconPath);
  Child(kIcon).SetTouchable(false);
}

int clsSummonSkillNewWidget::GetCost() const {
  const StarSkillUpRow* row = USER::GetStarSkillUpInfo(SUMMON_COUNTS::GradeOf(oci_.StarSkillId));
  // The row is looked up by the current grade. Without a row the cost reads 0, which would always
  // be affordable, so applyUpgradeRule() tests for the row separately.
  return row ? row->SSPoint : 0;
}

void clsSummonSkillNewWidget::initHave() {
  SetVisible(kUpgradePanel, true);
  SetVisible(kLevelPanel, true);
  SetLabelText("btn_skill.level_panel.grade", "{}", SUMMON_COUNTS::GradeOf(oci_.StarSkillId));
  applyUpgradeRule();
  // The touch moves from the whole card to the icon, which initCommon() had switched off: holding
  // the icon shows the tip, and upgrading has its own button.
  Child(kButton).SetTouchable(false);
  Child(kIcon).SetTouchable(true);
  SetHoldCb(
      kIcon, [this] { showTip(); }, [this] { hideTip(); });
  SetBtnClickedCB(kUpgradeButton, [this] { onUpgrade(); });
  AddEventListener(USER::GetPlayer(), USER::EVENT_USER_UPDATE, [this](const USER::FieldUpdate& update) {
    if (update.key == "TechPoint") applyUpgradeRule();
  });
}

// A star skill's grade never passes the player's level.
void clsSummonSkillNewWidget::applyUpgradeRule() {
  const USER::clsUser& player = USER::GetPlayer();
  const int cost = GetCost();
  SetLabelText("btn_skill.upgrade_panel.cost", "{}", cost);
  // All three conditions must hold: enough tech points, a grade below the player's level and a row
  // for the current grade. At level 10 a skill of grade 9 can still be raised to 10, but at grade
  // 10 the button is off whatever the points.
  SetUsable(kUpgradeButton, player.GetTechPoint() >= cost &&
                                SUMMON_COUNTS::GradeOf(oci_.StarSkillId) < player.GetLevel() &&
                                USER::GetStarSkillUpInfo(SUMMON_COUNTS::GradeOf(oci_.StarSkillId)) != nullptr);
}

void clsSummonSkillNewWidget::onUpgrade() {
  const int skillId = oci_.StarSkillId;
  SendUnlessRefused(
      msg::user_skill::StarSkillUp{.skillId = skillId, .cost = GetCost()},
      IfAlive(this, [this, skillId](const msg::Verdict& reply) {
        // A refusal leaves the grade and the card as they were; the local grade is raised only
        // after the server has agreed.
        if (!reply.ok) return;
        USER::GetPlayer().EditSaveData().StarSkillGrades[skillId] += 1;
        // An effect still playing from the previous upgrade is released first, so two quick
        // upgrades do not leave one behind.
        ReleaseAndReset(levelUpEffect_);
        levelUpEffect_ = ARMATURE::Create("levelup_unfull");
        levelUpEffect_->SetPosition(Child(kIcon).GetPosition());
        levelUpEffect_->AddTo(Child<engine::Node>(kButton), kLevelUpZOrder);
        levelUpEffect_->GetNode()->SetTag(kLevelUpTag);
        levelUpEffect_->Play({.name = "play1", .onEnd = IfAlive(this, [this] { ReleaseAndReset(levelUpEffect_); })});
        SetLabelText("btn_skill.level_panel.grade", "{}", SUMMON_COUNTS::GradeOf(oci_.StarSkillId));
      }));
}

void clsSummonSkillNewWidget::showTip() {
  hideTip();
  tip_ = New<HERO_SKILL_TIPS::clsWidget>(HERO_SKILL_TIPS::clsWidget::OCI{.SkillId = oci_.StarSkillId});
  // The tip is placed in world coordinates, to the right of the icon's width and a little up. With
  // the card's origin at (300, 200) and an icon 100 wide, it lands at (420, 250).
  const engine::Vec2 origin = GetCProto().ToWorld({0, 0});
  tip_->SetPosition({origin.x + Child(kIcon).GetSize().width + kTipGap, origin.y + kTipRise});
  tip_->AddTo(SCENE::GetRunningScene()->GetCProto(), kTipZOrder);
  tip_->GetCProto().SetTag(kTipZOrder);
}

void clsSummonSkillNewWidget::hideTip() { ReleaseAndReset(tip_); }

void clsSummonSkillNewWidget::initNoHave() {
  SetVisible(kNumber, true);
  SetLabelText(kNumber, "{}/{}", SUMMON_COUNTS::HeldOf(fragment_.first), fragment_.second);
  SetBtnClickedCB(kButton, [this] { oci_.Parent->OpenFragmentWindow(fragment_); });
  USER::clsUser& player = USER::GetPlayer();
  // An item the player lacks has no object to listen to, so the card waits for its creation
  // instead. One listener is enough, because the change it reports ends in a refresh of the page.
  if (const auto item = player.FindItem(fragment_.first)) {
    AddEventListener(*item, ITEM::EVENT_ITEM_UPDATE, [this](const ITEM::ItemUpdate& update) {
      if (update.key == "Amount") onFragmentsChanged();
    });
  } else {
    AddEventListener(player, USER::EVENT_ITEM_CREATE, [this](int typeId) {
      if (typeId == fragment_.first) onFragmentsChanged();
    });
  }
}

void clsSummonSkillNewWidget::onFragmentsChanged() {
  if (!USER::GetPlayer().FindItem(fragment_.first)) return;
  const int held = SUMMON_COUNTS::HeldOf(fragment_.first);
  SUMMON_TAB_STARSKILL::clsSummonTabStarSkill& page = *oci_.Parent;
  // With 20 needed, 20 or more moves the skill to the "synthetic" group. Fewer only updates the
  // amount on the page and sorts again, as the order may depend on it.
  if (held >= fragment_.second) {
    page.dataTransition("unsummoned", "synthetic", oci_.StarSkillId);
  } else {
    page.SetItemAmount(oci_.StarSkillId, held);
    page.resortData();
  }
  // Kept last because the refresh rebuilds the cards, this one included, so nothing after it may
  // use the members.
  page.refreshTab();
}

void clsSummonSkillNewWidget::initSynthetic() {
  SetVisible(kNumber, true);
  // Shows the needed number on both sides, not the number held: with 25 fragments for a need of 20
  // the label reads 20/20.
  SetLabelText(kNumber, "{}/{}", fragment_.second, fragment_.second);
  SetVisible("btn_skill.lock_bg", true);
  readyEffect_ = SUMMON_COUNTS::LoopOver(Child<engine::Node>(kButton), "add_starskill");
  SetBtnClickedCB(kButton, [this] { askToUnlock(); });
}

void clsSummonSkillNewWidget::askToUnlock() {
  const std::string name = oci_.SkillInfo ? oci_.SkillInfo->Name : std::string();
  const std::string text =
      fmt::format("解锁{}需要消耗{}燃气，是否确认解锁？", name, oci_.StarSkillInfo->SummonRequirement.gold);
  const int skillId = oci_.StarSkillId;
  // Two waits follow, one for the player's answer and one for GainStarSkill(), and the card may be
  // released during either. Each callback is wrapped in IfAlive for that reason, and the id is
  // captured by value.
  const auto onOk = IfAlive(this, [this, skillId] {
    USER::GetPlayer().GainStarSkill(skillId, IfAlive(this, [this, skillId] {
                                      WINDOW_BASE::Open<NEW_SKILL_WINDOW::clsNewSkillWindow>({.SkillTypeId = skillId});
                                      ReleaseAndReset(readyEffect_);
                                      // The page's data has to change before the refresh, which
                                      // builds the cards from it.
                                      oci_.Parent->dataTransition("synthetic", "summoned", skillId);
                                      oci_.Parent->refreshTab();
                                    }));
  });
  MSG_BOX::CreateModalMsgBox({.btn = MSG_BOX::BTN_OK + MSG_BOX::BTN_CANCEL, .msg = text}, MSG_BOX::OnOk(onOk))->Show();
}

engine::Node& clsSummonSkillNewWidget::target() const {
  // An owned card has its main button switched off for touch, so the upgrade button is the part to
  // point at.
  return state_ == State::Have ? Child<engine::Node>(kUpgradeButton) : Child<engine::Node>(kButton);
}

void clsSummonSkillNewWidget::SendNewBieMessage() {
  // The flag is set on the first call, so the event goes out at most once for each card.
  if (std::exchange(announced_, true)) return;
  SUMMON_CAMP_WINDOW::clsSummonCampWindow& camp = oci_.Parent->GetParent();
  const engine::Node& node = target();
  const engine::Vec2 corner = node.ToWorld({0, 0});
  const engine::Node& view = camp.Child<engine::Node>(SUMMON_CAMP_WINDOW::kScrollView);
  const engine::Size size = node.GetSize();
  // The last value is true as soon as the target's lower edge lies below that of the list: with
  // the list starting at 100, a corner at 60 gives true even if the rest of the target is visible.
  camp.DispatchEvent(
      SUMMON_TAB_STARSKILL::EVENT_ADD_STARSKILL_WIDGET,
      {oci_.StarSkillId, corner.x, corner.y, size.width, size.height, corner.y < view.ToWorld({0, 0}).y});
}

}  // namespace tormelix::SUMMON_SKILL_NEW_WIDGET
