// A row of a ranking, on any layout with "bg_panel.bg" and "bg_panel.bg_own". Its maker fills in the rest.
#pragma once

#include <any>
#include <functional>
#include <string>

#include "ui/ui_base.h"

namespace tormelix::RANK_INFO {

class clsRankInfo : public UI_BASE::clsUIBase {
 public:
  clsRankInfo(std::string layoutPath, std::any content, bool isOwn, std::function<void()> callback);

  // Both are only kept for the maker.
  const std::any& GetContent() const { return content_; }
  const std::function<void()>& GetCb() const { return cb_; }

 protected:
  void Init() override;
  void OnRelease() override;

 private:
  std::any content_;
  bool isOwn_;
  std::function<void()> cb_;
};

std::shared_ptr<clsRankInfo> Create(std::string layoutPath, std::any content, bool isOwn,
                                    std::function<void()> callback = {});

}  // namespace tormelix::RANK_INFO
