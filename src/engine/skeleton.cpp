/*
 * Plays keyframed animations on a tree of bones, and draws or hit-tests the pose they give. Play
 * sets the current moment, Update moves it on, and poseOf turns it into a bone's pose when
 * something asks. A looping play uses one update to announce itself and one to advance, then
 * leaves the director's steps. From there on catchUp replays what was missed, so a method that
 * reads the moment outside an update calls it first.
 */
#include "engine/skeleton.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/error.h"
#include "engine/director.h"

namespace tormelix::engine {
namespace {

BonePose between(const BonePose& from, const BonePose& to, double share) {
  // The turn takes the shorter way round: from 350 to 10 degrees the remainder is 20, not -340, so
  // half way is 360. Pictures cannot be mixed, so the new one shows from the start.
  return {.position = from.position + (to.position - from.position) * share,
          .rotation = from.rotation + std::remainder(to.rotation - from.rotation, 360) * share,
          .scale = from.scale + (to.scale - from.scale) * share,
          .opacity = std::lerp(from.opacity, to.opacity, share),
          .image = to.image};
}

}  // namespace

Skeleton::Skeleton(Director& director, std::shared_ptr<const SkeletonData> data)
    : Node(director), data_(std::move(data)) {
  Node::SetSize({GetBox().width, GetBox().height});
}

NodePtr Skeleton::CloneSelf() const {
  catchUp();
  const auto copy = std::make_shared<Skeleton>(*this);
  // The copy plays on from here once it is on stage.
  copy->stopResting();
  return copy;
}

void Skeleton::Play(std::string_view name, const PlayOptions& options) {
  const SkeletonData::Animation* animation = data_->FindAnimation(name);
  if (!animation) Fail(fmt::format("{} has no animation \"{}\"", data_->GetPath(), name));
  // Only a blend shows the pose that gives way; without one, where a resting loop has got to no longer matters.
  if (options.blendFrames > 0) catchUp();
  resting_ = false;
  // The old moment is frozen where it had got to, as the start of the blend. The new frame counts
  // from 0 and doubles as the blend's clock.
  blendFrom_ = std::exchange(now_, {animation, 0});
  blendFrames_ = options.blendFrames;
  loops_ = options.loop.value_or(animation->loops);
  begun_ = false;
  SetUpdating(true);
}

// A resting loop stops where it has got to, and is caught up to there only when somebody looks.
void Skeleton::StopPlaying() {
  // A second stop must not move the step at which the first one ended the loop.
  if (resting_ && !restsUntil_) restsUntil_ = GetDirector().GetStepCount();
  SetUpdating(false);
}

void Skeleton::GoToFrame(double frame) {
  StopPlaying();
  // There is no need to catch up, as the frame is overwritten next; a later catchUp must not
  // advance it.
  resting_ = false;
  blendFrames_ = 0;
  now_.frame = frame;
}

double Skeleton::GetFrame() const {
  catchUp();
  return now_.frame;
}

void Skeleton::SetPaused(bool paused) {
  // Missed steps are taken before the pause changes, since catchUp itself does not ask whether the
  // node was paused.
  stopResting();
  Node::SetPaused(paused);
}

void Skeleton::OnNotice(Notice notice) {
  if (notice == Notice::Exit) stopResting();
}

void Skeleton::Update(double seconds) {
  const SkeletonData::Animation& animation = *now_.animation;
  if (!begun_) {
    // The first frame shows for a step, like any other.
    begun_ = true;
    return announce(Event::Began);
  }
  if (loops_) {
    advanceLoop(seconds);
    return rest();
  }
  now_.frame += animation.speed * (seconds / kStepSeconds);
  // Frames count from 0, so a play of 30 frames ends on frame 29. GoToFrame ends the updates
  // before the handler runs; the other way round it would undo a Play made by the handler.
  if (now_.frame >= animation.duration - 1) {
    GoToFrame(animation.duration - 1);
    announce(Event::Completed);
  }
}

void Skeleton::advanceLoop(double seconds) const {
  const SkeletonData::Animation& animation = *now_.animation;
  now_.frame += animation.speed * (seconds / kStepSeconds);
  // With a duration of 30, frame 30.5 wraps to 0.5. The blend must end here because the frame is
  // its clock: a wrapped frame below blendFrames_ would bring the old pose back.
  if (now_.frame >= animation.duration) {
    now_.frame = std::fmod(now_.frame, animation.duration);
    blendFrames_ = 0;
  }
}

void Skeleton::rest() {
  resting_ = true;
  restedTo_ = GetDirector().GetStepCount();
  restsUntil_.reset();
  SetUpdating(false);
}

void Skeleton::catchUp() const {
  if (!resting_) return;
  const long last = restsUntil_.value_or(GetDirector().GetStepCount());
  GetDirector().ForEachStepBetween(restedTo_, last, [this](double seconds) { advanceLoop(seconds); });
  // A second look within the same step then finds nothing left to replay.
  restedTo_ = last;
  // A stopped loop has then nothing more to catch up on.
  if (restsUntil_) resting_ = false;
}

void Skeleton::stopResting() {
  // A stopped loop stays stopped: a pause or an exit must not set it going again.
  if (!resting_ || restsUntil_) return;
  catchUp();
  resting_ = false;
  SetUpdating(true);
}

void Skeleton::announce(Event event) {
  // The handler may replace itself, or drop the last hold on this figure.
  const std::shared_ptr<const EventHandler> handler = eventHandler_.Get();
  if (!handler) return;
  const NodePtr self = shared_from_this();
  (*handler)(event);
}

std::optional<Vec2> Skeleton::GetBonePosition(std::string_view name) const {
  const std::optional<size_t> bone = data_->FindBone(name);
  if (!bone) return std::nullopt;
  catchUp();
  return transformOf(*bone).Apply({});
}

void Skeleton::SetBoneImage(std::string_view name, std::string_view image, ImagePaint paint) {
  const std::optional<size_t> bone = data_->FindBone(name);
  if (!bone) Fail(fmt::format("{} has no bone \"{}\"", data_->GetPath(), name));
  // An entry whose frame is empty means that the bone shows its own pictures, which is also what
  // happens when the new picture cannot be found.
  replacements_.resize(data_->GetBones().size());
  replacements_[*bone] = {SkeletonData::Image::Anchored(GetDirector().GetResources().GetFrame(image), {0.5, 0.5}),
                          paint};
}

const Skeleton::BoneImage* Skeleton::GetBoneImage(std::string_view name) const {
  const std::optional<size_t> bone = data_->FindBone(name);
  if (!bone || *bone >= replacements_.size() || !replacements_[*bone].image.frame) return nullptr;
  return &replacements_[*bone];
}

Vec2 Skeleton::GetPivot() const {
  const Rect& box = GetBox();
  // The origin is at (0, 0), so a box with x = -30 and width = 120 has it at 30 / 120 = 0.25 of
  // the width. An empty box would divide by zero.
  return box.width > 0 && box.height > 0 ? Vec2{-box.x / box.width, -box.y / box.height} : Vec2{};
}

bool Skeleton::IsDrawnAt(Vec2 world, double leastOpacity) const {
  catchUp();
  const std::vector<SkeletonData::Bone>& bones = data_->GetBones();
  const Transform toWorld = GetTransformToWorld();
  for (size_t i = 0; i < bones.size(); ++i) {
    const BonePose pose = poseOf(i);
    const BoneImage* replacement = replacements_.empty() || !replacements_[i].image.frame ? nullptr : &replacements_[i];
    if (pose.image < 0 || (!replacement && bones[i].images.empty())) continue;
    // Pose opacities multiply along the chain: 0.5 under a parent at 0.5 counts as 0.25. The alpha
    // of a parent's colour is left out, as it is in Draw.
    double opacity = pose.opacity * bones[i].color.a / 255.0;
    for (std::optional<size_t> parent = bones[i].parent; parent; parent = bones[*parent].parent) {
      opacity *= poseOf(*parent).opacity;
    }
    if (opacity < leastOpacity) continue;
    const SkeletonData::Image& image = replacement ? replacement->image : bones[i].images[pose.image];
    const Vec2 local = (toWorld * transformOf(i)).Inverse().Apply(world);
    const Rect& box = image.box;
    if (!image.frame || box.width <= 0 || box.height <= 0 || !box.Contains(local)) continue;
    const Vec2 share{(local.x - box.x) / box.width, (local.y - box.y) / box.height};
    if (GetDirector().GetResources().IsOpaqueAt(image.frame, share, opacity, leastOpacity)) return true;
  }
  return false;
}

BonePose Skeleton::poseOf(size_t bone) const {
  const BonePose pose = data_->Sample(bone, now_.animation, now_.frame);
  // At frame 2 of a blend over 8 frames the new pose has a share of 0.25.
  if (now_.frame >= blendFrames_) return pose;
  return between(data_->Sample(bone, blendFrom_.animation, blendFrom_.frame), pose, now_.frame / blendFrames_);
}

Transform Skeleton::transformOf(size_t bone) const {
  const std::optional<size_t> parent = data_->GetBones()[bone].parent;
  return parent ? transformOf(*parent) * poseOf(bone).ToParent() : poseOf(bone).ToParent();
}

void Skeleton::Draw(Renderer& renderer, const DrawContext& context) const {
  catchUp();
  const std::vector<SkeletonData::Bone>& bones = data_->GetBones();
  placed_.resize(bones.size());
  for (size_t i = 0; i < bones.size(); ++i) {
    // Parents stand earlier in the list, so one pass finds each of them already placed, where
    // transformOf would climb the whole chain for every bone.
    const PlacedBone parent = bones[i].parent ? placed_[*bones[i].parent] : PlacedBone{context.transform};
    const BonePose pose = poseOf(i);
    placed_[i] = {parent.transform * pose.ToParent(), parent.opacity * pose.opacity, pose.image};
  }

  for (const size_t i : data_->GetDrawOrder()) {
    const auto& [transform, opacity, shown] = placed_[i];
    const BoneImage* replacement = replacements_.empty() || !replacements_[i].image.frame ? nullptr : &replacements_[i];
    if (shown < 0 || opacity == 0 || (!replacement && bones[i].images.empty())) continue;
    Paint paint = PaintFor(context);
    if (replacement && replacement->paint == ImagePaint::Own) {
      paint.shader = nullptr;
      // White keeps the figure's tint out, while the alphas remain, so that the picture still
      // fades with the figure.
      paint.color = Color{255, 255, 255, paint.color.a} * Color{255, 255, 255, bones[i].color.a};
    } else {
      paint.color = paint.color * bones[i].color;
    }
    paint.color.a = static_cast<uint8_t>(std::lround(paint.color.a * opacity));
    if (bones[i].additive) paint.blend = Blend::Add;
    const SkeletonData::Image& image = replacement ? replacement->image : bones[i].images[shown];
    image.frame.Draw(renderer, image.box, transform, paint);
  }
}

}  // namespace tormelix::engine
