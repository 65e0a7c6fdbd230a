// The skeletal player.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/skeleton_data.h"

namespace tormelix::engine {

// A figure of bones that plays the animations of an armature file. Bones are posed only when it is drawn or asked, so
// one that nobody looks at costs next to nothing. So does a looping play once it has begun: it has nothing left to
// announce, so it rests out of the director's steps, and when it is next looked at it catches up on the steps that it
// missed as if it had taken them.
//
// Its own space has the armature's origin, such as a unit's feet, at (0, 0). Its size is that of GetBox.
class Skeleton : public Node {
 public:
  // A looping play is announced only when it begins.
  enum class Event { Began, Completed };
  using EventHandler = std::function<void(Event)>;

  struct PlayOptions {
    // The file decides when this is absent.
    std::optional<bool> loop = {};
    // Over how many frames the pose that is showing gives way to the new animation.
    double blendFrames = 0;
  };

  Skeleton(Director& director, std::shared_ptr<const SkeletonData> data);

  const std::shared_ptr<const SkeletonData>& GetData() const { return data_; }

  // Plays from the first frame, advancing with the director's steps while the node is on stage and not paused. Throws,
  // naming the file, if there is no such animation.
  void Play(std::string_view animation, const PlayOptions& options);
  void Play(std::string_view animation) { Play(animation, {}); }
  // Holds the pose that is showing.
  void StopPlaying();
  // Holds a frame of the current animation, for owners that keep the time themselves. Fractions lie between frames.
  void GoToFrame(double frame);
  double GetFrame() const;
  void SetPaused(bool paused) override;
  // Hears Began on the first step of a play. It may play another animation, or remove the node.
  void SetEventHandler(EventHandler handler) {
    eventHandler_ = handler ? std::make_shared<const EventHandler>(std::move(handler)) : nullptr;
  }

  // Where a bone is just now in the skeleton's own space, if there is such a bone.
  std::optional<Vec2> GetBonePosition(std::string_view bone) const;
  // How a replaced picture is painted: as the rest of the figure, or in its own colours, untouched by the figure's
  // shader and tint and by the bone's own colour, for a mark that must keep its meaning on a recoloured figure.
  enum class ImagePaint { Figure, Own };
  // Shows a picture, centred on the bone, wherever the animations show one of the bone's own. Throws if there is no
  // such bone.
  void SetBoneImage(std::string_view bone, std::string_view image, ImagePaint paint = ImagePaint::Figure);
  struct BoneImage {
    SkeletonData::Image image;
    ImagePaint paint = ImagePaint::Figure;
  };
  // What SetBoneImage put on a bone; none where the bone shows its own pictures.
  const BoneImage* GetBoneImage(std::string_view bone) const;
  void ResetBoneImages() { replacements_.clear(); }

  // Whether a picture of the pose that is showing covers that world point at least so opaquely, by its pixels and the
  // bone's opacity. A picture whose opacity cannot be read counts as covering its whole box.
  bool IsDrawnAt(Vec2 world, double leastOpacity) const;

  // The box around the rest pose, and where the origin lies in it as fractions of its size.
  const Rect& GetBox() const { return data_->GetBox(); }
  Vec2 GetPivot() const;

 protected:
  NodePtr CloneSelf() const override;
  void Draw(Renderer& renderer, const DrawContext& context) const override;
  void Update(double seconds) override;
  void OnNotice(Notice notice) override;
  void OnDropCallbacks() override { eventHandler_ = nullptr; }
  Rect GetTouchBox() const override { return GetBox(); }

 private:
  // A moment of an animation; with none, the rest pose.
  struct Moment {
    const SkeletonData::Animation* animation = nullptr;
    double frame = 0;
  };
  struct PlacedBone {
    Transform transform;
    double opacity = 1;
    int image = 0;
  };

  BonePose poseOf(size_t bone) const;
  Transform transformOf(size_t bone) const;
  void announce(Event event);
  // One step of a looping play.
  void advanceLoop(double seconds) const;
  void rest();
  void catchUp() const;
  // Back to the director's steps, for a change that they must see: a pause, a departure from the stage.
  void stopResting();

  std::shared_ptr<const SkeletonData> data_;
  // Mutable so that a resting play can catch up when it is looked at.
  mutable Moment now_;
  Moment blendFrom_;
  mutable double blendFrames_ = 0;
  bool loops_ = false;
  bool begun_ = false;
  mutable bool resting_ = false;
  // The last step that a resting play has taken, and the step at which it was stopped.
  mutable long restedTo_ = 0;
  std::optional<long> restsUntil_;
  // By bone; empty until a picture is replaced.
  std::vector<BoneImage> replacements_;
  // Shared, so that a handler that replaces itself lives out its call without a copy on every loop.
  Uncloned<std::shared_ptr<const EventHandler>> eventHandler_;
  // Kept between draws for its capacity.
  mutable std::vector<PlacedBone> placed_;
};

}  // namespace tormelix::engine
