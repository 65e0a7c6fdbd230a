// Stand-ins for the battle, for tests of formulas and of the tables that hold them.
#pragma once

#include <map>
#include <vector>

#include "content/formula/host.h"

namespace tormelix {

// Its buffs, where a test gives it any, double every attribute.
struct FakeUnit : FormulaSubject {
  explicit FakeUnit(std::string name, std::map<Attribute, double> plain = {})
      : name(std::move(name)), plain(std::move(plain)) {}

  // An attribute missing from plain reads as nothing, which a formula sees as nil, so get(B,
  // 'Attack') gives nil for a unit made with no attributes.
  std::optional<double> ReadPlain(Attribute attribute) override {
    return plain.contains(attribute) ? std::optional(plain.at(attribute)) : std::nullopt;
  }
  // The base class answers first and only a value that is there gets doubled; nothing stays
  // nothing. With Attack at 50 and buffed set, get gives 100 while getb still gives 50, and an
  // origin of 1 comes back as 2.
  std::optional<double> ReadBuffed(Attribute attribute, std::optional<double> origin) override {
    const std::optional<double> base = FormulaSubject::ReadBuffed(attribute, origin);
    return base && buffed ? std::optional(*base * 2) : base;
  }
  // Stun is the one tag carried, and only while buffed is set, so a test can see both answers from
  // one unit.
  bool CarriesTag(BuffTag tag) override { return buffed && tag == BuffTag::Stun; }
  std::string DescribeSubject() const override { return name; }

  std::string name;
  std::map<Attribute, double> plain;
  bool buffed = false;
};

// Writes down each call, as its name and arguments with blanks between.
class RecordingHost : public FormulaHost {
 public:
  // Grows in the order of the calls and is not cleared here, so a test that runs several formulas
  // on one host looks at back().
  std::vector<std::string> calls;

  // Not random: 0.5 and above succeed, less fails. note() returns true, so the call is written
  // down first and the rate alone settles the answer.
  bool GetBoolByRate(double rate) override { return note("draw", rate) && rate >= 0.5; }
  bool GetHeroAlive(Unit& unit) override { return note("heroAlive", &unit); }
  bool GetRaceExist(Unit& unit, int race) override { return note("race", &unit, race); }
  bool GetEnemyRaceExist(Unit& unit, int race) override { return note("enemyRace", &unit, race); }

  void PlayArmature(Unit& target, const std::string& name, const std::string& action, EffectPlace place, int loop,
                    bool ownClock) override {
    note("play", &target, name, action, place, loop, ownClock);
  }
  void AttachBuff(Unit& caster, Unit* delegator, Unit& target, int buffId, SharedRecord data) override {
    note("attach", &caster, delegator, &target, buffId, data);
  }
  // The grade becomes an optional double so that it can be shown as a Datum; a grade that was not
  // given is then written as nil.
  void CastSkill(Unit& caster, Unit* delegator, Unit* point, int skillId, std::optional<int> grade,
                 SharedRecord param) override {
    note("cast", &caster, delegator, point, skillId, std::optional<double>(grade), param);
  }
  void Stun(Unit& target, bool on, StunType type) override { note("stun", &target, on, type); }
  void Summon(Unit& caster, Unit& region, int roleId, int level, SummonPosition position) override {
    note("summon", &caster, &region, roleId, level, position);
  }
  void Interrupt(Unit& target) override { note("interrupt", &target); }
  void SetArmatureKey(Unit& target, const std::string& name, bool permanent) override {
    note("look", &target, name, permanent);
  }
  void SetOpacity(Unit& target, int opacity) override { note("opacity", &target, opacity); }
  void SetHue(Unit& target, double hue) override { note("hue", &target, hue); }
  void MultiScale(Unit& target, double factor) override { note("scale", &target, factor); }
  void MultiTimeScale(Unit& target, double factor) override { note("timeScale", &target, factor); }
  void SetVisible(Unit& target, bool visible) override { note("visible", &target, visible); }
  void SetCanTarget(Unit& target, bool canTarget) override { note("canTarget", &target, canTarget); }
  void ShakeScreen(int index) override { note("shake", index); }
  // The vector is written as three numbers before the time, so a part that the formula left out
  // can be seen as 0.
  void MoveBy(Unit& target, PushVector vector, double seconds) override {
    note("push", &target, vector.x, vector.y, vector.z, seconds);
  }
  void MoveTo(Unit& target, Unit& other, double seconds, double share, const std::string& tether) override {
    note("pull", &target, &other, seconds, share, tether);
  }
  void SetDead(Unit& target) override { note("kill", &target); }
  void SetBackground(const std::string& path, CoverPosition position, bool show) override {
    note("cover", path, position, show);
  }

 private:
  // A word of an enum is written bare, by its name, while text that goes through Datum gets
  // quotes: 'fire' against head. The recorded line thus shows whether an argument reached the host
  // as an enum or still as text.
  static std::string show(NamedEnum auto word) { return std::string(NameOf(word)); }
  static std::string show(const Datum& value) { return value.ToString(); }

  // The fold runs from left to right, so the arguments are written in the order given, each after
  // one blank. The result is true every time, which lets the questions above return it directly or
  // join it to a condition with &&.
  bool note(std::string call, const auto&... arguments) {
    ((call += " " + show(arguments)), ...);
    calls.push_back(std::move(call));
    return true;
  }
};

// The message of the error that `action` throws.
std::string ErrorOf(auto action) {
  try {
    action();
  } catch (const std::exception& error) {
    return error.what();
  }
  // Text rather than an exception, so that a test which expects an error fails on the comparison
  // and prints this.
  return "no error";
}

}  // namespace tormelix
