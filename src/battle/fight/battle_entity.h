// Whatever is on the battlefield: warriors, bullets, regions and the invisible casters of a troop's skills. Skills and
// buffs work on any of them through the hooks here, which only a warrior answers.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "battle/buff/buff_bearer.h"
#include "battle/coordinate/grid.h"
#include "battle/coordinate/position.h"
#include "battle/fight/hp_change.h"
#include "content/char_kind.h"
#include "content/formula/host.h"
#include "core/object.h"

namespace tormelix::BATTLE_ENTITY {

enum class EntityType { TYPE_BASE, TYPE_BULLET, TYPE_CASTER, TYPE_WARRIOR, TYPE_REGION };
using EntityType::TYPE_BASE;
using EntityType::TYPE_BULLET;
using EntityType::TYPE_CASTER;
using EntityType::TYPE_REGION;
using EntityType::TYPE_WARRIOR;

// In the order of the shader's "param".
enum class ShaderParam { SHADER_TYPE_GRAY = 1, SHADER_TYPE_HSV, SHADER_TYPE_ICE, SHADER_TYPE_MIRROR };
using ShaderParam::SHADER_TYPE_GRAY;
using ShaderParam::SHADER_TYPE_HSV;
using ShaderParam::SHADER_TYPE_ICE;
using ShaderParam::SHADER_TYPE_MIRROR;

class clsBase : public clsObject, public FormulaSubject {
 public:
  explicit clsBase(EntityType type = TYPE_BASE) : type_(type) {}

  EntityType GetEntityType() const { return type_; }
  // Null for the other kinds.
  virtual WARRIOR::clsWarrior* AsWarrior() { return nullptr; }

  // Its side.
  TROOP::clsTroop& GetTroop() const { return *troop_; }
  // Null until it joins a troop.
  const TROOP::clsTroop* FindTroop() const { return troop_; }
  void SetTroop(TROOP::clsTroop& troop) { troop_ = &troop; }
  TEAM::clsTeam& GetTeam() const;
  Camp GetCamp() const;
  Point3 GetFrontLinePosition() const;

  // Its own value, without buffs.
  virtual std::optional<double> GetAttr(Attribute attribute) const;
  Race GetRace() const { return static_cast<Race>(GetAttr(Attribute::CharRace).value_or(0)); }
  BUFF::Bearer& GetBearer() { return bearer_; }
  const BUFF::Bearer& GetBearer() const { return bearer_; }

  double GetHp() const { return hp_; }
  void SetHp(double hp) { hp_ = hp; }
  double GetMp() const { return mp_; }
  virtual void SetMp(double mp) { mp_ = mp; }
  void AddMp(double change) { SetMp(mp_ + change); }
  bool GetDead() const { return dead_; }
  void SetDead(bool dead) { dead_ = dead; }
  bool GetIsTarget() const { return isTarget_; }
  void SetIsTarget(bool isTarget) { isTarget_ = isTarget; }
  bool CanBeTargeted() const { return isTarget_ && !dead_; }
  // How many it has hit on its way, as a bullet or a dashing caster.
  int GetHitCount() const { return hitCount_; }
  void SetHitCount(int count) { hitCount_ = count; }

  // Its place. The screen follows at the next UpdateScreenStatus.
  virtual Point3 GetPosition() { return position_; }
  void SetPosition(const Point3& position);
  void AddPosition(const Vector3& offset) { SetPosition(position_ + offset); }
  const std::optional<Vector3>& GetDirection() const { return direction_; }
  void SetDirection(const Vector3& direction);
  // Where its shots start, and where shots at it aim.
  virtual Point3 GetAttackPosition() { return GetPosition(); }
  virtual Point3 GetSmittenPosition() { return GetPosition(); }
  // The box of where it was at its last UpdateScreenStatus, or when first asked since.
  const Box& GetBoundingBox();
  // How much of a way to its centre, of these extents and this length, lies inside its footprint.
  virtual double GetContainLength(double /*diffX*/, double /*diffY*/, double /*distance*/) const { return 0; }

  // Its picture; both are null when it has none.
  ARMATURE::clsArmature* GetArmature() const { return armature_.get(); }
  engine::Node* GetNode() const;
  virtual void UpdateScreenStatus(bool force = false);
  void RemoveFromStage();
  void SetShaderParam(ShaderParam key, double value);
  // Replaces the hit effect that is playing on it.
  void SetSmittenArmature(ArmatureRef effect);

  // A pause of the battle spares an entity in bullet time, which is drawn above the pause's mask.
  bool IsInBulletTime() const { return inBulletTime_; }
  void Pause();
  void Resume();

  virtual void OnBulletTimeStart() {}
  virtual void OnBulletTimeEnd() {}
  virtual void OnMpChanged(double /*change*/) {}
  virtual void OnUnhit() {}
  virtual void OnMiss() {}
  virtual void OnResist() {}
  virtual void OnInterrupt() {}
  virtual void OnBuffAttached(const BUFF::clsBuff&) {}
  virtual void OnBuffRemoved(const BUFF::clsBuff&) {}
  virtual void DoSmitten() {}
  virtual void DoHelp(const HpChange&) {}
  virtual void DoHarm(const HpChange&, Entity& /*source*/) {}
  // Casts a manual skill of its own that has filled while its troop fights automatically.
  virtual void DoAutoCast(SKILL::clsBaseSkill&) {}

  std::optional<double> ReadPlain(Attribute attribute) override { return GetAttr(attribute); }
  std::optional<double> ReadBuffed(Attribute attribute, std::optional<double> origin) override;
  bool CarriesTag(BuffTag tag) override;
  std::string DescribeSubject() const override { return ToString(); }

 protected:
  void Init() override;
  void OnRelease() override;

  // The entity releases it; the one that it replaces comes back.
  ArmatureRef ExchangeArmature(ArmatureRef armature);
  void SetInBulletTime(bool inBulletTime) { inBulletTime_ = inBulletTime; }
  virtual Box GenBoundingBox() { return Box::Standing(GetPosition(), {}); }

 private:
  void updateShader();

  // What picking targets reads comes first, to share a cache line.
  TROOP::clsTroop* troop_ = nullptr;
  Point3 position_;
  const EntityType type_;
  bool dead_ = false;
  bool isTarget_ = false;
  bool inBulletTime_ = false;
  bool positionDirty_ = true;
  bool directionDirty_ = true;

  int hitCount_ = 0;
  double hp_ = 0;
  double mp_ = 0;
  std::optional<Vector3> direction_;
  std::optional<Box> boundingBox_;
  double rowScale_ = 1;
  double mirror_ = 1;
  ArmatureRef armature_;
  ArmatureRef smittenArmature_;
  std::optional<std::array<float, 4>> shaderParams_;
  BUFF::Bearer bearer_;
};

// Every entity is registered, and so kept, from its making to its release. These visit them in the order of their ids.
// A pause leaves out the dead and those in bullet time.
void PauseAll();
void ResumeAll();
void ReleaseAll();
// Those of the troops, and those of none; the entities of another troop, such as the next battle's, stay.
void ReleaseAllOf(const TROOP::clsTroop& attackers, const TROOP::clsTroop& defenders);
void ReleaseAll(EntityType type);

}  // namespace tormelix::BATTLE_ENTITY
