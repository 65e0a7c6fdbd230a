// The plates that show how well a level went: up to three stars, or the zodiac's score.
#pragma once

#include "ui/ui_base.h"

namespace tormelix::ASSESS_STAR {

// 108 by 36. Releasing it takes it off the screen.
class clsWidget : public UI_BASE::clsUIBase {
 public:
  clsWidget(int star, engine::Node& parent);

  int GetStar() const { return star_; }
  void UpdateStar(int star);

 private:
  void Init() override;
  void OnRelease() override;

  int star_;
};

// The colours of the zodiac's scores.
inline constexpr struct {
  engine::Color toDo{111, 111, 111};
  engine::Color done{0, 251, 255};
} ScoreColor;

// 132 by 40. Releasing it takes it off the screen.
class clsStarScore : public UI_BASE::clsUIBase {
 public:
  clsStarScore(int score, engine::Node& parent);

  int GetScore() const { return score_; }
  // Only ever raises the score, and answers whether it did.
  bool ResetScore(int score);
  void SetStatusToDo() { showStatus(false); }
  void SetStatusDone() { showStatus(true); }

 private:
  void Init() override;
  void OnRelease() override;

  void showStatus(bool done);

  int score_;
};

std::shared_ptr<clsWidget> Create(int stars, engine::Node& parent);
std::shared_ptr<clsStarScore> CreateStarScore(int score, engine::Node& parent);

}  // namespace tormelix::ASSESS_STAR
