/*
 * Looks the frame names up once, in Init, so that a play only steps through positions in that
 * list. Play shows the first picture itself; timer ticks then run update for the rest.
 */
#include "ui/animate_sprite.h"

#include <numeric>

#include "engine/director.h"
#include "engine/sprite.h"
#include "ui/node_pool.h"

namespace tormelix::ANIMATE_SPRITE {

void clsAnimateSprite::Init() {
  clsProto::Init();
  SetCProto(GetDirector().Make<engine::Sprite>());
  engine::Resources& resources = GetDirector().GetResources();
  const auto sheet = resources.LoadSheet(oci_.PlistFile);
  for (const std::string& name : oci_.FrameNameList) frameList_.push_back(resources.GetFrame(name));
}

void clsAnimateSprite::OnRelease() {
  clsProto::OnRelease();
  RemoveFromParent();
  frameList_.clear();
  PROTO::ReleaseResource();
}

void clsAnimateSprite::Play(Sequence sequence, std::string_view tag) {
  // The default is an empty list, so any empty sequence plays every frame: with three frames it
  // becomes 1, 2, 3.
  if (sequence == DEFAULT_ANIMATION) {
    sequence.resize(frameList_.size());
    std::iota(sequence.begin(), sequence.end(), 1);
  }
  animationData_ = std::move(sequence);
  next_ = 0;
  TIMER::ObjRemoveTimer(this, timer_);
  update();
  const auto step = [this] { update(); };
  if (animationData_.size() > 1) timer_ = TIMER::ObjCallFre(this, 0, step, tag, TIMER::TYPE_FRAME);
}

void clsAnimateSprite::update() {
  // With three positions, Play's own call and two ticks show them, and the third tick ends the
  // timer here.
  if (next_ == animationData_.size()) return TIMER::ObjRemoveTimer(this, timer_);
  const auto position = static_cast<size_t>(animationData_[next_++]);
  // Positions count from 1; a 0 would wrap to the largest size_t, and at() would throw.
  GetCProto().Get<engine::Sprite>("").SetFrame(frameList_.at(position - 1));
}

std::shared_ptr<clsAnimateSprite> Create(std::string plistFile, std::vector<std::string> frameNameList) {
  return New<clsAnimateSprite>({std::move(plistFile), std::move(frameNameList)});
}

}  // namespace tormelix::ANIMATE_SPRITE
