// The lottery's screen: the gas and spar draws, once or ten times, the special draw with its showcase, the count of
// free gas draws and the time to the next free one.
#pragma once

#include "content/rules/lottery.h"
#include "screens/common/features.h"
#include "screens/lottery/lottery_model.h"
#include "ui/ui_base.h"
#include "ui/window/touch_lock.h"

namespace tormelix {

// clang-format off
namespace ARMATURE { class clsArmature; }
namespace COUNTDOWN { class clsCountDown; }
// clang-format on

namespace LOTTERY {

enum class DrawKind { Single, Ten };

// One of the five draw buttons of the panel.
struct LotteryButton {
  std::string path;  // Of the layout's button.
  int lotteryId = 0;
  DrawKind kind = DrawKind::Single;
  LotteryMode mode = LOTTERY_MODE_NORMAL;  // The draw that a tap makes now.
  std::string idleArmature;
  std::string openArmature;
  std::shared_ptr<ARMATURE::clsArmature> armature;
  std::shared_ptr<COUNTDOWN::clsCountDown> countdown;  // Single draws only, while one waits to become free.
};

class clsLotteryUI : public UI_BASE::clsUIBase, public InstanceRecord<clsLotteryUI> {
 public:
  clsLotteryUI(SCENE::clsScene& scene, FEATURES::BackCb backCb);

  LOTTERY_MODEL::clsLotteryModel& GetModel() const { return *model_; }

  // From the model's first answer: refreshes and enables the gas and spar buttons, then sets up the special draw.
  void UpdateLotteryStatus();
  void RefreshBtnStatus(LotteryButton& button);
  // Draws with the button's present mode.
  void OnLotteryBtnClick(LotteryButton& button);
  void OnSpecialLotteryBtnClick(LotteryButton& button);

  // Null for a path that names no draw button.
  LotteryButton* FindButton(std::string_view path);

 private:
  void Init() override;
  void OnRelease() override;

  void setUpButton(LotteryButton& button);
  void setUpSpecial();
  // The icons of the special draw's prizes, and the descriptions that a press on one shows.
  void fillShowcase();
  void showItemDesc(int itemTypeId);
  void hideItemDesc();
  void onDrawBtnTouched(LotteryButton& button);
  void onSpecialBtnTouched(LotteryButton& button);
  void playIdle(LotteryButton& button);
  void placeFigure(LotteryButton& button, const std::string& armature);
  void showReward(LotteryButton& button, const TypedRewardMap& rewardMap,
                  const std::optional<std::vector<TypedRewardMap>>& rewardList);
  // What a draw's reply does: the screen takes touches again, and the button and the prize are shown.
  LOTTERY_MODEL::DrawCallback onDrawn(LotteryButton& button);
  void lock();
  void unlock();
  void close();
  void refreshAfterForeground();
  void restartCountdowns();
  void followDay();
  // Asks for the records, and asks again on a later check if no answer has come by then.
  void askRecords(std::function<void()> onRecords);
  void updateFreeCounter();

  SCENE::clsScene& scene_;
  FEATURES::BackCb backCb_;
  std::shared_ptr<LOTTERY_MODEL::clsLotteryModel> model_;
  std::vector<LotteryButton> buttons_;
  bool specialReady_ = false;
  // When the records are next asked for: at the end of their day, or a little after an ask that has had no answer.
  int64_t recordsEnd_ = 0;
  WINDOW_BASE::TouchLock lock_;
  std::shared_ptr<PROTO::clsProto> itemDesc_;
};

// Builds the panel on the mode's scene.
void LoadUI(SCENE::clsScene& scene, FEATURES::BackCb backCb);
// The open panel, or null.
std::shared_ptr<clsLotteryUI> GetInstance();

// Registers the mode.
void Init();

}  // namespace LOTTERY
}  // namespace tormelix
