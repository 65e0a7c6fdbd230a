/*
 * Plays the reveal of a unit in stages driven by animation callbacks. Init places a hidden model
 * and starts the opening effect; when that ends, onRevealed shows the model and branches on
 * ReplaceItemData. A duplicate slides aside to make room for its fragments, while a new unit gets
 * its description and skills. Both branches end up showing the close button, whose handler closes
 * the window and then informs the caller, the guide and the player's listeners. The free functions
 * below choose scales and icon paths.
 */
#include "screens/common/reward/new_role_window.h"

#include <algorithm>
#include <utility>

#include "content/tables/role_table.h"
#include "content/tables/skill_table.h"
#include "core/hook.h"
#include "core/import.h"
#include "core/step_hook.h"
#include "engine/action.h"
#include "engine/skeleton.h"
#include "player/item.h"
#include "player/user.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/guide_targets.h"
#include "screens/common/hero_skill_tips.h"
#include "screens/common/item_float_desc_widget.h"
#include "ui/armature.h"

namespace tormelix::NEW_ROLE_WINDOW {
namespace {

namespace act = engine::act;

// A figure below this share of its holder is brought up to the share; any other fills the holder.
constexpr double kSmallFigureShare = 0.7;
// Takes effect on small figures alone: a figure that fills its holder is scaled by at most 1 /
// 0.7, about 1.43.
constexpr double kMaxModelScale = 1.5;
constexpr double kConversionSeconds = 0.5;
constexpr double kConvertedScale = 0.6;
constexpr int kTipZOrder = 100;
constexpr int kTipTag = 100;

const RoleRow& roleRow(int roleTypeId) { return GImport<RoleTable>().Role.At(roleTypeId); }

std::string heroIcon(std::string_view name) { return fmt::format("publish/ui/hero/{}.png", name); }

}  // namespace

clsNewRoleWindow::clsNewRoleWindow(OCI oci)
    : clsWindowBase({.jsonPath = GUIDE_TARGETS::LayoutPath(GUIDE_TARGETS::NewHero::kLayout)}), hero_(std::move(oci)) {}

// addModel has to run before the effect plays, because onRevealed uses model_ without a check.
void clsNewRoleWindow::Init() {
  clsWindowBase::Init();
  GUIDE_ANCHORS::Register(*this);
  const RoleRow& role = roleRow(hero_.RoleTypeId);
  SetLabelText("panel.new_hero.name", role.Name);
  SetImage("panel.new_hero.star", GetStarIconByStar(role.InitStar));
  SetTouchCb("panel.btn_close", engine::TouchPhase::Ended, [this](const auto&) { onClose(); });
  addModel();

  constexpr std::string_view kHolder = "panel.new_hero.effect";
  effect_ = AddChildByPath(kHolder, ARMATURE::Create("new_hero"));
  effect_->SetPosition(Child(kHolder).GetSize().At({0.5, 0}));
  // The callback captures this, so IfAlive guards it in case the window is gone when the animation
  // ends.
  effect_->Play({.name = "play1", .onEnd = IfAlive(this, [this] { onRevealed(); })});
}

// Drops the callback, so a window released without onClose never runs it. onClose takes the
// callback out before closing and is not affected.
void clsNewRoleWindow::OnRelease() {
  hero_.Callback = nullptr;
  clsWindowBase::OnRelease();
}

// The skeleton is scaled and reset to the origin inside its armature, and the armature is then
// placed at the middle of the holder's lower edge. The model stays hidden until onRevealed.
void clsNewRoleWindow::addModel() {
  constexpr std::string_view kHolder = "panel.new_hero.model";
  const engine::Size room = Child(kHolder).GetSize();
  model_ = AddChildByPath(kHolder, ARMATURE::Create(roleRow(hero_.RoleTypeId).ArmatureKey));
  engine::Skeleton& figure = model_->GetSkeleton();
  figure.SetScale(FitScale(figure.GetSize(), room));
  figure.SetPosition({});
  figure.SetRotation(0);
  model_->SetPosition(room.At({0.5, 0}));
  model_->GetNode()->SetVisible(false);
}

// With fragments to show, the close button waits for the slide in showConversion; otherwise it
// appears at once.
void clsNewRoleWindow::onRevealed() {
  model_->GetNode()->SetVisible(true);
  model_->Play({.name = ARMATURE::ANIMATION_MAP::RUN});
  effect_->Play({.name = "play2"});
  if (hero_.ReplaceItemData) return showConversion();
  showCloseButton();
  showDescription();
}

void clsNewRoleWindow::showConversion() {
  const auto [itemId, count] = *hero_.ReplaceItemData;
  SetVisible("panel.heroitem", true);
  // MoveTo works in the coordinates of new_hero's parent, "panel", so the target's origin goes
  // through world space. With unscaled nodes, a target at world (500, 300) and a panel at (100,
  // 50) give (400, 250).
  const engine::Vec2 place = Child("panel").ToLocal(Child("panel.heroitem.hero").ToWorld({}));
  Child("panel.new_hero")
      .Run(act::Sequence(
          {act::Parallel({act::MoveTo(kConversionSeconds, place), act::ScaleTo(kConversionSeconds, kConvertedScale)}),
           act::Call(IfAlive(this, [this] { showCloseButton(); }))}));
  AddChildByPath("panel.heroitem.item_panel.item", ITEM_FLOAT_DESC_WIDGET::Create())->AddItems({{itemId, count}});
  SetLabelText("panel.heroitem.item_panel.name", ITEM::GetItemDatas().At(itemId).Name);
  SetLabelText("panel.heroitem.desc", "您已拥有此士兵，{}星士兵转化为科技残片{}个", roleRow(hero_.RoleTypeId).InitStar,
               count);
}

void clsNewRoleWindow::showDescription() {
  const RoleRow& role = roleRow(hero_.RoleTypeId);
  SetVisible("panel.desc_panel", true);
  SetLabelText("panel.desc_panel.desc", role.Desc);
  // The type and floor icons can be empty, so they go through ShowMark; the volume path never is
  // and is set directly.
  ShowMark(*this, "panel.desc_panel.img_type", GetTypeIconByTypeAndRace(role.CharType, role.CharRace));
  ShowMark(*this, "panel.desc_panel.img_type_soldier", GetAirGroundIconByType(role.AirGround));
  SetImage("panel.desc_panel.volume", GetVolumeIconByCapacity(role.InitCapacity.columns, role.InitCapacity.rows));

  // The first skill is the normal attack.
  SetVisible("panel.skill_panel", role.SkillList.size() > 1);
  // List positions match slot numbers: three skills fill skill_1 and skill_2. The layout therefore
  // needs a slot for each skill after the first.
  for (size_t i = 1; i < role.SkillList.size(); ++i) {
    showSkill(fmt::format("panel.skill_panel.skill_{}", i), role.SkillList[i]);
  }
}

void clsNewRoleWindow::showSkill(const std::string& slot, int skillId) {
  const SkillRow& skill = GImport<SkillTable>().Skill.At(skillId);
  SetVisible(slot, true);
  SetImage(slot + ".icon", skill.IconPath);
  SetLabelText(slot + ".name", skill.Name);
  // Copies slot, because the argument is a temporary string and the lambda runs later, when a
  // finger rests on the slot. The player's role is also looked up at that time.
  const auto show = [this, slot, skillId] {
    const auto tip = New<HERO_SKILL_TIPS::clsWidget>({.SkillId = skillId,
                                                      .ShowType = HERO_SKILL_TIPS::SkillKind::RoleSkill,
                                                      .Role = USER::GetPlayer().FindRole(hero_.RoleTypeId)});
    AddChildByPath(slot, tip, kTipZOrder, kTipTag)->SetPosition(Child(slot).GetSize().At({1, 0}));
  };
  SetHoldCb(slot, show, [this, slot] { RemoveChildByPath(slot); });
}

void clsNewRoleWindow::showCloseButton() {
  SetVisible("panel.btn_close", true);
  // Nothing in the window's data tells which guide lesson is running, so the matching step of all
  // three is reported.
  for (const GuideStepName step : {GUIDE_STEP::LotteryGold_8, GUIDE_STEP::LotteryMoney_8, GUIDE_STEP::NewJujishou_6})
    HOOK::DoStep(step);
}

void clsNewRoleWindow::onClose() {
  // Taken before Close, since a release clears hero_.Callback. The callback then runs from the
  // local copy, and the lines after Close touch no member, so they do not depend on the window
  // still existing.
  const std::function<void()> callback = std::exchange(hero_.Callback, nullptr);
  Close();
  if (callback) callback();
  HOOK::DoStep(GUIDE_STEP::NewJujishou_7);
  USER::GetPlayer().DispatchEvent(LOTTERY_GOLD_FINISHED);
}

double FitScale(engine::Size figure, engine::Size holder) {
  const double filling = figure.height > figure.width ? holder.height / figure.height : holder.width / figure.width;
  const double modest = kSmallFigureShare * filling;
  return std::min(modest > 1 ? modest : filling, kMaxModelScale);
}

std::string GetTypeIconByTypeAndRace(CharKind type, Race race) {
  // Tested before the race, so a hero gets this icon whatever its race.
  if (type == CharKind::CHAR_TYPE_HERO) return heroIcon("type_y");
  switch (race) {
    case Race::CHAR_RACE_RURADU: return heroIcon("type_r");
    case Race::CHAR_RACE_VIRA: return heroIcon("type_c");
    case Race::CHAR_RACE_RORAVED: return heroIcon("type_s");
    default: return {};
  }
}

std::string GetAirGroundIconByType(Floor type) {
  switch (type) {
    case Floor::FLOOR_GROUND: return heroIcon("type_l");
    case Floor::FLOOR_AIR: return heroIcon("type_k");
  }
  return {};
}

void ShowMark(UI_BASE::clsUIBase& owner, std::string_view path, const std::string& icon) {
  owner.SetVisible(path, !icon.empty());
  if (!icon.empty()) owner.SetImage(path, icon);
}

// Columns come first: a unit 2 wide and 3 high gives "publish/ui/hero/volume_2_3.png".
std::string GetVolumeIconByCapacity(int width, int height) {
  return heroIcon(fmt::format("volume_{}_{}", width, height));
}

std::string GetStarIconByStar(int star) { return heroIcon(fmt::format("level_{}", star)); }

}  // namespace tormelix::NEW_ROLE_WINDOW
