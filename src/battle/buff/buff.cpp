/*
 * Runs a buff from its first checks to its end. Init tests whether the buff takes hold, fixes its
 * numbers and attaches it to the target's bearer; timers then alternate active phases and pauses
 * until the count runs out. Remove and Clear both end in `finish`, and `ending_` lets just one of
 * them through. Callbacks may end this buff or others at almost any step, so the order of steps
 * and the copies of buff lists matter.
 */
#include "battle/buff/buff.h"

#include <algorithm>

#include "battle/buff/buffed_attr.h"
#include "battle/buff/damage.h"
#include "battle/buff/effect.h"
#include "battle/buff/verbs.h"
#include "battle/fight/battle.h"
#include "battle/fight/troop.h"
#include "battle/frame_timer.h"
#include "battle/skill/base_skill.h"
#include "battle/warrior/warrior.h"
#include "content/formula/evaluator.h"
#include "core/hook.h"
#include "core/import.h"
#include "core/log.h"
#include "ui/armature.h"

namespace tormelix::BUFF {
namespace {

// The copy is what lets each buff's callbacks attach and end others.
void sweepBuffs(Entity& target, Sweep sweep, void (clsBuff::*end)()) {
  for (const BuffRef& buff : std::vector(target.GetBearer().GetBuffs())) {
    // A callback run earlier in this loop may already have ended a buff in the copy; `ending_`
    // then makes the call do nothing.
    if (sweep == Sweep::All || buff->GetRow().ClearAfterStage) (*buff.*end)();
  }
}

}  // namespace

clsBuff::clsBuff(const BuffRow& row, Entity& caster, Entity& delegator, Entity& target, SharedRecord skillData)
    : row_(&row), caster_(caster), target_(target), delegator_(Ref(&delegator)), scope_{ModuleState<Evaluator>(),
                                                                                        &GetFormulaHost(),
                                                                                        &caster,
                                                                                        &target,
                                                                                        &delegator,
                                                                                        std::move(skillData)} {}

// The numbers are evaluated once, after the buff has taken hold and before `attach`, which starts
// the first phase with them. Later triggers reuse them even if the caster's attributes have
// changed since.
void clsBuff::Init() {
  clsObject::Init();
  if (!takesHold()) return Release();
  if (row_->TypeData) typeData_ = row_->EvaluateTypeData(scope_);
  duration_ = row_->EvaluateDuration(scope_);
  interval_ = row_->EvaluateInterval(scope_);
  count_ = row_->EvaluateCount(scope_);
  attach();
}

void clsBuff::OnRelease() {
  // A buff that did not take hold gets here without ever having been added, and Erase then finds
  // nothing to take out.
  target_.GetBearer().Erase(*this);
  ReleaseAndReset(loopArmature_);
  clsObject::OnRelease();
}

bool clsBuff::takesHold() {
  if (!CheckHit(*row_, caster_, target_) || !GetBoolByRate(row_->EvaluateEnabled(scope_))) return false;
  // The rules come last because they end other buffs: one that misses or fails its odds must leave
  // those alone. `prevented_` thus marks a buff stopped by a rule, not one that missed.
  applyRules();
  return !prevented_;
}

void clsBuff::applyRules() {
  const std::vector<BuffRef>& present = target_.GetBearer().GetBuffs();
  // The masks only show whether any rule could apply, which spares the table lookups in the common
  // case; 0b0110 against 0b0100 meets, against 0b1001 it does not.
  const auto meets = [&](const BuffRef& other) { return (row_->incomeRules & other->row_->originRules) != 0; };
  if (std::ranges::none_of(present, meets)) return;

  // Ending a buff takes it out of the bearer's list, so the loop walks a copy and skips those that
  // an earlier callback has released.
  for (const BuffRef& existing : std::vector(present)) {
    if (existing->IsReleased()) continue;
    const std::optional<RuleAction> action = GImport<BuffTable>().FindAction(*row_, *existing->row_);
    // The loop goes on after a Prevent, so a buff that is itself refused can still end others.
    if (action == RuleAction::Prevent) prevented_ = true;
    if (action == RuleAction::Remove) existing->Remove();
    if (action == RuleAction::Clear) existing->Clear();
  }
}

void clsBuff::attach() {
  // The buff is listed and enabled before OnAttach runs, so the callback already finds it at work.
  target_.GetBearer().Add(Ref(this));
  setEnabled(true);
  runCallback(row_->OnAttach);
  target_.OnBuffAttached(*this);
  // The callbacks above may have killed the target or ended this buff. Stopping here keeps an
  // ended buff from starting its loop effect or a timer.
  if (target_.GetDead()) Remove();
  if (ending_) return;

  if (const std::optional<PlacedEffect>& effect = row_->LoopArmature) {
    loopArmature_ = PlayArmature(target_, effect->name, ARMATURE::ANIMATION_MAP::BUFF, effect->place, kLoopForever,
                                 EffectClock::Own);
  }
  beginActivePhase();
}

// With a count of 3, a duration of 2 and an interval of 1, it triggers at 0, 3 and 6 and is
// removed at 8, with no pause after the last phase. A count of zero removes the buff without a
// trigger.
void clsBuff::beginActivePhase() {
  if (count_ <= 0) return Remove();
  setEnabled(true);
  --count_;
  // The timer is set before the trigger, which may end this buff; set afterwards, it would go to a
  // buff already released.
  CallAfter(this, duration_, TIMER::BUFF_TAG, [this] { beginPause(); });
  trigger();
}

void clsBuff::beginPause() {
  if (count_ <= 0) return Remove();
  setEnabled(false);
  CallAfter(this, interval_, TIMER::BUFF_TAG, [this] { beginActivePhase(); });
}

void clsBuff::setEnabled(bool enabled) {
  enabled_ = enabled;
  // The cached value was worked out with the buff in its former state, so it is dropped and the
  // next read works it out anew.
  if (row_->Attribute) target_.GetBearer().SetCached(*row_->Attribute, std::nullopt);
}

double clsBuff::GenBuffedData(std::optional<double> current, std::optional<double> origin) const {
  return row_->typeRow->Modify(scope_.evaluator, typeData_, current, origin);
}

void clsBuff::trigger() {
  // A data buff changes nothing here, since it acts when its attribute is read, but its OnTrigger
  // still runs.
  if (row_->typeRow->Mode == MODE::TRIG) {
    if (row_->Attribute) changeLiveValue(*row_->Attribute);
    if (row_->PlaySmitten && CheckTag(BuffTag::Harm)) target_.DoSmitten();
  }
  runCallback(row_->OnTrigger);
}

// Hit points and energy are the only live values that an entity keeps.
void clsBuff::changeLiveValue(Attribute attribute) {
  // The row's type gives the new value, and only the change is passed on: hit points going from
  // 200 to 150 make -50.
  const auto differenceFrom = [&](double current) { return GenBuffedData(current, std::nullopt) - current; };
  if (attribute == Attribute::Hp) {
    DealDamage(DamageTrans(differenceFrom(target_.GetHp()), caster_, target_, typeData_), *row_, caster_, target_);
  } else if (attribute == Attribute::Mp) {
    changeMp(differenceFrom(target_.GetMp()));
  }
}

void clsBuff::changeMp(double difference) {
  target_.AddMp(difference);
  target_.OnMpChanged(difference);
  // A warrior passes its gains on by itself, but not its losses.
  if (difference >= 0) return;
  const WARRIOR::clsWarrior* warrior = target_.AsWarrior();
  if (SKILL::clsBaseSkill* manual = warrior ? warrior->GetManualSkill() : nullptr) manual->AddMp(difference);
  for (const SkillRef& skill : target_.GetTroop().GetSkillByType(SKILL::TYPE_MANUAL)) skill->AddMp(difference);
}

void clsBuff::runCallback(const BuffCallback& callback) {
  // When the battle itself goes, there is nothing left for a verb to act on.
  if (callback && BATTLE::GetCurrent()) scope_.Run(callback);
}

// A callback may kill the bearer, whose death then sweeps this very buff: `ending_` makes it end only once.
void clsBuff::Remove() {
  if (std::exchange(ending_, true) || IsReleased()) return;
  // Disabled first, so that OnRemove reads the attribute without this buff, although the bearer
  // lists it until `finish` releases it.
  setEnabled(false);
  runCallback(row_->OnRemove);
  target_.OnBuffRemoved(*this);
  finish();
}

void clsBuff::Clear() {
  if (!std::exchange(ending_, true) && !IsReleased()) finish();
}

void clsBuff::finish() {
  // The callback runs before Release, while the bearer still lists the buff.
  runCallback(row_->OnRelease);
  Release();
}

// Only what is read from the row changes: the duration, interval, count and type data stay as Init
// evaluated them. The new row may have another key order or attribute, so the bearer sorts and
// counts again.
void clsBuff::Rebind() {
  if (const BuffRow* row = GImport<BuffTable>().Find(row_->id)) row_ = row;
  target_.GetBearer().Reorder();
}

void Init() {
  HOOK::AddHook(HOOK::HookType::ModuleUpdated, "BuffAutocodeUpdated", [](std::string_view path) {
    if (path != BuffTable::kPath) return;
    for (const auto& object : GetAllObject()) {
      if (auto* buff = dynamic_cast<clsBuff*>(object.get())) buff->Rebind();
    }
  });
}

BuffRef Attach(Entity& caster, Entity* delegator, Entity& target, int buffId, SharedRecord skillData) {
  const BuffRow* row = GImport<BuffTable>().Find(buffId);
  if (!row) {
    GPWarnf("buff {} has no row", buffId);
    return nullptr;
  }
  return New<clsBuff>(*row, caster, delegator ? *delegator : caster, target, std::move(skillData));
}

void Clear(Entity& target, Sweep sweep) { sweepBuffs(target, sweep, &clsBuff::Clear); }

void Remove(Entity& target, Sweep sweep) { sweepBuffs(target, sweep, &clsBuff::Remove); }

bool CheckBuffByTag(const Entity& target, BuffTag tag) {
  // Buffs in their pause count too, as `enabled_` is not asked.
  return std::ranges::any_of(target.GetBearer().GetBuffs(), [&](const BuffRef& buff) { return buff->CheckTag(tag); });
}

}  // namespace tormelix::BUFF
