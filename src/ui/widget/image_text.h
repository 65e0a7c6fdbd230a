// A short text, such as a VIP level, drawn with one picture a character. It is released with its node.
#pragma once

#include <string>

#include "ui/proto.h"

namespace tormelix::IMAGE_TEXT {

struct Config {
  std::string Path;  // The folder of the pictures.
  double Width = 0;  // Of one character's slot. The slots run right from the origin, centred on its height.
  std::string Ext = "png";
};

// The digits of every VIP badge.
inline const Config kVipDigits{.Path = "publish/ui/number/vip_number", .Width = 34};

class clsImageText : public PROTO::clsProto {
 public:
  clsImageText(std::string text, Config config) : text_(std::move(text)), config_(std::move(config)) {}

  const std::string& GetText() const { return text_; }
  // A character without a picture leaves its slot empty.
  void SetText(std::string text);

 private:
  void Init() override;
  void OnRelease() override;

  std::string text_;
  Config config_;
};

std::shared_ptr<clsImageText> Create(std::string text, Config config);

}  // namespace tormelix::IMAGE_TEXT
