// The icons beside the amounts of a reward or a mail. A type that has none gives an empty path.
#pragma once

#include <string_view>

#include "content/resource.h"

namespace tormelix::CONST {

constexpr std::string_view RESOURCE_ICON_PATH_MAP(ResourceType type) {
  switch (type) {
    case mRESOURCE_TYPE_GAS: return "publish/ui/main_ui/img_rq.png";
    case mRESOURCE_TYPE_SPAR: return "publish/ui/main_ui/img_jk.png";
    case mRESOURCE_TYPE_XINGSHI: return "publish/ui/main_ui/img_xs.png";
    case mRESOURCE_TYPE_BEIDOU: return "publish/ui/main_ui/img_bd.png";
    case mRESOURCE_TYPE_TIANTI: return "publish/ui/main_ui/img_tianti.png";
    case mRESOURCE_TYPE_HEIDONG: return "publish/ui/main_ui/img_bh.png";
  }
  return {};
}

// For the two reward types that are neither items nor resources.
constexpr std::string_view REWARD_ICON_PATH_MAP(std::string_view rewardType) {
  if (rewardType == mREWARD_TYPE_ENERGY) return "publish/ui/main_ui/img_dl.png";
  if (rewardType == mREWARD_TYPE_TEAM_EXP) return "publish/ui/main_ui/img_exp.png";
  return {};
}

}  // namespace tormelix::CONST
