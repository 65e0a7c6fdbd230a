/*
 * Turns keyframes into bone poses and works out the draw order and size of a figure. Sample reads
 * each channel of a bone's track through valueAt and applies it to the rest pose, relative to the
 * parent. Order and box are fixed in the constructor and nothing changes afterwards, so many
 * skeletons can share one object.
 */
#include "engine/skeleton_data.h"

#include <algorithm>
#include <iterator>

namespace tormelix::engine {
namespace {

double eased(SkeletonData::Ease ease, double t) {
  using enum SkeletonData::Ease;
  constexpr double kOvershoot = 1.7;
  switch (ease) {
    case Linear: return t;
    case In: return t * t;
    case Out: return t * (2 - t);
    case InOut: return t * t * (3 - 2 * t);
    // Shoots past the end and comes back: t = 0.5 gives 1 + 0.25 * 0.35 = 1.0875, while 0 and 1
    // still give 0 and 1.
    case Back: return 1 + (t - 1) * (t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
    case Step: break;
  }
  return 0;
}

// The first and last keys hold before and after them.
double valueAt(const SkeletonData::Channel& keys, double frame, double unkeyed) {
  if (keys.empty()) return unkeyed;
  // Finds the first key after the frame. Of several keys at one frame the last counts, and the
  // division below cannot meet a span of zero, because next lies strictly after last.
  const auto next = std::ranges::upper_bound(keys, frame, {}, &SkeletonData::Key::frame);
  if (next == keys.begin()) return next->value;
  const SkeletonData::Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  return last.value + (next->value - last.value) * eased(last.ease, (frame - last.frame) / (next->frame - last.frame));
}

Rect unionOf(const Rect& a, const Rect& b) {
  const double x = std::min(a.x, b.x);
  const double y = std::min(a.y, b.y);
  return {x, y, std::max(a.Right(), b.Right()) - x, std::max(a.Top(), b.Top()) - y};
}

}  // namespace

SkeletonData::Image SkeletonData::Image::Anchored(Frame frame, Vec2 anchor) {
  // Copied first, because the braces below are evaluated from left to right and move the frame
  // away before the box is built.
  const Size size = frame.size;
  const Vec2 origin = size.At(anchor);
  return {std::move(frame), {-origin.x, -origin.y, size.width, size.height}};
}

SkeletonData::SkeletonData(std::string path, std::vector<Bone> bones,
                           std::map<std::string, Animation, std::less<>> animations)
    : path_(std::move(path)), bones_(std::move(bones)), animations_(std::move(animations)) {
  for (size_t bone = 0; bone < bones_.size(); ++bone) drawOrder_.push_back(bone);
  // Stable, so that bones of equal z keep their order in the list.
  std::ranges::stable_sort(drawOrder_, {}, [this](size_t bone) { return bones_[bone].z; });
  // An effect may rest wholly invisible, and still needs a size.
  box_ = restBox(false).value_or(restBox(true).value_or(Rect{}));
}

std::optional<size_t> SkeletonData::FindBone(std::string_view name) const {
  const auto found = std::ranges::find(bones_, name, &Bone::name);
  if (found == bones_.end()) return std::nullopt;
  return found - bones_.begin();
}

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
  const auto found = animations_.find(name);
  return found == animations_.end() ? nullptr : &found->second;
}

BonePose SkeletonData::Sample(size_t bone, const Animation* animation, double frame) const {
  const BonePose& rest = bones_[bone].rest;
  if (!animation) return rest;
  const Track& track = animation->tracks[bone];
  // Offsets and turns add to the rest pose and scales multiply it, but a keyed opacity replaces
  // the resting one. It is clamped because the Back ease overshoots.
  return {.position = rest.position + Vec2{valueAt(track.x, frame, 0), valueAt(track.y, frame, 0)},
          .rotation = rest.rotation + valueAt(track.rotation, frame, 0),
          .scale = {rest.scale.x * valueAt(track.scaleX, frame, 1), rest.scale.y * valueAt(track.scaleY, frame, 1)},
          .opacity = std::clamp(valueAt(track.opacity, frame, rest.opacity), 0.0, 1.0),
          .image = static_cast<int>(valueAt(track.image, frame, 0))};
}

std::optional<Rect> SkeletonData::restBox(bool withHiddenBones) const {
  std::optional<Rect> box;
  std::vector<Transform> transforms;
  std::vector<bool> hidden;
  for (const Bone& bone : bones_) {
    transforms.push_back((bone.parent ? transforms[*bone.parent] : Transform{}) * bone.rest.ToParent());
    // A bone below a hidden one is hidden too, whatever its own opacity.
    hidden.push_back(bone.rest.opacity == 0 || (bone.parent && hidden[*bone.parent]));
    if (bone.images.empty() || (hidden.back() && !withHiddenBones)) continue;
    const Rect bounds = transforms.back().Bounds(bone.images.front().box);
    box = box ? unionOf(*box, bounds) : bounds;
  }
  return box;
}

}  // namespace tormelix::engine
