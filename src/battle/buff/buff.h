// A row of the buff table at work on one entity. While it is enabled a data buff changes how an attribute reads; a
// trigger buff acts at the start of each active phase. Every hit and heal of the battle is a buff.
#pragma once

#include <optional>

#include "battle/buff/buff_bearer.h"
#include "battle/fight/hp_change.h"
#include "content/tables/buff_table.h"
#include "core/object.h"

namespace tormelix::BUFF {

namespace MODE {
using BuffMode::DATA;
using BuffMode::TRIG;
}  // namespace MODE

namespace STATUS {
inline constexpr Attribute REVIVE = Attribute::Revive;
inline constexpr Attribute BEWITCH = Attribute::Bewitch;
inline constexpr Attribute TAUNT = Attribute::Taunt;
inline constexpr Attribute BAN_SKILL = Attribute::BanSkill;
inline constexpr Attribute BAN_ATTACK = Attribute::BanAttack;
inline constexpr Attribute STUN = Attribute::Stun;
}  // namespace STATUS

class clsBuff : public clsObject {
 public:
  clsBuff(const BuffRow& row, Entity& caster, Entity& delegator, Entity& target, SharedRecord skillData);

  int GetTypeId() const { return row_->id; }
  const BuffRow& GetRow() const { return *row_; }
  const std::string& GetKey() const { return row_->key; }
  bool CheckTag(BuffTag tag) const { return row_->CheckTag(tag); }
  bool GetEnabled() const { return enabled_; }
  bool GetPrevented() const { return prevented_; }

  // The attribute of a data buff.
  std::optional<Attribute> GetModifiedAttribute() const {
    return row_->typeRow->Mode == MODE::DATA ? row_->Attribute : std::nullopt;
  }
  double GenBuffedData(std::optional<double> current, std::optional<double> origin) const;

  // Both end the buff and run its OnRelease; only Remove runs its OnRemove and tells the bearer.
  void Remove();
  void Clear();

  // Takes its row from the table again, unless that has lost it.
  void Rebind();

 private:
  void Init() override;
  void OnRelease() override;

  bool takesHold();
  void applyRules();
  void attach();
  void beginActivePhase();
  void beginPause();
  void setEnabled(bool enabled);
  void trigger();
  void changeLiveValue(Attribute attribute);
  void changeMp(double difference);
  void runCallback(const BuffCallback& callback);
  void finish();

  const BuffRow* row_;
  Entity& caster_;
  Entity& target_;
  const EntityRef delegator_;  // It may be a region, which does not last.
  const BuffScope scope_;
  BuffValue typeData_;
  double duration_ = 0;
  double interval_ = 0;
  double count_ = 0;
  ArmatureRef loopArmature_;
  bool enabled_ = false;
  bool prevented_ = false;
  bool ending_ = false;
};

// A buff that does not take hold comes back released; an id without a row only logs a warning, and gives null. The
// delegator is the caster unless one is given.
BuffRef Attach(Entity& caster, Entity* delegator, Entity& target, int buffId, SharedRecord skillData = {});

// Which of an entity's buffs a sweep ends: all, or those that do not outlast a stage.
enum class Sweep { All, Stage };
void Clear(Entity& target, Sweep sweep = Sweep::All);
void Remove(Entity& target, Sweep sweep = Sweep::All);

bool CheckBuffByTag(const Entity& target, BuffTag tag);

// From now on the attached buffs follow a reload of their table.
void Init();

}  // namespace tormelix::BUFF
