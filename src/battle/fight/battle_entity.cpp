/*
 * Keeps the entities of a battle in one registry and brings their state to the screen. Init
 * registers an entity with a shared reference, and OnRelease takes it out again. SetPosition and
 * SetDirection only mark what changed; UpdateScreenStatus later turns the marks into the node's
 * place, order, rotation and scale. The free functions walk the registry to pause, resume or
 * release entities in bulk.
 */
#include "battle/fight/battle_entity.h"

#include <map>

#include "battle/buff/buff.h"
#include "battle/buff/buffed_attr.h"
#include "battle/fight/team.h"
#include "battle/fight/troop.h"
#include "core/log.h"
#include "ui/armature.h"

namespace tormelix::BATTLE_ENTITY {
namespace {

// This is 100000, while the rows of the field reach about 50000, so entities in bullet time are
// drawn above the others.
constexpr int kBulletTimeLift = 10 * POSITION::Z_ORDER_SCALE_Y;

struct State {
  std::map<ObjectId, EntityRef> battleEntityMap;
};

auto& registry() { return ModuleState<State>().battleEntityMap; }

// Walks the registry itself, not a copy, so `apply` must not create or release entities.
void forEachPausable(std::string_view action, void (clsBase::*apply)()) {
  GPrintf("{} all begin", action);
  for (const auto& [id, entity] : registry()) {
    if (!entity->IsInBulletTime() && !entity->GetDead()) (*entity.*apply)();
  }
  GPrintf("{} all end", action);
}

}  // namespace

void clsBase::Init() {
  clsObject::Init();
  // The hint makes insertion cheap when ids grow; a wrong hint costs time but does not break the
  // order.
  registry().emplace_hint(registry().end(), GetOId(), Ref(this));
}

void clsBase::OnRelease() {
  BUFF::Clear(*this);
  registry().erase(GetOId());
  ReleaseAndReset(smittenArmature_);
  ReleaseAndReset(armature_);
  clsObject::OnRelease();
}

TEAM::clsTeam& clsBase::GetTeam() const { return troop_->GetCurrentTeam(); }

Camp clsBase::GetCamp() const { return troop_->GetCamp(); }

Point3 clsBase::GetFrontLinePosition() const { return GRID::GetFrontLinePosition(GetTeam().GetPlacement()); }

std::optional<double> clsBase::GetAttr(Attribute attribute) const {
  if (attribute == Attribute::Hp) return hp_;
  if (attribute == Attribute::Mp) return mp_;
  return std::nullopt;
}

std::optional<double> clsBase::ReadBuffed(Attribute attribute, std::optional<double> origin) {
  return BUFF::GetBuffedAttr(*this, attribute, origin);
}

bool clsBase::CarriesTag(BuffTag tag) { return BUFF::CheckBuffByTag(*this, tag); }

void clsBase::SetPosition(const Point3& position) {
  // The mark is kept with |=, so a later call with the same position cannot erase an earlier move.
  // The node and the cached box stay as they are until UpdateScreenStatus.
  positionDirty_ |= position != position_;
  position_ = position;
}

void clsBase::SetDirection(const Vector3& direction) {
  directionDirty_ |= direction != direction_;
  direction_ = direction;
}

const Box& clsBase::GetBoundingBox() {
  if (!boundingBox_) boundingBox_ = GenBoundingBox();
  return *boundingBox_;
}

engine::Node* clsBase::GetNode() const { return armature_ ? armature_->GetNode().get() : nullptr; }

void clsBase::UpdateScreenStatus(bool force) {
  // Done before the node is looked up, so that an entity without a picture also gets a fresh box.
  // Its mark stays set, and a node that comes later is placed then.
  if (positionDirty_) boundingBox_.reset();
  engine::Node* node = GetNode();
  if (!node) return;

  // The exchange stands on the left of || so that the mark is cleared even when the update is
  // forced.
  if (std::exchange(positionDirty_, false) || force) {
    const POSITION::ScreenPosition screen = POSITION::GenScreenPosition(position_);
    const int zOrder = screen.zOrder + (inBulletTime_ ? kBulletTimeLift : 0);
    node->SetPosition(screen.point);
    if (zOrder != node->GetZOrder()) node->SetZOrder(zOrder);
    rowScale_ = screen.scale;
  }
  if ((std::exchange(directionDirty_, false) || force) && direction_) {
    // Warriors stay upright: they are only ever mirrored.
    const POSITION::ScreenDirection turn = type_ == TYPE_WARRIOR
                                               ? POSITION::ScreenDirection{direction_->x > 0 ? -1.0 : 1.0}
                                               : POSITION::GenScreenDirection(*direction_);
    if (turn.rotation != node->GetRotation()) node->SetRotation(turn.rotation);
    mirror_ = turn.scaleX;
  }
  // Row and mirroring change separately but share one scale: at y 0, facing the attackers, it is
  // (-0.75, 0.75).
  if (const engine::Vec2 scale{rowScale_ * mirror_, rowScale_}; scale != node->GetScale()) {
    node->SetScale(scale.x, scale.y);
  }
}

void clsBase::RemoveFromStage() {
  if (engine::Node* node = GetNode()) node->RemoveFromParent();
}

// Hands the old armature back without releasing it, so that is up to the caller. The marks make
// the next update place the new node, which knows nothing of the current position.
ArmatureRef clsBase::ExchangeArmature(ArmatureRef armature) {
  std::swap(armature, armature_);
  positionDirty_ = directionDirty_ = true;
  updateShader();
  return armature;
}

void clsBase::SetSmittenArmature(ArmatureRef effect) {
  ReleaseAndReset(smittenArmature_);
  smittenArmature_ = std::move(effect);
}

void clsBase::SetShaderParam(ShaderParam key, double value) {
  if (!shaderParams_) shaderParams_.emplace();
  (*shaderParams_)[static_cast<size_t>(key) - 1] = static_cast<float>(value);
  updateShader();
}

void clsBase::updateShader() {
  if (!armature_ || !shaderParams_) return;
  // A program holds its uniforms, so each combination of them names one of its own.
  std::string key = "shader";
  // Values of 0.5 and 1 at the front give "shader#1$0.5##2$1#"; entities with equal values share a
  // key.
  for (int number = 0; const float value : *shaderParams_) key += fmt::format("#{}${}#", ++number, value);
  const SHADER::Program program = SHADER::GetShaderByType(SHADER::TYPE_WARRIOR, key);
  SHADER::SetUniform(program, "param", *shaderParams_);
  armature_->GetCProto().SetShader(program);
}

void clsBase::Pause() {
  if (armature_) armature_->Pause();
}

void clsBase::Resume() {
  // One that began a new animation during the pause is running already.
  if (armature_ && armature_->GetPauseCount() > 0) armature_->Resume();
}

void PauseAll() { forEachPausable("pause", &clsBase::Pause); }

void ResumeAll() { forEachPausable("resume", &clsBase::Resume); }

void ReleaseAll() {
  // A region that a bullet holds goes with the bullet, which is younger.
  for (const auto& [id, entity] : std::map(registry())) entity->Release();
}

void ReleaseAllOf(const TROOP::clsTroop& attackers, const TROOP::clsTroop& defenders) {
  // Release erases entries from the registry, so the loop runs over a copy, which also keeps the
  // entities alive until it ends.
  for (const auto& [id, entity] : std::map(registry())) {
    const TROOP::clsTroop* troop = entity->FindTroop();
    // Entities without a troop go too; those of any third troop stay.
    if (!troop || troop == &attackers || troop == &defenders) entity->Release();
  }
}

void ReleaseAll(EntityType type) {
  for (const auto& [id, entity] : std::map(registry())) {
    if (entity->GetEntityType() == type) entity->Release();
  }
}

}  // namespace tormelix::BATTLE_ENTITY
