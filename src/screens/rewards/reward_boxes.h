// Two pop-ups of a fixed number of slots: the one prize of a day's sign-in, and up to three rewards of a finished task.
// Both only show what the server has granted, and reveal a hero card among it when they close.
#pragma once

#include <optional>
#include <set>

#include "screens/common/item_float_desc_widget.h"
#include "ui/window/window_base.h"

namespace tormelix {

namespace ONE_REWARD_MSG_BOX {

class clsOneRewardMsgBoxWindow : public WINDOW_BASE::clsWindowBase {
 public:
  // A VIP level of 0 means that the day is never doubled.
  clsOneRewardMsgBoxWindow(int itemId, int num, int vipLevelRequirement, bool isVipTipsShow);

  void SetIsNpcShow(bool flag) { isNpcShow_ = flag; }
  void SetCurrentRoleMap(std::optional<std::set<int>> roles) { currentRoleMap_ = std::move(roles); }

 private:
  void Init() override;
  void afterClose() override;

  int itemId_;
  int num_;
  int vipLevelRequirement_;
  bool isVipTipsShow_;
  bool isNpcShow_ = true;
  std::set<int> rolesAtCreation_;
  std::optional<std::set<int>> currentRoleMap_;
};

std::shared_ptr<clsOneRewardMsgBoxWindow> Create(int itemId, int num, int vipLevelRequirement, bool isVipTipsShow);
std::shared_ptr<clsOneRewardMsgBoxWindow> Open(int itemId, int num, int vipLevelRequirement, bool isVipTipsShow);

}  // namespace ONE_REWARD_MSG_BOX

namespace TASK_HONOR_ITEM_WINDOW {

inline constexpr int kTypeDailyTask = 1;
inline constexpr int kTypeAchievement = 2;

class clsTaskHonorItemWindow : public WINDOW_BASE::clsWindowBase {
 public:
  // Entries by the ids of REWARD_ENTRIES; the first three are shown.
  clsTaskHonorItemWindow(ItemPairList rewards, int type, std::string taskName);

 private:
  void Init() override;
  void afterClose() override;

  ItemPairList rewards_;
  int type_;
  std::string taskName_;
  std::set<int> rolesAtCreation_;
};

// The lists must be as long as each other.
std::shared_ptr<clsTaskHonorItemWindow> Create(const std::vector<int>& itemList, const std::vector<int>& numList,
                                               int type, std::string taskName);
std::shared_ptr<clsTaskHonorItemWindow> Open(const std::vector<int>& itemList, const std::vector<int>& numList,
                                             int type, std::string taskName);

}  // namespace TASK_HONOR_ITEM_WINDOW

}  // namespace tormelix
