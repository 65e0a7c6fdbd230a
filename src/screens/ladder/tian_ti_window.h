// The ladder screen: the ranks around the player as 150 planets on a spiral seen in perspective, dragged and flung
// along it; the cooldown, the challenges left, and the buttons of the mode. The controller (tian_ti.h) gives it every
// number and the action of every button; the three dialogs of the ladder are here too.
#pragma once

#include "content/messages/tian_ti.h"
#include "content/rules/ladder.h"
#include "content/tables/tianti_table.h"
#include "core/event_type.h"
#include "core/timer.h"
#include "screens/common/guide_targets.h"
#include "screens/common/names_above.h"
#include "screens/ladder/spiral.h"
#include "ui/ui_base.h"
#include "ui/widget/drag_fling.h"
#include "ui/window/window_base.h"

namespace tormelix::AUTO_SCROLL_BG {
class clsAutoScrollBg;
}
namespace tormelix::COUNTDOWN {
class clsCountDown;
}
namespace tormelix::PLANET {
class clsWidget;
}
namespace tormelix::SCENE {
class clsScene;
}

namespace tormelix::TIAN_TI_WINDOW {

inline constexpr int PLANET_COUNT = LADDER::kPlanetCount;
inline constexpr int SUFFIX_CNT = 10;
inline constexpr double PLANET_DIST = 650;
inline constexpr double EYE_SCREEN_DIST = 626.4;
inline constexpr double EYE_RADIUS = 1200;
inline constexpr double PHI = 60;
// About 10.47, in planets a second, since the glide adds speed times time straight to the
// progress.
inline constexpr double MAX_RAD_W = 5 * 3.141592653589793 / 1.5;
// Chosen so that a glide from full speed stops in about 1.33 seconds; one at half speed takes half
// as long.
inline constexpr double RAD_ACC = MAX_RAD_W / 1.3333333333333333;
// The width of the span around the camera in which planets show their names and take touches, half
// of it to each side.
inline constexpr int BTN_TOUCHABLE_CNT = 7;
// Must stay below -1, the order of the layer that holds the planets, or the background would cover
// them.
inline constexpr int BACKGROUND_ZORDER = -2;
inline constexpr int TIANTI_FIGHT_TIMES = LADDER::kFightTimes;
inline constexpr int TIANTI_COUNTDOWN = LADDER::kCooldownSeconds;
inline constexpr int kPlanetsAFrame = 5;

// Sent for each planet as it is made, while the list is still being filled. Index runs from 1 to
// Total, and the widget belongs to the window.
struct PlanetCreated {
  PLANET::clsWidget* Widget = nullptr;
  int Index = 0;
  int Total = 0;
};
inline constexpr EventType<PlanetCreated> EVENT_CREATE_PLANET{"EVENT_CREATE_PLANET"};
inline constexpr EventType<> EVENT_LOAD_DATA_SUCC{"EVENT_LOAD_DATA_SUCC"};
// Sent by every SetCurProg, even with an unchanged value, and before the planets have moved to
// their new places.
inline constexpr EventType<> EVENT_CURPROG_CHANGE{"EVENT_CURPROG_CHANGE"};

// Expects LoadData first, then the rank data once EVENT_LOAD_DATA_SUCC has come. The callbacks may
// be empty, as each is tested before its call.
class clsWindow : public UI_BASE::clsUIBase, public InstanceRecord<clsWindow>, public GUIDE_TARGETS::Ladder {
 public:
  using PlanetClickCb = std::function<void(PLANET::clsWidget& planet, int countDown, int challengesLeft)>;
  using RankBtnCb = std::function<void(engine::Widget& button)>;

  // The scene is kept by reference, so it must outlive the window.
  explicit clsWindow(SCENE::clsScene& scene);

  void LoadData();
  void UpdateRankInfo(const msg::tian_ti::RankMap& rankInfoMap);
  void SetSelfRank(std::optional<int> rank);
  std::optional<int> GetSelfRank() const override { return selfRank_; }
  void JumpToRank(int rank);
  void PlayEnterAnimate(double delay, double duration, std::optional<int> toRank = {}, std::optional<int> fromIdx = {});
  void UpdateCountDown(int seconds, std::function<void()> clearCb = {});
  void UpdateFightTimes(int used, std::function<void()> buyCb = {});
  // Kept for GetResetTimes alone; it changes neither the label nor the buttons.
  void SetResetTimes(int times) { resetTimes_ = times; }
  int GetResetTimes() const { return resetTimes_; }
  // The seconds given at the start of the cooldown, or 0 when there is none; not the seconds left.
  int GetCountDown() const { return countDown_; }
  int GetFightTimes() const { return fightTimes_; }

  void SetPlanetClickCb(PlanetClickCb callback) { planetClickCb_ = std::move(callback); }
  void SetTroopSettingCb(std::function<void()> callback) { troopSettingCb_ = std::move(callback); }
  void SetRankBtnCb(RankBtnCb callback) { rankBtnCb_ = std::move(callback); }
  void SetBackCb(std::function<void()> callback) { backCb_ = std::move(callback); }

  double GetCurProg() const { return curProg_; }
  void SetCurProg(double progress);
  // Is 0 until all planets are made, which also makes the lookups by number return null.
  int GetTotalSize() const { return static_cast<int>(planetList_.size()); }

  // Locators of the guide.
  std::optional<int> GetIndexByRank(int rank) const override;
  // Null for a number outside 1 to GetTotalSize().
  PLANET::clsWidget* GetPlanetWidgetByIndex(int index) const;
  engine::Widget* GetPlanetWidgetByIndexNew(int index) const override;
  PLANET::clsWidget* GetPlanetWidgetByRank(int rank) const;

 private:
  void Init() override;
  void OnRelease() override;

  void config();
  void initPlanets(int total);
  void buildEventLayer();
  void setCameraFocus(double progress);
  void update();
  void onPlanetClick(PLANET::clsWidget& planet);
  void setBgW(double w);

  void onTouchBegan(const engine::Touch& touch);
  void onTouchMoved(const engine::Touch& touch);
  void onTouchEnded(engine::Touch& touch);
  void enableAutoRotate();
  void stopAutoRotate();
  void toggleTopTurn();
  void rotateTo(double from, double to, double seconds, std::function<void()> callback, double factor = 0.3);
  void armArrows();
  void armArrow(std::string_view path, int direction);
  void showArrows();
  void stepArrow(int direction);

  SCENE::clsScene& scene_;
  SpiralGeometry geometry_;
  // Counted in planets and not whole: 4.5 looks halfway between planets 4 and 5.
  double curProg_ = 1;
  std::vector<std::shared_ptr<PLANET::clsWidget>> planetList_;
  // The planets made so far; emptied into planetList_ in one move when the last is done.
  std::vector<std::shared_ptr<PLANET::clsWidget>> building_;
  // From rank to planet number, which starts at 1. Holds only ranks that were given a planet.
  std::map<int, int> rankMapping_;
  std::optional<int> selfRank_;
  int countDown_ = 0;
  int fightTimes_ = 0;
  int resetTimes_ = 0;
  // The signed speed that the last finger move left for the glide, in planets a second; positive
  // runs towards higher numbers.
  double autoRotateRadW_ = 0;

  engine::NodePtr eventLayer_;
  // The planets, their names drawn over all of them.
  std::shared_ptr<NAMES_ABOVE::Layer> container_;
  std::shared_ptr<AUTO_SCROLL_BG::clsAutoScrollBg> bgObj_;
  std::shared_ptr<COUNTDOWN::clsCountDown> countDownObj_;
  // One key for each kind of motion, so that starting a motion again can first remove the one
  // still running.
  TIMER::TimerKey timerId_, autoRotateTimerId_, rotateTimerId_, buildTimerId_, arrowTimerId_;
  int rankedCount_ = PLANET_COUNT;  // Planets beyond are hidden.
  // While false the arrows stay hidden wherever the camera is.
  bool arrowsArmed_ = false;
  bool isTurnedToTop_ = false;
  // The button's own text, kept while it shows the way back.
  std::string restLabel_;
  // Raised whenever progress, ranks or planets change, and lowered by update.
  bool needsUpdate_ = true;
  DRAG_FLING::clsFingerTrack finger_;

  std::function<void()> backCb_, troopSettingCb_;
  PlanetClickCb planetClickCb_;
  RankBtnCb rankBtnCb_;
};

std::shared_ptr<clsWindow> Create(SCENE::clsScene& scene);
// The window of the last Create, or null; null too once it is released.
std::shared_ptr<clsWindow> GetInstance();
int GetPlanetCount();
std::string GetBackgroundImg();

// The dialogs: each is made here and opened by the caller.
class clsOwnWindow : public WINDOW_BASE::clsWindowBase {
 public:
  clsOwnWindow(int ownRank, const TianTiRewardRow& ownReward, int nextRank, std::optional<TianTiRewardRow> nextReward,
               std::function<void()> callback);

 private:
  void Init() override;
  void fill(std::string_view slots, const TianTiRewardRow& reward);

  int ownRank_;
  TianTiRewardRow ownReward_;
  int nextRank_;
  // Empty when the caller has no next reward to give. The rows are held as copies, so the caller's
  // need not last as long as the dialog.
  std::optional<TianTiRewardRow> nextReward_;
  std::function<void()> callBack_;
};

// A price, perhaps the purchases left, and OK or cancel.
class clsPriceWindow : public WINDOW_BASE::clsWindowBase {
 protected:
  // Protected, so this dialog is only made through the two kinds below, which differ in whether
  // they take a count of purchases.
  clsPriceWindow(std::string jsonPath, int price, std::optional<int> times, std::function<void()> okCb);

 private:
  void Init() override;

  int price_;
  std::optional<int> times_;
  std::function<void()> okCb_;
};

class clsClearCDWindow : public clsPriceWindow {
 public:
  clsClearCDWindow(int price, std::function<void()> okCb);
};

class clsAddTimesWindow : public clsPriceWindow {
 public:
  clsAddTimesWindow(int price, int times, std::function<void()> okCb);
};

std::shared_ptr<clsOwnWindow> CreateOwnWindow(int ownRank, const TianTiRewardRow& ownReward, int nextRank,
                                              std::optional<TianTiRewardRow> nextReward,
                                              std::function<void()> callback);
std::shared_ptr<clsClearCDWindow> CreateClearCDWindow(int price, std::function<void()> okCb);
std::shared_ptr<clsAddTimesWindow> CreateAddTimesWindow(int price, int times, std::function<void()> okCb);

}  // namespace tormelix::TIAN_TI_WINDOW
