/*
 * Shows one of two row backgrounds, depending on whether the row is the player's own, and carries
 * content and a callback that it never uses itself.
 */
#include "ui/widget/rank_info.h"

namespace tormelix::RANK_INFO {

clsRankInfo::clsRankInfo(std::string layoutPath, std::any content, bool isOwn, std::function<void()> callback)
    : clsUIBase({.jsonPath = std::move(layoutPath)}),
      content_(std::move(content)),
      isOwn_(isOwn),
      cb_(std::move(callback)) {}

void clsRankInfo::Init() {
  clsUIBase::Init();
  SetVisible("bg_panel.bg_own", isOwn_);
  SetVisible("bg_panel.bg", !isOwn_);
}

void clsRankInfo::OnRelease() {
  // Lets go of whatever the callback captured, even if somebody still holds the row.
  cb_ = nullptr;
  clsUIBase::OnRelease();
}

std::shared_ptr<clsRankInfo> Create(std::string layoutPath, std::any content, bool isOwn,
                                    std::function<void()> callback) {
  return New<clsRankInfo>(std::move(layoutPath), std::move(content), isOwn, std::move(callback));
}

}  // namespace tormelix::RANK_INFO
