// The bar over a warrior's head, which shows for a moment whenever its hit points change.
#pragma once

#include <vector>

#include "battle/battle_screens.h"
#include "core/timer.h"
#include "ui/proto.h"

namespace tormelix::BATTLE_HP_BAR {

// A bright bar over a dimmed one, divided by marks. The dimmed bar trails behind, and so shows what was just lost.
class clsBarSprite : public PROTO::clsProto {
 public:
  // There is a mark for each whole unit of `grid`, which is the length of the whole strip.
  clsBarSprite(std::string_view image, double grid) : image_(image), grid_(grid) {}

  // Of the dimmed bar, and the marks on it.
  double getPercent() const { return percent_; }
  void setPercent(double percent);
  // The share that the bright bar covers.
  void SetFront(double fraction);

 protected:
  void Init() override;

 private:
  std::string_view image_;
  double grid_;
  double percent_ = 100;
  engine::Node* back_ = nullptr;
  engine::Node* front_ = nullptr;
  std::vector<engine::Node*> marks_;
  size_t shownMarks_ = 0;  // They show from the first: this many of them.
};

// In the colour of the warrior's camp, with marks for its hit points at the start.
class clsHpSprite : public clsBarSprite {
 public:
  explicit clsHpSprite(WARRIOR::clsWarrior& warrior);
};

class clsHpBar : public PROTO::clsProto, public HpBarView {
 public:
  clsHpBar(engine::Node& layer, WARRIOR::clsWarrior& warrior) : layer_(layer), warrior_(warrior) {}

  void Update(double actionTime = kDefaultActionTime) override;
  void UpdateScreenStatus() override;
  void Dispose() override;

  const clsHpSprite& GetHpSprite() const { return *hpSprite_; }

 private:
  void Init() override;
  void OnRelease() override;

  void slideTo(double hp, double maxHp, double seconds);

  engine::Node& layer_;
  WARRIOR::clsWarrior& warrior_;
  std::shared_ptr<clsHpSprite> hpSprite_;
  double offsetX_ = 0;
  double trailingHp_ = 0;  // Where the dimmed bar has got to.
  TIMER::TimerKey slide_;
};

// Hidden, on that layer.
std::shared_ptr<clsHpBar> Create(engine::Node& layer, WARRIOR::clsWarrior& warrior);

}  // namespace tormelix::BATTLE_HP_BAR
