/*
 * Builds and pushes the scene of a battle: a background canvas for the picture and its covers, and
 * a fight canvas with layers for fighters, bars and floating numbers. Covers are counted by path,
 * the dark mask is made at first use, and a shake moves both canvases alike. Effects stay listed
 * until Adopt sweeps the finished ones or Close releases the rest.
 */
#include "battle/fight/battle_scene.h"

#include "battle/coordinate/position.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/shapes.h"
#include "engine/sprite.h"

namespace tormelix::BATTLE {
namespace {

constexpr engine::Color kMaskColor{0, 0, 0, 150};
// The mask shakes with the fight, and must still cover the edges of the screen.
constexpr double kMaskScale = 1.1;
constexpr int kMaskZOrder = 6 * POSITION::Z_ORDER_SCALE_Y;

}  // namespace

// addFightLayer needs scene_, so scene_ has to stay declared before the layers; the order of the
// layers' declarations is also their order from back to front.
BattleScene::BattleScene()
    : scene_(New<SCENE::clsScene>()),
      fightLayer_(addFightLayer()),
      hpBarLayer_(addFightLayer()),
      floatLayer_(addFightLayer()) {
  Pin(GetDirector().GetResources().LoadSheet("publish/share/battle_float.plist"));
  // A shake zooms the two canvases about the middle of the screen, so their corners must not lie at the origin.
  for (const std::string_view name : {SCENE::CANVAS_BG, SCENE::CANVAS_FIGHT}) {
    engine::Node& canvas = scene_->Canvas(name);
    canvas.SetAnchor({0.5, 0.5});
    canvas.SetPosition(canvas.GetSize().Center());
  }
  SCENE::PushScene(*scene_);
}

engine::NodePtr BattleScene::addFightLayer() {
  const engine::NodePtr layer = GetDirector().Make();
  scene_->Canvas(SCENE::CANVAS_FIGHT).AddChild(layer);
  return layer;
}

void BattleScene::SetBackground(const std::string& path) {
  // The covers are children of the same layer and go with it, so their counts must go too;
  // otherwise the next ShowCover of a path would only count up and show nothing.
  covers_.clear();
  GetBGLayer().RemoveAllChildren();
  const auto picture = GetDirector().Make<engine::Sprite>(path);
  picture->SetPosition(GetDirector().GetVisibleSize().Center());
  picture->SetBlend(engine::Blend::Opaque);
  GetBGLayer().AddChild(picture);
}

void BattleScene::ShowCover(const std::string& path, CoverPosition position) {
  // A path shown twice needs two hides. The second show only raises the count from 1 to 2, so the
  // first caller's position stands.
  Cover& cover = covers_[path];
  if (cover.count++ > 0) return;

  cover.sprite = GetDirector().Make<engine::Sprite>(path);
  const engine::Size screen = GetDirector().GetVisibleSize();
  const engine::Size size = cover.sprite->GetSize();
  const double y = position == CoverPosition::Top      ? screen.height - size.height / 2
                   : position == CoverPosition::Bottom ? size.height / 2
                                                       : screen.height / 2;
  cover.sprite->SetPosition(screen.width / 2, y);
  if (size.width > 0) cover.sprite->SetScale(screen.width / size.width, 1);
  GetBGLayer().AddChild(cover.sprite);
}

void BattleScene::HideCover(const std::string& path) {
  const auto cover = covers_.find(path);
  if (cover == covers_.end() || --cover->second.count > 0) return;
  cover->second.sprite->RemoveFromParent();
  covers_.erase(cover);
}

void BattleScene::SetDimmed(bool dimmed) {
  if (!blackMask_) {
    blackMask_ = GetDirector().Make<engine::ColorLayer>(kMaskColor);
    blackMask_->SetAnchor({0.5, 0.5});
    blackMask_->SetPosition(blackMask_->GetSize().Center());
    blackMask_->SetScale(kMaskScale);
    fightLayer_->AddChild(blackMask_, kMaskZOrder);
  }
  blackMask_->SetVisible(dimmed);
  hpBarLayer_->SetVisible(!dimmed);
  floatLayer_->SetVisible(!dimmed);
}

void BattleScene::Shake(const ShakeSheet& steps) {
  const engine::Vec2 rest = GetDirector().GetVisibleSize().Center();
  std::vector<engine::Action> actions;
  for (const auto& [number, step] : steps) {
    // Offsets count from the rest position, not from the step before, so a shake that is cut short
    // by another adds no drift.
    actions.push_back(engine::act::MoveTo(step.Time, rest + engine::Vec2{step.X, step.Y}));
    actions.push_back(engine::act::ScaleTo(step.Time, step.Scale));
  }
  const engine::Action shake = engine::act::Sequence(std::move(actions));
  for (const std::string_view name : {SCENE::CANVAS_FIGHT, SCENE::CANVAS_BG}) {
    engine::Node& canvas = scene_->Canvas(name);
    canvas.StopAllActions();
    canvas.Run(shake);
  }
}

void BattleScene::Adopt(std::shared_ptr<clsObject> effect) {
  // Dropping the finished ones only in place of growing keeps this cheap.
  if (effects_.size() == effects_.capacity()) {
    std::erase_if(effects_, [](const auto& each) { return each->IsReleased(); });
    // Eight live effects in a full vector of eight make room for sixteen. If five had finished,
    // reserving six changes nothing.
    effects_.reserve(2 * effects_.size());
  }
  effects_.push_back(std::move(effect));
}

void BattleScene::Close() {
  // The list is emptied first, so a release that reaches back into this scene cannot upset the
  // loop.
  for (const auto& effect : std::exchange(effects_, {})) effect->Release();
  if (SCENE::GetRunningScene() == scene_) SCENE::PopScene();
}

}  // namespace tormelix::BATTLE
