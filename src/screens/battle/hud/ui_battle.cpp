#include "screens/battle/hud/ui_battle.h"

#include <algorithm>
#include <ranges>

#include "account/account.h"
#include "battle/fight/battle.h"
#include "battle/fight/troop.h"
#include "battle/skill/base_skill.h"
#include "battle/warrior/warrior.h"
#include "content/battle_array.h"
#include "core/const.h"
#include "engine/widgets/button.h"
#include "engine/widgets/panel.h"
#include "screens/battle/hud/common_loading.h"
#include "screens/battle/hud/fight_timeout_window.h"
#include "screens/battle/hud/hp_bar.h"
#include "screens/battle/info/zhenlie_view_window.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/guide_targets.h"
#include "ui/widget/countdown.h"

namespace tormelix::UI_BATTLE {
namespace {

// The values of the setting BattleLayout.
constexpr int kAllOnTheRight = 1;
constexpr int kAllOnTheLeft = 3;

constexpr std::string_view kLeftColumn = "left_panel";
constexpr std::string_view kRightColumn = "right_panel";
constexpr double kRightColumnExtraHeight = 40;
// What the columns leave to the controls along the top.
constexpr double kTopBarHeight = 84;
// Units walk in along the ground and fly in through the sky; between the heads of the one and the feet of the other
// runs a band that none of them crosses. Its foot, as a share of the screen's height; but figures keep their size on
// a lower screen while their rows draw closer together, so there it stands where it would on the design's height.
constexpr double kClearBandFoot = 0.43;

// From the middle of the auto-fight box to that of its tip.
constexpr engine::Vec2 kTipOffset{-258, -96};

struct Screens : BattleScreens {
  std::shared_ptr<LoadingView> CreateLoading(engine::Node& parent, int steps, const std::string& background) override {
    const auto layer = COMMON_LOADING::Create(steps, background);
    layer->AddTo(parent);
    return layer;
  }

  std::shared_ptr<HudView> CreateHud(engine::Node& parent, BATTLE::clsBattle& battle) override {
    const auto hud = Create(battle);
    hud->AddTo(parent);
    return hud;
  }

  std::shared_ptr<HpBarView> CreateHpBar(engine::Node& parent, WARRIOR::clsWarrior& warrior) override {
    return BATTLE_HP_BAR::Create(parent, warrior);
  }

  void CloseZhenlieView() override {
    if (const auto view = ZHENLIE_VIEW_WINDOW::GetInstance()) view->Close();
  }
};

}  // namespace

clsBattleUI::clsBattleUI(BATTLE::clsBattle& battle)
    : clsUIBase({.jsonPath = GUIDE_TARGETS::LayoutPath(GUIDE_TARGETS::BattleHud::kLayout)}), battle_(battle) {}

void clsBattleUI::Init() {
  clsUIBase::Init();
  addSkillButtons();
  configCountDown();
  configAutoFight();
  SetBtnClickedCB("exitBg.btn_exit",
                  [this] { WINDOW_BASE::Open<FIGHT_TIMEOUT_WINDOW::clsFightTimeOutWindow>(battle_); });
  SetBtnClickedCB("btn_zhenlie_view", [this] { ZHENLIE_VIEW_WINDOW::Open(battle_); });
  SetDamageDataEnabled(false);
  GUIDE_ANCHORS::Register(*this);
}

// The buttons are children, which the base releases.
void clsBattleUI::OnRelease() {
  clsUIBase::OnRelease();
  ReleaseAndReset(countDown_);
  heroSkillWidgetList_.clear();
  starSkillWidgetList_.clear();
}

void clsBattleUI::Dispose() {
  Release();
  RemoveFromParent();
}

void clsBattleUI::addSkillButtons() {
  const int layout = ACCOUNT::GetSystemConfMap().BattleLayout.value_or(kAllOnTheRight);
  const TROOP::clsTroop& troop = battle_.GetAttackTroop();
  for (const WARRIOR::clsWarrior* hero : troop.GetHeroList()) {
    if (SKILL::clsBaseSkill* skill = hero->GetManualSkill()) {
      heroSkillWidgetList_.push_back(addSkillButton(layout == kAllOnTheLeft ? kLeftColumn : kRightColumn, *skill));
    }
  }
  for (const SkillRef& skill : troop.GetSkillByType(SKILL::TYPE_MANUAL) | std::views::take(SKILL_CNT)) {
    starSkillWidgetList_.push_back(addSkillButton(layout == kAllOnTheRight ? kRightColumn : kLeftColumn, *skill));
  }
  fitColumn(kLeftColumn, 0);
  fitColumn(kRightColumn, kRightColumnExtraHeight);
}

std::shared_ptr<clsSkillWidget> clsBattleUI::addSkillButton(std::string_view column, SKILL::clsBaseSkill& skill) {
  auto button = AddChildByPath(column, New<clsSkillWidget>(skill));
  skill.SetWidget(button);
  return button;
}

void clsBattleUI::fitColumn(std::string_view column, double extraHeight) {
  auto& panel = Child<engine::Panel>(column);
  const double height = panel.MeasureChildren(engine::Flow::Vertical).height + extraHeight;
  panel.SetSize({panel.GetSize().width, height});
  // A column stands with its buttons above the clear band's foot, where the layout puts it if that is higher, and
  // shrinks, if it must, so that no button lies under the top bar: reaching down instead would put the lowest buttons
  // where the units walk in.
  const double band = kClearBandFoot * std::max(GetSize().height, CONST::SCREEN_HEIGHT());
  const double foot = std::max(panel.GetPosition().y, band - extraHeight);
  panel.SetPosition({panel.GetPosition().x, foot});
  const double room = GetSize().height - kTopBarHeight - foot;
  if (height > room) panel.SetScale(room / height);
}

void clsBattleUI::configCountDown() {
  const auto formatter = [](const COUNTDOWN::TimeObj& time) {
    return fmt::format("{:02}:{:02}", time.min, static_cast<int>(time.sec));
  };
  countDown_ = COUNTDOWN::Create(Child("exitBg.countdown"), {.formatter = formatter, .timerTag = TIMER::BATTLE_TAG});
}

void clsBattleUI::configAutoFight() {
  auto& box = Child<engine::CheckBox>("autofight");
  SetAutoFightLocked(!battle_.GetConfigInfo().ManualSkill);
  box.SetChangeHandler(IfAlive(this, [this, &box](bool selected) {
    if (!box.IsDimmed()) battle_.GetAttackTroop().SetAutoFight(selected);
  }));

  const auto show = [this, &box] {
    if (box.IsDimmed()) lockedTip_.ShowAt("天梯只允许自动战斗", box.GetPosition() + kTipOffset);
  };
  SetHoldCb("autofight", show, [this] { lockedTip_.Close(); });
}

void clsBattleUI::SetAutoFightLocked(bool locked) {
  SetVisible("autofight.lock", locked);
  Child("autofight").SetDimmed(locked);
}

void clsBattleUI::offer(std::string_view path, bool enabled) {
  SetVisible(path, enabled);
  Child(path).SetEnabled(enabled);
}

void clsBattleUI::StartCountDown(double seconds) { countDown_->Start(seconds); }

void clsBattleUI::StopCountDown() { countDown_->Stop(); }

void clsBattleUI::SetFightCount(int count, int total) { SetLabelText("text_fight_count", "{}/{}", count, total); }

void clsBattleUI::SetManualSkillEnabled(bool enabled) {
  for (const auto& button : heroSkillWidgetList_) button->SetEnabled(enabled);
  for (const auto& button : starSkillWidgetList_) button->SetEnabled(enabled);
}

void clsBattleUI::SetDamageDataEnabled(bool enabled) {
  SetVisible("black_hole_harm", enabled);
  SetVisible("text_fight_count", !enabled);
  if (enabled) SetLabelText("black_hole_harm.number_harm", "0");
}

void clsBattleUI::AddDamageData(double damage) {
  damageData_ += damage;
  SetLabelText("black_hole_harm.number_harm", "{:.0f}", damageData_);
}

engine::Node* clsBattleUI::FindSkillButton(GUIDE_TARGETS::SkillButton which) const {
  using enum GUIDE_TARGETS::SkillButton;
  const SkillWidgetList& list = which == FirstHero || which == SecondHero ? heroSkillWidgetList_ : starSkillWidgetList_;
  const size_t index = which == SecondHero || which == SecondStar ? 1 : 0;
  return index < list.size() ? list[index]->GetChildByPath("panel.btn_use_skill") : nullptr;
}

std::shared_ptr<clsBattleUI> Create(BATTLE::clsBattle& battle) { return New<clsBattleUI>(battle); }

void Init() { Service<BattleScreens>() = std::make_shared<Screens>(); }

}  // namespace tormelix::UI_BATTLE
