// autocode/skill.json: every skill of the game, and what star skills and bullets need beside their rows.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "content/char_kind.h"
#include "content/formula/datum.h"
#include "content/formula/formula.h"
#include "content/requirement.h"
#include "content/tables/skill_motion.h"
#include "content/tables/skill_targeting.h"
#include "content/tables/tables.h"
#include "content/verb_words.h"

namespace tormelix {

class Evaluator;
class FormulaHost;

// Who casts a skill, and when.
enum class SkillKind {
  Sub = 0,  // Only a buff casts it.
  TYPE_MANUAL = 100,
  TYPE_NORMAL = 201,
  TYPE_AUTO = 202,
  TYPE_ENTER = 301,
  TYPE_STAND = 302,
  TYPE_DEATH = 303,
  TYPE_DAMAGE = 304,
  TYPE_HELP = 305,
  TYPE_ENEMY_AMOUNT = 306,
  TYPE_SELF_AMOUNT = 307,
  TYPE_ATTACK_PRE = 401,
  TYPE_ATTACK_POST = 402,
  TYPE_ATTACK_DAMAGE = 403,
};

inline constexpr std::string_view kSkillLocals[] = {"grade", "A", "C"};
inline constexpr std::string_view kTriggerLocals[] = {"grade", "A", "C", "B", "param"};
inline constexpr FormulaSignature kSkillSignature{kSkillLocals};
inline constexpr FormulaSignature kTriggerSignature{kTriggerLocals};
using SkillFormula = FormulaColumn<kSkillSignature>;

// What a skill's formulas see. A screen leaves out the host, and gives the hero, if it has one, as the caster.
struct SkillScope {
  Evaluator& evaluator;
  FormulaHost* host = nullptr;
  int grade = 1;
  FormulaSubject* caster = nullptr;
  FormulaSubject* delegator = nullptr;
};

// A text that the row leaves out is empty.
struct SkillRow {
  int id = 0;
  std::string Name;
  std::string Desc;
  std::string IconPath;

  SkillKind SkillType = SkillKind::Sub;
  SkillFormula CooldownTime;
  SkillFormula CostMp;
  FormulaColumn<kTriggerSignature> TriggerType;
  int Count = 1;                // Firings a cast.
  double Duration = 0;          // Seconds after each firing of a cast without animation.
  double PreSkillTime = 0;      // Seconds before the first of them.
  bool RedoAfterStage = false;  // An enter or stand skill is cast at every stage, not only the first.
  bool Repeatable = false;
  bool SmittenPreReset = true;  // A hit interrupts its wind-up.
  bool SmittenPostReset = false;

  TargetCamp Camp = TargetCamp::CAMP_OPPO;
  TargetFloor LandAir = TargetFloor::Both;
  RaceSet RaceTarget;
  HeroFilter IncludeHero = HeroFilter::Any;
  bool IncludeMe = false;
  bool IncludeDelegator = false;
  RegionSpec Region;
  std::optional<PointSpec> Point;  // Without it: the unit that the skill is pointed at, else the delegator.
  TargetSpec Target;

  std::vector<int> BuffTypeList;
  SkillFormula BuffParam;

  std::optional<BulletAim> BulletTarget;  // Without it the buffs attach at once.
  std::string BulletArmature;
  std::optional<CurveType> BulletCurveType;  // Always there with `BulletTarget`.
  CurveParams BulletCurveParams;
  std::optional<BulletScaleSpec> BulletScale;
  std::string BulletLineArmature;
  std::optional<HitParams> BulletHitParams;

  std::optional<CurveType> ForwardCurve;
  CurveParams ForCurveParams;
  std::optional<CurveType> CastCurve;
  CurveParams CastCurveParams;
  std::optional<HitParams> CastHitParams;
  std::optional<CurveType> BackwardCurve;
  CurveParams BackCurveParams;

  std::optional<PlacedEffect> SmittenArmature;
  std::string RegionArmature;
  std::string SpecialArmature;
  double SpecialArmatureLevel = 0;  // Negative draws it behind the battle.

  TORMELIX_FIELDS(Name, Desc, IconPath, SkillType, CooldownTime, CostMp, TriggerType, Count, Duration, PreSkillTime,
                  RedoAfterStage, Repeatable, SmittenPreReset, SmittenPostReset, Camp, LandAir, RaceTarget, IncludeHero,
                  IncludeMe, IncludeDelegator, Region, Point, Target, BuffTypeList, BuffParam, BulletTarget,
                  BulletArmature, BulletCurveType, BulletCurveParams, BulletScale, BulletLineArmature, BulletHitParams,
                  ForwardCurve, ForCurveParams, CastCurve, CastCurveParams, CastHitParams, BackwardCurve,
                  BackCurveParams, SmittenArmature, RegionArmature, SpecialArmature, SpecialArmatureLevel)
  bool DecodeFrom(const Value& value, Decoder& decoder);
  void Validate() const;

  bool Reaches(Race race) const { return RaceTarget.Contains(race); }

  double EvaluateCooldownTime(const SkillScope& scope) const;
  // 0 for a skill without a cost.
  double EvaluateCostMp(const SkillScope& scope) const;
  // The result of `BuffParam`, with `grade` added.
  FormulaRecord EvaluateBuffParam(const SkillScope& scope) const;
  // Whether the skill may be cast at that picked target; true without a `TriggerType`.
  bool EvaluateTriggerType(const SkillScope& scope, FormulaSubject* target, SharedRecord param) const;
  // `Desc` with its placeholders filled. Those without a value stay, as do those that need a hero when there is none.
  std::string Describe(const SkillScope& scope) const;
};

struct BulletRow {
  std::array<double, 3> Capacity{};  // The hit box along x, y and z, in grid cells.

  TORMELIX_FIELDS(Capacity)
};

struct StarSkillRow {
  Requirement SummonRequirement;
  std::vector<Requirement> StarupRequirement;

  TORMELIX_FIELDS(SummonRequirement, StarupRequirement)
};

// The invisible caster of a troop's skill.
struct VirtualSkillRow {
  double Attack = 0;
  double BlackTime = 0;  // Seconds for which a manual cast holds the battle.
  Race CharRace = Race::CHAR_RACE_NIL;
  double CriticalRate = 0;
  double CriticalCoef = 0;
  double RaceAttAddRoraved = 0;
  double RaceAttAddRuradu = 0;
  double RaceAttAddVira = 0;
  std::string effectArmature;

  // Nothing for an attribute that is no column of this sheet.
  std::optional<double> GetAttr(Attribute attribute) const;

  TORMELIX_FIELDS(Attack, BlackTime, CharRace, CriticalRate, CriticalCoef, RaceAttAddRoraved, RaceAttAddRuradu,
                  RaceAttAddVira, effectArmature)
  void Validate() const;
};

struct SkillTable {
  static constexpr std::string_view kPath = "autocode/skill";
  static SkillTable Load(const TableFile& file);

  // A sheet that the file carries, and that has no columns.
  struct EmptyRow {
    TORMELIX_FIELDS()
  };

  Sheet<std::string, BulletRow> Bullet;
  Sheet<int, SkillRow> Skill;
  Sheet<int, StarSkillRow> StarSkill;
  Sheet<int, VirtualSkillRow> VirtualSkill;
  Sheet<int, EmptyRow> SPSet, SkillParticle, ZhenlieSkill;
  TORMELIX_FIELDS(Bullet, SPSet, Skill, SkillParticle, StarSkill, VirtualSkill, ZhenlieSkill)
  void Validate() const;

  // These two give null for a key without a row.
  const SkillRow* GetInfoByType(int skillId) const { return Skill.Find(skillId); }
  const BulletRow* GetBulletInfo(std::string_view armatureName) const { return Bullet.Find(armatureName); }
  // Row 0 serves every skill without a row of its own.
  const VirtualSkillRow& GetVirtualSkillInfoByType(int skillId) const;
  const Sheet<int, StarSkillRow>& GetStarSkillInfo() const { return StarSkill; }
};

}  // namespace tormelix
