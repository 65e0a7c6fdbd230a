// The operators' announcements, shown after each account login.
#pragma once

#include "account/operation.h"
#include "ui/window/window_base.h"

namespace tormelix::BULLETINBOARD_WINDOW {

class clsBulletinBoard : public WINDOW_BASE::clsWindowBase {
 public:
  clsBulletinBoard();

  void SetBulletinData(OPERATION::Bulletin data) { bulletinData_ = std::move(data); }
  void Update();

 private:
  void Init() override;

  OPERATION::Bulletin bulletinData_{.title = "公告加载中..."};
};

void GetBulletinData(std::function<void(const OPERATION::Bulletin&)> callback);
void OpenBulletinBoard();

}  // namespace tormelix::BULLETINBOARD_WINDOW
