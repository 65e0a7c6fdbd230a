// A player's portrait, and the window in which the player picks one.
#pragma once

#include "ui/window/window_base.h"

namespace tormelix::USER_CHANGEHEAD_WINDOW {

enum class PhotoType { PHOTO_CIRCLE = 1, PHOTO_RECT };
using PhotoType::PHOTO_CIRCLE;
using PhotoType::PHOTO_RECT;

// Dispatched on the player when a head has been chosen.
inline constexpr EventType<> EVNET_CLOSE_CHANGEHEAD_WINDOW{"EVNET_CLOSE_CHANGEHEAD_WINDOW"};

// 96 square, anchored at its bottom left. A head that the table lacks shows as the default one.
class clsPhotoUnitWidget : public UI_BASE::clsUIBase {
 public:
  clsPhotoUnitWidget(int headId, PhotoType photoType, bool buttonEnabled);

 private:
  void Init() override;

  void showInCircle(std::string_view image);
  void choose() const;

  int headId_;
  PhotoType photoType_;
  bool buttonEnabled_;
};

// A section's title in the picker.
class clsPhotoInfoWidget : public UI_BASE::clsUIBase {
 public:
  explicit clsPhotoInfoWidget(int headType);

 private:
  void Init() override;

  int headType_;
};

// One row of the picker: up to five heads that can be chosen, released with the row.
class clsPhotoListWidget : public UI_BASE::clsUIBase {
 public:
  explicit clsPhotoListWidget(std::vector<int> headIdList);

 private:
  void Init() override;

  std::vector<int> headIdList_;
};

class clsChangeHeadWindow : public WINDOW_BASE::clsWindowBase {
 public:
  clsChangeHeadWindow();

 private:
  void Init() override;

  void addSection(int headType);
};

// A tap on an enabled one makes it the player's own.
std::shared_ptr<clsPhotoUnitWidget> CreatePhotoUnitWidget(int headId, PhotoType photoType = PHOTO_RECT,
                                                          bool buttonEnabled = false);

std::shared_ptr<clsPhotoInfoWidget> CreateInfoInfoWidget(int headType);
std::shared_ptr<clsPhotoListWidget> CreatePhotoListWidget(std::vector<int> headIdList);

std::shared_ptr<clsChangeHeadWindow> Create();
void Open();

}  // namespace tormelix::USER_CHANGEHEAD_WINDOW
