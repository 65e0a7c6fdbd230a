// A plain, screen-sized layer. Every canvas of a scene is one.
#pragma once

#include "ui/proto.h"

namespace tormelix::LAYER {

class clsLayer : public PROTO::clsProto {
 protected:
  void Init() override;
};

std::shared_ptr<clsLayer> Create();

}  // namespace tormelix::LAYER
