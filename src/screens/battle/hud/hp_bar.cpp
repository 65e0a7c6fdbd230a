#include "screens/battle/hud/hp_bar.h"

#include <algorithm>
#include <cmath>

#include "battle/buff/buffed_attr.h"
#include "battle/frame_timer.h"
#include "battle/warrior/warrior.h"
#include "core/const.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "player/role.h"

namespace tormelix::BATTLE_HP_BAR {
namespace {

constexpr std::string_view kSheet = "publish/share/battle_hp.plist";

constexpr double kHpPerMark = 2000;
constexpr double kMostMarks = 20;
constexpr double kStripLength = 69;
constexpr engine::Vec2 kStripPosition{11, 6};
constexpr engine::Vec2 kStripSkew{-45, 0};
constexpr engine::Color kBackTint{120, 120, 120};
// How long a bar stays after its slide.
constexpr double kLingerSeconds = 0.5;
// Bars are drawn smaller than their pictures, and as far away as their warriors, so that those of a crowd keep clear
// of each other's bodies.
constexpr double kBarScale = 0.75;

double maxHpOf(WARRIOR::clsWarrior& warrior) { return BUFF::GetBuffedNumber(warrior, Attribute::MaxHp); }

bool isOwn(const WARRIOR::clsWarrior& warrior) { return warrior.GetCamp() == CONST::CAMP_ATTACK; }

engine::Node& addPicture(engine::Node& parent, std::string_view image) {
  const auto sprite = GetDirector().Make<engine::Sprite>(image);
  sprite->SetAnchor({0, 0});
  parent.AddChild(sprite);
  return *sprite;
}

}  // namespace

void clsBarSprite::Init() {
  clsProto::Init();
  SetCProto(GetDirector().Make());
  engine::Node& strip = GetCProto();
  strip.SetSkew(kStripSkew);
  back_ = &addPicture(strip, image_);
  back_->SetColor(kBackTint);
  front_ = &addPicture(strip, image_);
  for (int i = 1; i <= grid_; ++i) {
    marks_.push_back(&addPicture(strip, "hp_mask.png"));
    marks_.back()->SetPosition(i * kStripLength / grid_, 0);
  }
  shownMarks_ = marks_.size();
}

// A sliding bar is set each frame, and a crowd of them at once: only the marks that cross the edge change.
void clsBarSprite::setPercent(double percent) {
  if (const double clamped = std::clamp(percent, 0.0, 100.0); clamped != percent_) {
    percent_ = clamped;
    back_->SetScale(percent_ / 100, 1);
  }
  const double edge = grid_ * percent_ / 100;
  size_t shown = 0;
  while (shown < marks_.size() && static_cast<double>(shown + 1) < edge) ++shown;
  for (size_t i = std::min(shown, shownMarks_); i < std::max(shown, shownMarks_); ++i) {
    marks_[i]->SetVisible(i < shown);
  }
  shownMarks_ = shown;
}

void clsBarSprite::SetFront(double fraction) { front_->SetScale(std::clamp(fraction, 0.0, 1.0), 1); }

clsHpSprite::clsHpSprite(WARRIOR::clsWarrior& warrior)
    : clsBarSprite(isOwn(warrior) ? "hp_own.png" : "hp_foe.png", std::min(maxHpOf(warrior) / kHpPerMark, kMostMarks)) {}

void clsHpBar::Init() {
  clsProto::Init();
  const auto sheet = GetDirector().GetResources().LoadSheet(kSheet);
  SetCProto(GetDirector().Make());
  SetVisible(false);
  AddTo(layer_);

  // A foe's bar is mirrored, and so drains toward its own side.
  const double mirror = isOwn(warrior_) ? 1 : -1;
  GetCProto().SetScale(mirror, 1);
  const QualityViewRow* view = ROLE::GetQualityViewData(warrior_.GetRole().rank.quality);
  engine::Node& background = addPicture(GetCProto(), fmt::format("hp_bg_{}.png", view ? view->ColorIndex : 1));
  offsetX_ = mirror * background.GetSize().width / 2;

  hpSprite_ = New<clsHpSprite>(warrior_);
  hpSprite_->SetPosition(kStripPosition);
  hpSprite_->AddTo(background);
  trailingHp_ = warrior_.GetHp();
}

void clsHpBar::OnRelease() {
  clsProto::OnRelease();
  ReleaseAndReset(hpSprite_);
}

void clsHpBar::Dispose() {
  Release();
  RemoveFromParent();
}

void clsHpBar::Update(double actionTime) {
  TIMER::ObjRemoveAllTimers(this);
  SetVisible(true);
  UpdateScreenStatus();

  const double maxHp = std::max(maxHpOf(warrior_), 1.0);
  hpSprite_->SetFront(warrior_.GetHp() / maxHp);
  slideTo(warrior_.GetHp(), maxHp, actionTime);
  CallAfter(this, actionTime + kLingerSeconds, TIMER::WARRIOR_TAG, [this] { SetVisible(false); });
}

// On the default tag, so that it finishes while the battle is paused.
void clsHpBar::slideTo(double hp, double maxHp, double seconds) {
  const double frames = std::max(seconds * CONST::FRAME_RATE, 1.0);
  slide_ = CallEachFrame(this, TIMER::DEFAULT_TAG, [=, this, from = trailingHp_, start = TIMER::GetMainFrameIndex()] {
    const double share = std::min(static_cast<double>(TIMER::GetMainFrameIndex() - start) / frames, 1.0);
    trailingHp_ = std::lerp(from, hp, share);
    hpSprite_->setPercent(trailingHp_ * 100 / maxHp);
    if (share == 1) TIMER::ObjRemoveTimer(this, slide_);
  });
}

void clsHpBar::UpdateScreenStatus() {
  if (!IsVisible()) return;
  const double size = kBarScale * std::abs(warrior_.GetNode()->GetScale().y);
  const double mirror = isOwn(warrior_) ? 1 : -1;
  if (const engine::Vec2 scale{mirror * size, size}; scale != GetCProto().GetScale()) {
    GetCProto().SetScale(scale.x, scale.y);
  }
  // Bars stand in the order of their warriors, so where two meet, that of the nearer one is whole.
  GetCProto().SetZOrder(warrior_.GetNode()->GetZOrder());
  SetPosition(layer_.ToLocal(warrior_.GetNode()->ToWorld(warrior_.GetHeadPoint())) - engine::Vec2{offsetX_ * size, 0});
}

std::shared_ptr<clsHpBar> Create(engine::Node& layer, WARRIOR::clsWarrior& warrior) {
  return New<clsHpBar>(layer, warrior);
}

}  // namespace tormelix::BATTLE_HP_BAR
