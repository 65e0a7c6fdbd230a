#include "battle/warrior/warrior.h"

#include <algorithm>
#include <limits>

#include "battle/buff/effect.h"
#include "battle/fight/battle.h"
#include "battle/fight/battle_scene.h"
#include "battle/fight/team.h"
#include "battle/skill/base_skill.h"
#include "battle/warrior/command_manager.h"
#include "core/const.h"
#include "core/util.h"
#include "engine/resources.h"
#include "engine/skeleton.h"
#include "ui/armature.h"

namespace tormelix::WARRIOR {
namespace {

// Without an "hp" bone the head point is this many times as high as the figure.
constexpr double kHeadRoom = 1.1;

// The white ring that a unit flares in its own light as it dies, rises, heals or gathers power, and that a hero on
// the ground stands in.
constexpr std::string_view kFlareRing = "publish/armature/unit_lights/ring.png";

bool showsFlareRing(const engine::SkeletonData::Bone& bone) {
  // A texture knows the file that it was found in, which ends in the ring's key.
  const std::string fileEnd = fmt::format("/{}", engine::Resources::KeyOf(kFlareRing));
  return std::ranges::any_of(bone.images, [&fileEnd](const engine::SkeletonData::Image& image) {
    return image.frame.texture && image.frame.texture->GetFile().ends_with(fileEnd);
  });
}

// Both sides often field the same units, so each shows its side: a ring under it on the ground, a mark under it in
// the air, cyan for the player's side and red for the other, drawn in their own colours however the unit is tinted.
// An enemy drawn larger than its row is an elite, and has a ring of its own. A unit's own light may be the other
// side's colour (the Roraved's is cyan, a sniper's red), so the rings that it flares are its side's too.
void markSide(engine::Skeleton& figure, Camp camp, bool elite) {
  const std::string_view side = camp == CONST::CAMP_ATTACK ? "ally" : "hostile";
  const std::string_view rank = elite ? "_elite" : "";
  for (const auto& [bone, picture] : {std::pair{"shadow", "shadow"}, std::pair{"side", "mark"}}) {
    if (!figure.GetData()->FindBone(bone)) continue;
    figure.SetBoneImage(bone, fmt::format("publish/armature/unit_lights/{}{}_{}.png", side, rank, picture),
                        engine::Skeleton::ImagePaint::Own);
  }
  for (const engine::SkeletonData::Bone& bone : figure.GetData()->GetBones()) {
    if (!showsFlareRing(bone)) continue;
    figure.SetBoneImage(bone.name, fmt::format("publish/armature/unit_lights/{}_ring.png", side),
                        engine::Skeleton::ImagePaint::Own);
  }
}

// Moves the effects that play on a warrior to its new look.
void handOverChildren(engine::Node& from, engine::Node& to, const engine::Node* except = nullptr) {
  for (const engine::NodePtr& child : std::vector(from.GetChildren())) {
    if (child.get() == except) continue;
    child->RemoveFromParent(engine::Cleanup::No);
    to.AddChild(child);
  }
}

}  // namespace

clsWarrior::clsWarrior(BattleRoleRef role)
    : Entity(BATTLE_ENTITY::TYPE_WARRIOR),
      role_(std::move(role)),
      armatureName_(role_->row->ArmatureKey),
      hpBar_(std::make_shared<HpBarView>()) {
  SetIsTarget(true);
  SetHp(role_->GetAttr(Attribute::MaxHp).value_or(0));
}

void clsWarrior::Init() {
  Entity::Init();
  commandManager_ = COMMAND_MANAGER::Create(*this);
  commandManager_->SetDefaultCommand(COMMAND::Type::Seek);
  for (const auto& [skillId, grade] : role_->skills) AddSkill(SKILL::Create(*this, skillId, grade));
}

void clsWarrior::OnRelease() {
  commandManager_->Release();
  stunCommands_.clear();
  pendingStandSkills_.clear();
  for (const SkillRef& skill : skills_.TakeAll()) skill->Release();
  std::exchange(hpBar_, std::make_shared<HpBarView>())->Dispose();
  // The figure goes back to its pool, and must not take effects along.
  if (GetArmature()) GetArmature()->GetCProto().RemoveAllChildren();
  Entity::OnRelease();
}

std::optional<double> clsWarrior::GetAttr(Attribute attribute) const {
  const std::optional<double> value = role_->GetAttr(attribute);
  return value ? value : Entity::GetAttr(attribute);
}

Vector3 clsWarrior::GetInitCapacity() const {
  const Footprint& footprint = role_->row->InitCapacity;
  return {static_cast<double>(footprint.columns), static_cast<double>(footprint.rows), footprint.height};
}

SKILL::clsBaseSkill* clsWarrior::skillAt(SkillKind type, size_t index) const {
  const SKILL::SkillList& skills = GetSkillByType(type);
  return index < skills.size() ? skills[index].get() : nullptr;
}

void clsWarrior::forgetTargets() {
  for (const auto& [type, skills] : skills_.GetAll()) {
    for (const SkillRef& skill : skills) skill->GetTargets().Forget();
  }
}

void clsWarrior::InitArmature() {
  setArmature(armatureName_);
  if (role_->hue) SetShaderParam(BATTLE_ENTITY::SHADER_TYPE_HSV, *role_->hue);
}

ArmatureRef clsWarrior::setArmature(const std::string& name) {
  ArmatureRef old = ExchangeArmature(BUFF::CreateArmature(name));
  if (const auto& rgb = role_->color) {
    GetArmature()->GetCProto().SetColor(engine::Color::Of((*rgb)[0], (*rgb)[1], (*rgb)[2]));
  }
  markSide(GetArmature()->GetSkeleton(), GetCamp(), GetCamp() == CONST::CAMP_DEFEND && role_->scale > 1);
  SetScale(scale_);
  SetTimeScale(timeScale_);
  return old;
}

void clsWarrior::SwapArmature(std::string name, bool permanent) {
  if (name.empty()) name = armatureName_;
  if (permanent) armatureName_ = name;

  const ArmatureRef old = setArmature(name);
  ARMATURE::clsArmature& armature = *GetArmature();
  if (engine::Node* layer = old->GetNode()->GetParent()) armature.AddTo(*layer);
  armature.SetVisible(old->IsVisible());
  handOverChildren(*old->GetNode(), *armature.GetNode(), &old->GetCProto());
  handOverChildren(old->GetCProto(), armature.GetCProto());
  UpdateScreenStatus(true);

  namespace ANIMATION_MAP = ARMATURE::ANIMATION_MAP;
  armature.Play({.name = old->GetAnimationName() == ANIMATION_MAP::RUN ? ANIMATION_MAP::RUN : ANIMATION_MAP::IDLE});
  // A release alone would not tell whoever waits for the end of its animation.
  old->Stop();
  old->Release();
  DoInterrupt();
}

void clsWarrior::SetScale(double scale) {
  scale_ = scale;
  if (GetArmature()) GetArmature()->SetScale(role_->row->ArmatureScale * role_->scale * scale_);
}

void clsWarrior::SetTimeScale(double timeScale) {
  timeScale_ = timeScale;
  if (GetArmature()) GetArmature()->SetTimeScale(timeScale_);
}

void clsWarrior::AddToLayer(engine::Node& layer) {
  if (GetNode()->GetParent() == &layer) return;
  GetArmature()->SetVisible(false);
  GetArmature()->AddTo(layer);
  BATTLE::clsBattle& battle = BATTLE::Current();
  hpBar_ = battle.GetScreens().CreateHpBar(battle.GetScene().GetHpBarLayer(), *this);
  UpdateOrient();
  initPosition();
}

void clsWarrior::initPosition() {
  SetPosition(grid_.GenPosition(GetTeam().GetPlacement()));
  UpdateScreenStatus();
}

void clsWarrior::UpdateScreenStatus(bool force) {
  Entity::UpdateScreenStatus(force);
  hpBar_->UpdateScreenStatus();
}

void clsWarrior::UpdateOrient() { SetDirection({-GRID::RearSign(GetCamp()), 0, 0}); }

void clsWarrior::OnBulletTimeStart() {
  SetInBulletTime(true);
  UpdateScreenStatus(true);
}

void clsWarrior::OnBulletTimeEnd() {
  SetInBulletTime(false);
  UpdateScreenStatus(true);
}

void clsWarrior::OnInterrupt() {
  if (GetArmature()) GetArmature()->Stop();
}

engine::Vec2 clsWarrior::GetHeadPoint() const {
  const engine::Skeleton& figure = GetArmature()->GetSkeleton();
  const engine::Vec2 head = figure.GetBonePosition("hp").value_or(engine::Vec2{0, kHeadRoom * figure.GetBox().height});
  return {head.x * figure.GetScale().x, head.y * figure.GetScale().y};
}

double clsWarrior::GetCenterHeight() const {
  const engine::Skeleton& figure = GetArmature()->GetSkeleton();
  return figure.GetBox().Center().y * figure.GetScale().y;
}

Point3 clsWarrior::pictureCenter() {
  return GetPosition() + Vector3{0, 0, POSITION::ScreenHeightToZ(GetCenterHeight())};
}

Point3 clsWarrior::GetAttackPosition() {
  const std::optional<engine::Vec2> bone = GetArmature()->GetBoneOffset("attack");
  if (!bone) return pictureCenter();
  return GetPosition() + Vector3{-POSITION::ScreenWidthToX(bone->x), 0, POSITION::ScreenHeightToZ(bone->y)};
}

Point3 clsWarrior::GetSmittenPosition() {
  if (!smittenCache_ || smittenCache_->second != GetPosition()) smittenCache_.emplace(pictureCenter(), GetPosition());
  return smittenCache_->first;
}

double clsWarrior::GetContainLength(double diffX, double diffY, double distance) const {
  const auto inside = [distance](double size, double extent) {
    return extent > 0 ? size / 2 / extent * distance : std::numeric_limits<double>::infinity();
  };
  return std::min(inside(grid_.GetColumnSize(), diffX), inside(grid_.GetRowSize(), diffY));
}

WarriorRef Create(BattleRoleRef role) { return New<clsWarrior>(std::move(role)); }

double StepAtSpeed(double speed) { return UTIL::Round(speed / CONST::FRAME_RATE, 4); }

}  // namespace tormelix::WARRIOR
