// The "+120" with its icon that rises over the screen after a purchase.
#pragma once

#include <optional>
#include <string_view>

#include "content/resource.h"
#include "ui/ui_base.h"

namespace tormelix::RESOURCE_ADD_INFO {

// Energy is no currency, but is shown like one.
inline constexpr ResourceType RESOURCE_TYPE_ENERGY{11};

// Releasing it takes it off the screen.
class clsResourceAddInfo : public UI_BASE::clsUIBase {
 public:
  clsResourceAddInfo(ResourceType type, int64_t amount, std::optional<int> critical);

 private:
  void Init() override;
  void OnRelease() override;

  ResourceType type_;
  int64_t amount_;
  std::optional<int> critical_;
};

// `critical` is the multiple of a lucky purchase.
void MoveShow(ResourceType type, int64_t amount, std::optional<int> critical = {});
std::shared_ptr<clsResourceAddInfo> Create(ResourceType type, int64_t amount, std::optional<int> critical = {});

constexpr std::string_view GetEnergyIconPath() { return "publish/ui/main_ui/img_dl.png"; }

}  // namespace tormelix::RESOURCE_ADD_INFO
