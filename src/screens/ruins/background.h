// The lost ruins' sky: pictures that tile and drift, each at its own speed, the nearer ones faster.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/proto.h"

namespace tormelix::AUTO_SCROLL_BG {
class clsAutoScrollBg;
}

namespace tormelix::BACKGROUND {

struct Drift {
  std::string image;
  double vx = 0;  // Points a second.
  double vy = 0;
};

// The black hole's sky below and its stars above, drifting half again as fast.
std::vector<Drift> DefaultImgList();

class clsBackground : public PROTO::clsProto {
 public:
  explicit clsBackground(std::vector<Drift> imgList) : imgList_(std::move(imgList)) {}

  const std::vector<Drift>& GetImgList() const { return imgList_; }

 private:
  void Init() override;
  void OnRelease() override;

  std::vector<Drift> imgList_;
  std::vector<std::shared_ptr<AUTO_SCROLL_BG::clsAutoScrollBg>> drifts_;
};

std::shared_ptr<clsBackground> Create(std::optional<std::vector<Drift>> imgList = {});

}  // namespace tormelix::BACKGROUND
