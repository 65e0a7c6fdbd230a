// All that a formula can reach outside itself. Heroes and the battle implement these.
#pragma once

#include <optional>
#include <string>

#include "content/attribute.h"
#include "content/buff_tag.h"
#include "content/formula/datum.h"
#include "content/verb_words.h"

namespace tormelix {

// Whatever a formula knows as a unit: a warrior, a region, the invisible caster of a star skill, a hero on a screen.
// A status reads as 1 when it is set.
class FormulaSubject {
 public:
  virtual ~FormulaSubject() = default;

  // `getb`: the attribute without buffs.
  virtual std::optional<double> ReadPlain(Attribute attribute) = 0;
  // `get`: the attribute with buffs, applied to `origin` when there is one. Outside a battle there are no buffs.
  virtual std::optional<double> ReadBuffed(Attribute attribute, std::optional<double> origin) {
    return origin ? origin : ReadPlain(attribute);
  }
  // `checkTag`.
  virtual bool CarriesTag(BuffTag) { return false; }
  // How a backtrace shows it.
  virtual std::string DescribeSubject() const { return "unit"; }
};

struct PushVector {
  double x = 0;
  double y = 0;
  double z = 0;
};

// The battle, as formulas see it. Every unit handed to it is one that it put into the formula's scope itself.
class FormulaHost {
 public:
  using Unit = FormulaSubject;

  virtual ~FormulaHost() = default;

  // The functions of `functionList` that ask about the battle.
  virtual bool GetBoolByRate(double rate) = 0;
  virtual bool GetHeroAlive(Unit& unit) = 0;
  virtual bool GetRaceExist(Unit& unit, int race) = 0;
  virtual bool GetEnemyRaceExist(Unit& unit, int race) = 0;

  // The verbs of `callbackList`. Pointers and shared records may be null; a text left out is empty.
  virtual void PlayArmature(Unit& target, const std::string& name, const std::string& action, EffectPlace place,
                            int loop, bool ownClock) = 0;
  virtual void AttachBuff(Unit& caster, Unit* delegator, Unit& target, int buffId, SharedRecord data) = 0;
  virtual void CastSkill(Unit& caster, Unit* delegator, Unit* point, int skillId, std::optional<int> grade,
                         SharedRecord param) = 0;
  virtual void Stun(Unit& target, bool on, StunType type) = 0;
  virtual void Summon(Unit& caster, Unit& region, int roleId, int level, SummonPosition position) = 0;
  virtual void Interrupt(Unit& target) = 0;
  virtual void SetArmatureKey(Unit& target, const std::string& name, bool permanent) = 0;
  virtual void SetOpacity(Unit& target, int opacity) = 0;
  virtual void SetHue(Unit& target, double hue) = 0;
  virtual void MultiScale(Unit& target, double factor) = 0;
  virtual void MultiTimeScale(Unit& target, double factor) = 0;
  virtual void SetVisible(Unit& target, bool visible) = 0;
  virtual void SetCanTarget(Unit& target, bool canTarget) = 0;
  virtual void ShakeScreen(int index) = 0;
  virtual void MoveBy(Unit& target, PushVector vector, double seconds) = 0;
  virtual void MoveTo(Unit& target, Unit& other, double seconds, double share, const std::string& tether) = 0;
  virtual void SetDead(Unit& target) = 0;
  virtual void SetBackground(const std::string& path, CoverPosition position, bool show) = 0;
};

}  // namespace tormelix
