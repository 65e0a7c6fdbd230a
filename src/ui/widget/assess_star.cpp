/*
 * Two plates built from JSON layouts: a row of up to three stars, and a badge with a score. Each
 * constructor only stores its number, and Init shows it after the base class has run its own Init.
 * Later changes go through UpdateStar or ResetScore, which keep the stored number and the display
 * in step.
 */
#include "ui/widget/assess_star.h"

namespace tormelix::ASSESS_STAR {
namespace {

constexpr int kMaxStars = 3;

}  // namespace

clsWidget::clsWidget(int star, engine::Node& parent)
    : clsUIBase({.jsonPath = "publish/ui_paotu_assess_star.json", .parent = &parent}), star_(star) {}

void clsWidget::Init() {
  clsUIBase::Init();
  UpdateStar(star_);
}

void clsWidget::OnRelease() {
  clsUIBase::OnRelease();
  RemoveFromParent();
}

void clsWidget::UpdateStar(int star) {
  star_ = star;
  // With star = 2, star1 and star2 show and star3 hides; zero or less hides all three.
  for (int i = 1; i <= kMaxStars; ++i) SetVisible(fmt::format("bg.star{}", i), i <= star);
}

clsStarScore::clsStarScore(int score, engine::Node& parent)
    : clsUIBase({.jsonPath = "publish/ui_zodiac_map_star.json", .parent = &parent}), score_(score) {}

void clsStarScore::Init() {
  clsUIBase::Init();
  SetLabelText("bg_panel.text_number", "{}", score_);
}

// A map rebuilt in place releases its badges: they leave with it.
void clsStarScore::OnRelease() {
  clsUIBase::OnRelease();
  RemoveFromParent();
}

bool clsStarScore::ResetScore(int score) {
  // An equal score is no raise: with 50 stored, another 50 answers false and leaves the label
  // alone.
  if (score <= score_) return false;
  score_ = score;
  SetLabelText("bg_panel.text_number", "{}", score_);
  return true;
}

void clsStarScore::showStatus(bool done) {
  SetVisible("bg_panel.star_1", done);
  SetVisible("bg_panel.star_2", !done);
  for (const auto path : {"bg_panel.text_ch", "bg_panel.text_number"}) {
    SetColor(path, done ? ScoreColor.done : ScoreColor.toDo);
  }
}

std::shared_ptr<clsWidget> Create(int stars, engine::Node& parent) { return New<clsWidget>(stars, parent); }

std::shared_ptr<clsStarScore> CreateStarScore(int score, engine::Node& parent) {
  return New<clsStarScore>(score, parent);
}

}  // namespace tormelix::ASSESS_STAR
