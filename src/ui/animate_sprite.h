// A sprite that shows pictures of one sheet in turn, one on each tick of a timer tag, and holds the last.
#pragma once

#include <string>
#include <vector>

#include "core/timer.h"
#include "engine/texture.h"
#include "ui/proto.h"

namespace tormelix::ANIMATE_SPRITE {

// Positions in the list of frame names, from 1.
using Sequence = std::vector<int>;
// Every frame, in the order of the list.
inline const Sequence DEFAULT_ANIMATION;

class clsAnimateSprite : public PROTO::clsProto {
 public:
  struct OCI {
    std::string PlistFile;
    std::vector<std::string> FrameNameList;
  };

  explicit clsAnimateSprite(OCI oci) : oci_(std::move(oci)) {}

  bool IsCProtoRetain() const override { return true; }
  void Play(Sequence sequence = DEFAULT_ANIMATION, std::string_view tag = TIMER::DEFAULT_TAG);

 private:
  void Init() override;
  void OnRelease() override;

  void update();

  OCI oci_;
  std::vector<engine::Frame> frameList_;
  Sequence animationData_;
  size_t next_ = 0;
  TIMER::TimerKey timer_;
};

// The sheet's description names its own image.
std::shared_ptr<clsAnimateSprite> Create(std::string plistFile, std::vector<std::string> frameNameList);

}  // namespace tormelix::ANIMATE_SPRITE
