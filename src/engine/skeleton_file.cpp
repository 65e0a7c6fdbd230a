// Reads an armature file into a SkeletonData.
#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "base/codec.h"
#include "base/json.h"
#include "engine/resources.h"
#include "engine/skeleton_data.h"

namespace tormelix::engine {

// The names pair with the enumerators by position, so a change to the order of Ease must be made
// here as well.
TORMELIX_ENUM_NAMES(SkeletonData::Ease, "linear", "in", "out", "inOut", "back", "step")

namespace {

// [[frame, value, ease], ...]
struct ChannelRecord {
  SkeletonData::Channel keys;

  bool DecodeFrom(const Value& value, Decoder& decoder) {
    if (!value.IsArray()) return decoder.Expected(value, "a list of keys");
    for (const Value& element : value.AsArray()) {
      const size_t size = element.IsArray() ? element.AsArray().size() : 0;
      if (size != 2 && size != 3) return decoder.Expected(element, "[frame, value] or [frame, value, ease]");
      SkeletonData::Key key;
      Decode(element.AsArray()[0], key.frame, decoder);
      Decode(element.AsArray()[1], key.value, decoder);
      if (size == 3) Decode(element.AsArray()[2], key.ease, decoder);
      // valueAt searches by frame and needs the keys in order. Equal frames are let through: [10,
      // 0] followed by [10, 5] makes the value jump to 5 at frame 10.
      if (!keys.empty() && key.frame < keys.back().frame) return decoder.Reject(element, "keys are out of order");
      keys.push_back(key);
    }
    return true;
  }
};

struct TrackRecord {
  // A channel without keys leaves the rest pose as it is and shows picture 0.
  ChannelRecord x, y, rotation, scaleX, scaleY, opacity, image;
  TORMELIX_FIELDS(x, y, rotation, scaleX, scaleY, opacity, image)
};

struct AnimationRecord {
  int duration = 0;
  // Becomes Animation::speed, the frames that pass in one step: at 0.5, 30 frames take about 60
  // steps.
  double scale = 0.5;
  bool loop = false;
  std::map<std::string, TrackRecord> bones;
  // The player has no use for these: the game fires them from its animation table.
  std::map<std::string, std::vector<int>> event;
  TORMELIX_FIELDS(duration, scale, loop, bones, event)

  void Validate() const { Assert(duration > 0 && scale > 0, "duration and scale must be above 0"); }
};

// "#rrggbb"
struct ColorRecord {
  Color color;

  bool DecodeFrom(const Value& value, Decoder& decoder) {
    const std::string_view text = value.IsString() ? std::string_view(value.AsString()) : "";
    int rgb = 0;
    // from_chars stops at the first character it cannot use, so "#12x456" does not reach the end
    // and is turned down.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(&text[1], text.end(), rgb, 16).ptr != text.end()) {
      return decoder.Expected(value, "a colour such as \"#ffc832\"");
    }
    // "#ffc832" splits into 255, 200 and 50.
    color = Color::Of(rgb >> 16, (rgb >> 8) & 255, rgb & 255);
    return true;
  }
};

struct ImageRecord {
  std::string file;
  double anchorX = 0.5, anchorY = 0.5;
  TORMELIX_FIELDS(file, anchorX, anchorY)

  void Validate() const { Assert(!file.empty(), "an image needs a file"); }
};

struct BoneRecord {
  std::string name, parent;
  double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, opacity = 1;
  ColorRecord color;
  int z = 0;
  bool additive = false;
  std::vector<ImageRecord> images;
  TORMELIX_FIELDS(name, parent, x, y, rotation, scaleX, scaleY, opacity, color, z, additive, images)

  void Validate() const {
    Assert(!name.empty(), "a bone needs a name");
    Assert(opacity >= 0 && opacity <= 1, "opacity lies between 0 and 1");
  }
};

struct FileRecord {
  std::vector<BoneRecord> bones;
  std::map<std::string, AnimationRecord> animations;
  TORMELIX_FIELDS(bones, animations)
};

// Builds the bones in the file's order, then the animations, which need the finished list to turn
// bone names into indices and to check picture numbers. A reader is good for one Read, which moves
// the bones out.
class FileReader {
 public:
  FileReader(Resources& resources, std::string_view path) : resources_(resources), path_(path) {}

  std::shared_ptr<const SkeletonData> Read() {
    auto file = DecodeAs<FileRecord>(JSON::Decode(resources_.Read(path_), path_), path_);
    for (const BoneRecord& bone : file.bones) addBone(bone);
    std::map<std::string, SkeletonData::Animation, std::less<>> animations;
    for (auto& [name, animation] : file.animations) animations[name] = animationOf(name, animation);
    return std::make_shared<SkeletonData>(path_, std::move(bones_), std::move(animations));
  }

 private:
  void addBone(const BoneRecord& record) {
    SkeletonData::Bone bone{
        .name = record.name,
        .rest = {{record.x, record.y}, record.rotation, {record.scaleX, record.scaleY}, record.opacity},
        .color = record.color.color,
        .z = record.z,
        .additive = record.additive};
    // Looked up before the bone's own name is entered, so a bone cannot be its own parent and a
    // parent has the lower index. Skeleton::Draw and restBox rely on this to place all bones in
    // one pass.
    if (!record.parent.empty()) bone.parent = indexOf(record.parent, "bones." + record.name + ".parent");
    if (!indices_.emplace(record.name, bones_.size()).second) {
      Fail(fmt::format("{}: bones.{}: two bones have this name", path_, record.name));
    }
    // "units/a.json" gives "units/". Without a slash, rfind returns npos, which wraps round to 0
    // when 1 is added, and the folder is empty.
    const std::string folder = path_.substr(0, path_.rfind('/') + 1);
    for (const ImageRecord& image : record.images) {
      const bool isPath = image.file.find('/') != std::string::npos;
      // A picture that is missing comes back as an empty frame and still takes its place in the
      // list, so the picture numbers in the animations stay right.
      Frame frame = resources_.GetFrame(isPath ? image.file : folder + image.file);
      bone.images.push_back(SkeletonData::Image::Anchored(std::move(frame), {image.anchorX, image.anchorY}));
    }
    bones_.push_back(std::move(bone));
  }

  SkeletonData::Animation animationOf(const std::string& name, AnimationRecord& record) const {
    SkeletonData::Animation animation{record.duration, record.scale, record.loop};
    // Bones that the animation does not mention get an empty track, because Sample indexes the
    // tracks by bone without a check.
    animation.tracks.resize(bones_.size());
    for (auto& [boneName, track] : record.bones) {
      const size_t bone = indexOf(boneName, "animations." + name);
      for (SkeletonData::Key& key : track.image.keys) {
        // Replaces whatever ease the file gives, since a value between two picture numbers would
        // show some unrelated picture on the way.
        key.ease = SkeletonData::Ease::Step;
        // With 3 pictures, values from -1, which shows none, up to but not including 3 pass. Draw
        // indexes the pictures without a further check.
        if (key.value < -1 || key.value >= static_cast<double>(bones_[bone].images.size())) {
          Fail(fmt::format("{}: animations.{}: bone \"{}\" has no image {}", path_, name, boneName, key.value));
        }
      }
      // The order must be that of Track's fields: all have the same type, so the compiler would
      // not notice a swap. The keys are moved, which leaves the record spent.
      animation.tracks[bone] = {std::move(track.x.keys),        std::move(track.y.keys),
                                std::move(track.rotation.keys), std::move(track.scaleX.keys),
                                std::move(track.scaleY.keys),   std::move(track.opacity.keys),
                                std::move(track.image.keys)};
    }
    return animation;
  }

  // While bones are being added this knows only the earlier ones, which is how a parent that comes
  // too late is caught. The place serves the message alone.
  size_t indexOf(const std::string& bone, const std::string& place) const {
    const auto found = indices_.find(bone);
    if (found == indices_.end()) Fail(fmt::format("{}: {}: no bone \"{}\" comes before this", path_, place, bone));
    return found->second;
  }

  Resources& resources_;
  std::string path_;
  std::vector<SkeletonData::Bone> bones_;
  std::map<std::string, size_t> indices_;
};

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Load(Resources& resources, std::string_view path) {
  return FileReader(resources, path).Read();
}

}  // namespace tormelix::engine
