// Bones, their pictures and their keyframes.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/texture.h"

namespace tormelix::engine {

class Resources;

// A bone's place relative to its parent, and its looks.
struct BonePose {
  Vec2 position;
  double rotation = 0;
  Vec2 scale{1, 1};
  double opacity = 1;
  int image = 0;

  Transform ToParent() const { return Transform::Compose(position, scale, rotation); }
};

// The content of one armature file (docs/art.md), shared by all the skeletons that are made from it.
class SkeletonData {
 public:
  enum class Ease { Linear, In, Out, InOut, Back, Step };

  struct Key {
    double frame = 0;
    double value = 0;
    // Shapes the way to the next key.
    Ease ease = Ease::Linear;
  };
  using Channel = std::vector<Key>;

  struct Track {
    Channel x, y, rotation, scaleX, scaleY, opacity, image;
  };

  struct Animation {
    int duration = 1;
    // Frames that pass in one step.
    double speed = 0.5;
    bool loops = false;
    // One for each bone.
    std::vector<Track> tracks;
  };

  struct Image {
    Frame frame;
    // Where it lies in the bone's space.
    Rect box;

    static Image Anchored(Frame frame, Vec2 anchor);
  };

  struct Bone {
    std::string name;
    // Always an earlier bone.
    std::optional<size_t> parent;
    BonePose rest;
    Color color;
    int z = 0;
    bool additive = false;
    std::vector<Image> images;
  };

  // Reads the file each time: keep the result for as long as more skeletons may be wanted. Throws, naming the file and
  // the place in it, if it is missing or broken.
  static std::shared_ptr<const SkeletonData> Load(Resources& resources, std::string_view path);

  SkeletonData(std::string path, std::vector<Bone> bones, std::map<std::string, Animation, std::less<>> animations);

  const std::string& GetPath() const { return path_; }
  const std::vector<Bone>& GetBones() const { return bones_; }
  // The bones from back to front.
  const std::vector<size_t>& GetDrawOrder() const { return drawOrder_; }
  const Rect& GetBox() const { return box_; }

  std::optional<size_t> FindBone(std::string_view name) const;
  const Animation* FindAnimation(std::string_view name) const;

  // With no animation, the rest pose.
  BonePose Sample(size_t bone, const Animation* animation, double frame) const;

 private:
  std::optional<Rect> restBox(bool withHiddenBones) const;

  std::string path_;
  std::vector<Bone> bones_;
  std::map<std::string, Animation, std::less<>> animations_;
  std::vector<size_t> drawOrder_;
  Rect box_;
};

}  // namespace tormelix::engine
