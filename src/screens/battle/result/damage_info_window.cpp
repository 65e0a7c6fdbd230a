/*
 * Ranks the damage dealt on each side and lets every row's bar and figure count up. Init first
 * finds the greatest damage over both camps and only then builds the rows, each sorted list going
 * skills first and warriors second. All rows share that maximum, so the bars of the two sides can
 * be compared. Each row runs a timer of its own until its bar has reached its target.
 */
#include "screens/battle/result/damage_info_window.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "battle/frame_timer.h"
#include "engine/widgets/bars.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/role_head.h"

namespace tormelix::BATTLE_DAMAGEINFO_WINDOW {
namespace {

using BATTLE_ENTITY::TYPE_CASTER;
using BATTLE_ENTITY::TYPE_WARRIOR;

// From 0, a full bar takes 29 frames: 28 steps reach 98, and the last is cut to 100.
constexpr double kPercentPerFrame = 3.5;

// Gives 0 for an empty map, so a side without entries never raises the maximum.
double greatestDamage(const std::map<int, DamageInfo>& entries) {
  double greatest = 0;
  for (const DamageInfo& info : entries | std::views::values) greatest = std::max(greatest, info.Damage);
  return greatest;
}

}  // namespace

clsDamageInfoViewWidget::clsDamageInfoViewWidget(OCI oci)
    : clsUIBase({.jsonPath = fmt::format("publish/ui_fight_hurt_{}.json", oci.KeyString)}), oci_(oci) {}

void clsDamageInfoViewWidget::Init() {
  clsUIBase::Init();
  addHead();
  if (oci_.WidgetType == TYPE_WARRIOR) SetLabelText("number", "x{}个", oci_.Info.Amount);
  // The key is kept so that countUp can remove this timer when it is done.
  timer_ = CallEachFrame(this, TIMER::DEFAULT_TAG, [this] { countUp(); });
}

void clsDamageInfoViewWidget::addHead() {
  using namespace ROLE_HEAD;
  const bool isSkill = oci_.WidgetType == TYPE_CASTER;
  AddChildByPath("headicon", ROLE_HEAD::Create({.TypeId = oci_.Id,
                                                .Level = oci_.Info.Level,
                                                .Star = oci_.Info.Star,
                                                .Quality = oci_.Info.Quality,
                                                .scale = Child("headicon").GetSize().width,
                                                .ShowType = HEAD_LEVEL + HEAD_QUALITY + (isSkill ? 0 : HEAD_STAR),
                                                .IsStarSkill = isSkill}));
}

// With a damage of 1000 and a maximum of 3000 the target is 33. From 0, the first frame sets the
// bar to 3.5 and shows 105; the tenth goes from 31.5 to 33 and shows 990. The next finds the
// target reached, shows the exact 1000 and removes the timer. A damage of 0 has the target 0, so
// it ends on the first call.
void clsDamageInfoViewWidget::countUp() {
  auto& bar = Child<engine::ProgressBar>("progressbar_bg.progressbar");
  // The greatest damage fills its bar: its product by 100, over itself, can fall just short of 100.
  const double target = oci_.Info.Damage >= oci_.MaxDamage ? 100 : std::floor(oci_.Info.Damage * 100 / oci_.MaxDamage);
  double shown = oci_.Info.Damage;
  if (bar.GetPercent() < target) {
    bar.SetPercent(std::min(bar.GetPercent() + kPercentPerFrame, target));
    // The cap keeps the figure from passing the row's real damage.
    shown = std::min(bar.GetPercent() / 100 * oci_.MaxDamage, shown);
  } else {
    TIMER::ObjRemoveTimer(this, timer_);
  }
  SetLabelText("hurt", "{:.0f}", std::floor(shown));
}

clsDamageInfoViewWindow::clsDamageInfoViewWindow(DamageInfoMap damageInfoMap)
    : clsWindowBase({.jsonPath = "publish/ui_fight_hurt.json", .AutoClose = true}),
      damageInfoMap_(std::move(damageInfoMap)) {}

void clsDamageInfoViewWindow::Init() {
  clsWindowBase::Init();
  GUIDE_ANCHORS::Register(*this);
  SetCloseBtnPath("panel.btn_close");
  // A pass of its own, because each row copies `maxDamage_` when it is made and would miss a
  // greater value found later. The maximum starts at 1, so a battle without damage does not divide
  // by 0.
  for (const CampDamage& camp : damageInfoMap_ | std::views::values) {
    maxDamage_ = std::max({maxDamage_, greatestDamage(camp.SkillsDmg), greatestDamage(camp.WarriorsDmg)});
  }
  for (const auto& [camp, damage] : damageInfoMap_) {
    // The rows keep this view in their OCI, which works because both choices are literals and
    // outlive them.
    const std::string_view side = camp == CONST::CAMP_ATTACK ? "own" : "enemy";
    addRows(side, TYPE_CASTER, damage.SkillsDmg);
    addRows(side, TYPE_WARRIOR, damage.WarriorsDmg);
  }
}

void clsDamageInfoViewWindow::addRows(std::string_view side, BATTLE_ENTITY::EntityType type,
                                      const std::map<int, DamageInfo>& entries) {
  std::vector<std::pair<int, DamageInfo>> sorted(entries.begin(), entries.end());
  // Equal damages keep the map's order, by rising id: 200 for id 5, 900 for id 7 and 200 for id 9
  // give 7, 5, 9.
  std::ranges::stable_sort(sorted, std::greater(), [](const auto& entry) { return entry.second.Damage; });
  const std::string list = fmt::format("panel.{0}_panel.scrollview_{0}", side);
  for (const auto& [id, info] : sorted) {
    AddChildByPath(list, New<clsDamageInfoViewWidget>(
                             {.KeyString = side, .WidgetType = type, .Id = id, .Info = info, .MaxDamage = maxDamage_}));
  }
}

std::shared_ptr<clsDamageInfoViewWindow> Create(DamageInfoMap damageInfoMap) {
  return WINDOW_BASE::CreateOn<clsDamageInfoViewWindow>(nullptr, std::move(damageInfoMap));
}

void Open(DamageInfoMap damageInfoMap) { Create(std::move(damageInfoMap))->Open(); }

void WireButton(UI_BASE::clsUIBase& window, std::string_view path, const std::optional<DamageInfoMap>& damageInfoMap) {
  window.SetUsable(path, damageInfoMap.has_value());
  // The callback holds its own copy of the statistics, so a click does not depend on the caller's
  // map still existing.
  if (damageInfoMap) window.SetBtnClickedCB(path, [statistics = *damageInfoMap] { Open(statistics); });
}

}  // namespace tormelix::BATTLE_DAMAGEINFO_WINDOW
