/*
 * Runs the ladder screen around one number, curProg_, the place on the spiral that the camera
 * looks at, where 1 is the first planet. Drags, glides, arrow buttons and timed turns change it
 * through SetCurProg, which raises a flag; update then places the planets on its next tick.
 * LoadData builds the planets in batches, and the list stays empty until EVENT_LOAD_DATA_SUCC, so
 * rank data must wait for that event. UpdateRankInfo comes before SetSelfRank, because the second
 * looks its rank up in the map that the first fills.
 */
#include "screens/ladder/tian_ti_window.h"
#include "screens/common/guide_targets.h"

#include <cmath>

#include "core/hook.h"
#include "core/log.h"
#include "core/step_hook.h"
#include "core/timer.h"
#include "engine/director.h"
#include "engine/widgets/button.h"
#include "player/user.h"
#include "screens/common/common_rule_window.h"
#include "screens/common/features.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/main_panel.h"
#include "screens/ladder/planet.h"
#include "screens/ladder/tian_ti_history.h"
#include "ui/scene.h"
#include "ui/widget/auto_scroll_bg.h"
#include "ui/widget/countdown.h"

namespace tormelix::TIAN_TI_WINDOW {
namespace {

constexpr double kDesignWidth = 1280;
// 64 units: a touch that ends nearer than this to its start is a tap.
constexpr double kTapDistance = kDesignWidth / 20;
constexpr double kBgDriftPerSpeed = 50;
// The background moves by a fifth of the finger's travel, so it seems farther away than the
// planets.
constexpr double kBgShareOfDrag = 5;
// In planets for each tick: an arrow held for five ticks moves the camera by one planet.
constexpr double kArrowStep = 0.2;
constexpr double kArrowBgSpeed = 20;
constexpr double kArrowRestBgSpeed = 0.2;
// How far the names of the planets at the ends stay from the screen's sides.
constexpr double kEdgeRoom = 16;
constexpr std::string_view kArrowPressed = "publish/ui/common/btn_left_2.png";
constexpr std::string_view kArrowNormal = "publish/ui/common/btn_left_1.png";
constexpr std::string_view kPlaceholderName = "玩家名字";
constexpr std::string_view kTopListLabel = "返  回";
constexpr double kTopTurnPlanet = 2;
constexpr double kTopTurnSeconds = 1;

}  // namespace

clsWindow::clsWindow(SCENE::clsScene& scene)
    : clsUIBase({.jsonPath = GUIDE_TARGETS::LayoutPath(GUIDE_TARGETS::Ladder::kLayout), .parent = &scene.GetCProto()}),
      scene_(scene) {
  // radiusA is 256 here. It also sets the feel of a drag, as 256 units of finger travel make one
  // planet of progress.
  geometry_ = {.radiusA = kDesignWidth / 5,
               .planetDist = PLANET_DIST,
               .eyeScreenDist = EYE_SCREEN_DIST,
               .eyeRadius = EYE_RADIUS,
               .phi = PHI,
               .suffixCount = SUFFIX_CNT};
}

void clsWindow::Init() {
  clsUIBase::Init();
  GUIDE_ANCHORS::Register(*this);
  config();
  buildEventLayer();
  timerId_ = TIMER::ObjCallFre(this, 0, [this] { update(); });
  MAIN_PANEL::UpdateStatus({});
  AddEventListener(*this, EVENT_LOAD_DATA_SUCC, [] { HOOK::DoStep(GUIDE_STEP::StartTianTi_3); });
  // Every change of progress comes through here, so the arrows vanish and return at the two ends
  // without the moving code knowing of them.
  AddEventListener(*this, EVENT_CURPROG_CHANGE, [this] { showArrows(); });
}

// Both lists are gone through, because the window can be let go while planets are still being
// built. Clearing the callbacks also drops whatever they captured.
void clsWindow::OnRelease() {
  for (auto& planet : planetList_) ReleaseAndReset(planet);
  for (auto& planet : building_) ReleaseAndReset(planet);
  planetList_.clear();
  building_.clear();
  ReleaseAndReset(countDownObj_);
  ReleaseAndReset(bgObj_);
  backCb_ = troopSettingCb_ = nullptr;
  planetClickCb_ = nullptr;
  rankBtnCb_ = nullptr;
  clsUIBase::OnRelease();
}

void clsWindow::config() {
  for (const std::string_view hidden : {"btn_start", "surplus_panel.btn_buy", "btn_left", "btn_right"}) {
    SetVisible(hidden, false);
  }
  SetBtnClickedCB("panel.btn_ranking", [this] {
    // The callback is looked up at the click, not here, so SetRankBtnCb may be called at any time
    // after Init.
    if (rankBtnCb_) return rankBtnCb_(Child("panel.btn_ranking"));
    toggleTopTurn();
  });
  SetBtnClickedCB("panel.btn_arrange", [this] {
    if (troopSettingCb_) troopSettingCb_();
  });
  SetBtnClickedCB("panel.btn_rule", [] { COMMON_RULE_WINDOW::OpenByTagName("TianTi"); });
  SetBtnClickedCB("panel.btn_video", [] { TIAN_TI_HISTORY::Open(); });
  SetBtnClickedCB("panel.btn_reward", [] { FEATURES::Open(FEATURES::Window{"SHOP_TIANTI"}); });
}

void clsWindow::LoadData() {
  SetBtnClickedCB("btn_close", [this] {
    // Runs a copy, because the callback may release this window, and OnRelease empties backCb_
    // while the call is still under way.
    if (const auto back = backCb_) back();
    Release();
  });
  bgObj_ = AUTO_SCROLL_BG::Create(std::string(GetBackgroundImg()));
  bgObj_->SetVelocity(0, 0);
  bgObj_->AddTo(GetCProto(), BACKGROUND_ZORDER);
  bgObj_->GetCProto().SetPosition(GetDirector().GetVisibleSize().Center());
  initPlanets(PLANET_COUNT);
}

void clsWindow::buildEventLayer() {
  eventLayer_ = GetDirector().Make();
  // The layer lies at -1, between the background at BACKGROUND_ZORDER and the window's own
  // controls.
  GetCProto().AddChild(eventLayer_, -1);
  container_ = GetDirector().Make<NAMES_ABOVE::Layer>();
  const engine::Size screen = GetDirector().GetVisibleSize();
  container_->SetPosition(screen.width / 2, screen.height / 3);
  eventLayer_->AddChild(container_, -1);
  // Above the planets, so that it hears a touch first and can keep a long drag's release from their buttons.
  const engine::NodePtr dragNode = GetDirector().Make();
  eventLayer_->AddChild(dragNode, 1);
  dragNode->AddTouchListener({
      .began =
          [this](engine::Touch& touch) {
            onTouchBegan(touch);
            return true;
          },
      .moved = [this](engine::Touch& touch) { onTouchMoved(touch); },
      .ended = [this](engine::Touch& touch) { onTouchEnded(touch); },
      // A cancelled touch ends the drag where it is, without a glide.
      .cancelled = [this](engine::Touch&) { autoRotateRadW_ = 0; },
  });
}

// Builds kPlanetsAFrame planets a tick, so that making them all does not hold up one frame: 150
// planets take 30 ticks, and the tick after that finishes. They gather in building_, so other
// methods see either no planets or the full set.
void clsWindow::initPlanets(int total) {
  building_.clear();
  buildTimerId_ = TIMER::ObjCallFre(this, 0, [this, total] {
    if (static_cast<int>(building_.size()) >= total) {
      TIMER::ObjRemoveTimer(this, buildTimerId_);
      planetList_ = std::exchange(building_, {});
      // Earlier ticks of update have already lowered the flag while there was nothing to place, so
      // it is raised again.
      needsUpdate_ = true;
      // Sent last, when the list is in place, so a listener can use the planets at once.
      DispatchEvent(EVENT_LOAD_DATA_SUCC);
      return;
    }
    for (int made = 0; made < kPlanetsAFrame && static_cast<int>(building_.size()) < total; ++made) {
      const int index = static_cast<int>(building_.size()) + 1;
      const auto planet = PLANET::Create(index, std::string(kPlaceholderName));
      // Hidden until setCameraFocus gives it a place; otherwise the unplaced planets would show in
      // a heap.
      planet->SetVisible(false);
      planet->SetClickCb([this](PLANET::clsWidget& tapped) { onPlanetClick(tapped); });
      planet->AddTo(*container_);
      container_->Lift(planet->GetNameNode());
      building_.push_back(planet);
      DispatchEvent(EVENT_CREATE_PLANET, {.Widget = planet.get(), .Index = index, .Total = total});
    }
  });
}

// Moves no planet itself, so several calls between two ticks cost one placement. The value is
// taken as it is: the range is the callers' care.
void clsWindow::SetCurProg(double progress) {
  curProg_ = progress;
  needsUpdate_ = true;
  DispatchEvent(EVENT_CURPROG_CHANGE);
}

void clsWindow::update() {
  if (!needsUpdate_) return;
  needsUpdate_ = false;
  setCameraFocus(curProg_);
}

// Looks at all planets each time, as any of them may have come into view or left it.
void clsWindow::setCameraFocus(double progress) {
  const int total = GetTotalSize();
  if (total == 0) return;
  const SpiralCamera camera(geometry_, total, progress);
  const double screenWidth = GetDirector().GetVisibleSize().width;
  for (int index = 1; index <= total; ++index) {
    PLANET::clsWidget& planet = *planetList_[static_cast<size_t>(index - 1)];
    // The limit is 3.5 planets to either side: at progress 10 the planets 7 to 13 are near, which
    // is seven. Exactly halfway, at 10.5, both 7 and 14 fall out and six remain.
    const bool isNear = std::abs(progress - index) < BTN_TOUCHABLE_CNT / 2.0;
    planet.SetIsInfoVisible(isNear);
    // A planet that no rank has reached stands for nobody.
    const PlanetPlace place = index <= rankedCount_ ? camera.Place(index) : PlanetPlace{};
    planet.SetVisible(place.visible);
    planet.SetTouchEnabled(place.visible && isNear);
    if (!place.visible) continue;
    engine::Node& node = planet.GetCProto();
    node.SetPosition(place.position);
    node.SetScale(place.scale);
    node.SetZOrder(place.zOrder);
    // Done after the position and scale are set, as the room left for the names depends on them.
    if (isNear) planet.KeepInfoWithin(kEdgeRoom, screenWidth - kEdgeRoom);
  }
}

void clsWindow::onPlanetClick(PLANET::clsWidget& planet) {
  if (planetClickCb_) planetClickCb_(planet, countDown_, TIANTI_FIGHT_TIMES - fightTimes_);
}

void clsWindow::setBgW(double w) {
  if (bgObj_) bgObj_->SetVX(kBgDriftPerSpeed * w);
}

void clsWindow::onTouchBegan(const engine::Touch& touch) {
  finger_.Begin(touch.position, TIMER::GetFrameTime());
  autoRotateRadW_ = 0;
  setBgW(0);
  // A finger put down catches a running glide. The speed was zeroed above, so a touch that never
  // moves has nothing to glide with.
  stopAutoRotate();
}

void clsWindow::onTouchMoved(const engine::Touch& touch) {
  const double delta = touch.position.x - touch.previous.x;
  finger_.Move(touch.position, TIMER::GetFrameTime());
  const double elapsed = finger_.Last().time - finger_.Previous().time;
  // Two moves with the same time stamp would divide by zero, so they count as no speed. Otherwise,
  // 25.6 units in 0.02 seconds are a tenth of a planet, and w is 5.
  double w = elapsed > 0 ? delta / geometry_.radiusA / elapsed : 0;
  if (std::abs(w) > MAX_RAD_W) {
    // A faster finger is held to the limit with its direction kept, and the background skips this
    // move.
    w = std::copysign(MAX_RAD_W, w);
  } else if (bgObj_) {
    bgObj_->SetMoveNodePosition(bgObj_->GetMoveNodePosition() + engine::Vec2{-delta / kBgShareOfDrag, 0});
  }
  // The sign turns round because pulling the planets to the right brings up those with lower
  // numbers.
  autoRotateRadW_ = -w;
  // Only the lower end is held during the drag. The glide that follows the release holds both.
  SetCurProg(std::max(1.0, curProg_ - delta / geometry_.radiusA));
}

void clsWindow::onTouchEnded(engine::Touch& touch) {
  // The close button, under the same touch, may have let the window go already.
  if (IsReleased()) return;
  enableAutoRotate();
  const engine::Vec2 moved = touch.position - touch.start;
  // The distance runs straight from start to end, so a drag that returns to where it began is
  // still a tap. From 64 units on, the touch is stopped here and opens no planet.
  if (std::hypot(moved.x, moved.y) >= kTapDistance) touch.Stop();
}

// Slows the speed left by the drag evenly, by RAD_ACC a second, until it is used up or an end of
// the spiral is reached. An earlier glide is removed first, so two never push the camera together.
void clsWindow::enableAutoRotate() {
  stopAutoRotate();
  autoRotateTimerId_ = TIMER::ObjCallFre(this, 0, [this] {
    const double dt = engine::kStepSeconds;
    const double total = GetTotalSize();
    const double w = autoRotateRadW_;
    const double sign = w > 0 ? 1 : -1;
    setBgW(w);
    const double slowed = w - sign * RAD_ACC * dt;
    autoRotateRadW_ = slowed;
    // A product of 0 or less means that this step reached or crossed zero speed. Without the test
    // the braking would push the camera back the other way. A speed of 0 stops on the first step.
    bool stop = w * slowed <= 0;
    double progress = curProg_ + slowed * dt;
    if (progress < 1) {
      progress = 1;
      stop = true;
      setBgW(0);
    } else if (progress > total) {
      progress = total;
      stop = true;
      setBgW(0);
    }
    SetCurProg(progress);
    if (stop) {
      autoRotateRadW_ = 0;
      stopAutoRotate();
    }
  });
}

void clsWindow::stopAutoRotate() { TIMER::ObjRemoveTimer(this, autoRotateTimerId_); }

// Speed climbs evenly to its peak during the first part of the time, set by factor, and falls
// evenly to zero in the rest. From 1 to 11 in 2 seconds with 0.3, the peak is 10 planets a second,
// reached after 0.6 seconds at planet 4; the other 7 planets take 1.4 seconds. A new turn replaces
// a running one, whose callback is then never called.
void clsWindow::rotateTo(double from, double to, double seconds, std::function<void()> callback, double factor) {
  TIMER::ObjRemoveTimer(this, rotateTimerId_);
  // The area under a triangle of speed is half its height times its base, hence the 2.
  const double peak = 2 * (to - from) / seconds;
  const double rise = factor * seconds;
  auto elapsed = std::make_shared<double>(0);
  rotateTimerId_ = TIMER::ObjCallFre(this, 0, [=, this, callback = std::move(callback)] {
    const double tau = (*elapsed += engine::kStepSeconds);
    if (tau < rise) {
      const double acceleration = peak / rise;
      SetCurProg(from + acceleration * tau * tau / 2);
      setBgW(acceleration * tau);
    } else if (tau < seconds) {
      const double sigma = tau - rise;
      const double braking = -peak / (seconds - rise);
      SetCurProg(from + peak * rise / 2 + peak * sigma + braking * sigma * sigma / 2);
      setBgW(peak + braking * sigma);
    } else {
      // Sets the target itself, so no rounding of the steps remains in the progress.
      SetCurProg(to);
      setBgW(0);
      // Removed before the callback, which may start another turn under the same key.
      TIMER::ObjRemoveTimer(this, rotateTimerId_);
      if (callback) callback();
    }
  });
}

// Without an action of its own, the top-list button turns the spiral to the top and back to the own planet.
void clsWindow::toggleTopTurn() {
  auto& button = Child("panel.btn_ranking");
  auto& label = button.Get<engine::Widget>("text");
  isTurnedToTop_ = !isTurnedToTop_;
  if (isTurnedToTop_) {
    restLabel_ = label.GetText();
    label.SetText(std::string(kTopListLabel));
  } else {
    label.SetText(restLabel_);
  }
  // Without a rank, or with one that is not on the map, the way back leads to planet 1.
  const std::optional<int> own = selfRank_ ? GetIndexByRank(*selfRank_) : std::nullopt;
  const double target = isTurnedToTop_ ? kTopTurnPlanet : own.value_or(1);
  // Locked until the turn's callback opens it again, so the label and the camera's direction
  // cannot get out of step through quick taps.
  button.SetTouchable(false);
  UI_BASE::SetCNodeGray(button, true);
  rotateTo(curProg_, target, kTopTurnSeconds, [this] {
    auto& turned = Child("panel.btn_ranking");
    turned.SetTouchable(true);
    UI_BASE::SetCNodeGray(turned, false);
  });
}

// toRank is a rank but fromIdx is the number of a planet, and the two differ once the map skips
// ranks. With no target found, the turn goes from the start to itself; it still takes its time and
// ends by freeing the button and the arrows.
void clsWindow::PlayEnterAnimate(double delay, double duration, std::optional<int> toRank, std::optional<int> fromIdx) {
  auto& rankButton = Child("panel.btn_ranking");
  rankButton.SetTouchable(false);
  UI_BASE::SetCNodeGray(rankButton, true);
  // Must be off during the turn, because each SetCurProg calls showArrows, which would bring the
  // hidden arrows back.
  arrowsArmed_ = false;
  SetVisible("btn_left", false);
  SetVisible("btn_right", false);
  TIMER::ObjCallOnce(this, delay, [this, duration, toRank, fromIdx] {
    // Read after the delay, so a SetSelfRank made in the meantime counts.
    const std::optional<int> rank = toRank ? toRank : selfRank_;
    const std::optional<int> target = rank ? GetIndexByRank(*rank) : std::nullopt;
    rotateTo(fromIdx.value_or(1), target.value_or(fromIdx.value_or(1)), duration, [this] {
      auto& button = Child("panel.btn_ranking");
      button.SetTouchable(true);
      UI_BASE::SetCNodeGray(button, false);
      // The guide's dialogue, if one is open, takes taps again.
      HOOK::DoHook(HOOK::HookType::TianTiEnterAnimateEnd);
      armArrows();
    });
  });
}

void clsWindow::armArrows() {
  if (!arrowsArmed_) {
    armArrow("btn_left", 1);
    armArrow("btn_right", -1);
  }
  // Set before showArrows, which does nothing while it is false.
  arrowsArmed_ = true;
  showArrows();
}

// direction is 1 towards planet 1 and -1 towards the last planet. Leaving the button, lifting the
// finger and a cancelled touch all end the hold in the same way.
void clsWindow::armArrow(std::string_view path, int direction) {
  auto& button = Child<engine::Button>(path);
  const auto release = [this, direction, &button] {
    button.SetImage(kArrowNormal);
    TIMER::ObjRemoveTimer(this, arrowTimerId_);
    setBgW(kArrowRestBgSpeed * direction);
  };
  button.SetTouchHandler([this, direction, release, &button](engine::Widget&, const engine::Touch& touch) {
    switch (touch.phase) {
      case engine::TouchPhase::Began:
        if (!button.IsVisible()) return;
        button.SetImage(kArrowPressed);
        // Both arrows share one timer key, so pressing the second takes over from the first.
        TIMER::ObjRemoveTimer(this, arrowTimerId_);
        arrowTimerId_ = TIMER::ObjCallFre(this, 0, [this, direction] { stepArrow(direction); });
        return;
      case engine::TouchPhase::Moved:
        // Sliding off ends the hold, and sliding back does not resume it, since only a new press
        // starts the timer.
        if (!button.Accepts(touch.position)) release();
        return;
      case engine::TouchPhase::Ended:
      case engine::TouchPhase::Cancelled: release(); return;
    }
  });
}

void clsWindow::stepArrow(int direction) {
  const bool atEnd = direction > 0 ? curProg_ <= 1 : curProg_ >= PLANET_COUNT;
  // At an end the timer runs on until release, but the progress stays.
  if (atEnd) return setBgW(kArrowRestBgSpeed * direction);
  setBgW(kArrowBgSpeed * direction);
  SetCurProg(curProg_ - kArrowStep * direction);
}

void clsWindow::showArrows() {
  if (!arrowsArmed_) return;
  SetVisible("btn_left", curProg_ > 1);
  SetVisible("btn_right", curProg_ < PLANET_COUNT);
}

// Gives the planets to the ranks in the map's order, without gaps: ranks 1, 2, 98 and 99 take
// planets 1 to 4, and GetIndexByRank(98) is then 3. Before the planets are built every rank is
// refused with a warning.
void clsWindow::UpdateRankInfo(const msg::tian_ti::RankMap& rankInfoMap) {
  rankMapping_.clear();
  int index = 0;
  for (const auto& [rank, entry] : rankInfoMap) {
    if (index >= GetTotalSize() || rank < 1) {
      GPWarnf("the ladder has no planet for rank {}", rank);
      continue;
    }
    PLANET::clsWidget& planet = *planetList_[static_cast<size_t>(index)];
    planet.SetName(entry.Name);
    planet.SetRank(rank);
    // The index grows only here, so a refused rank uses up no planet.
    rankMapping_[rank] = ++index;
  }
  // Planets after this one keep their old names but are hidden by setCameraFocus.
  rankedCount_ = index;
  needsUpdate_ = true;
}

// Call it again after each UpdateRankInfo, which writes the map's names over the player's own and
// may give the rank another planet. A null rank takes the effect off every mapped planet.
void clsWindow::SetSelfRank(std::optional<int> rank) {
  selfRank_ = rank;
  for (const auto& [held, index] : rankMapping_) {
    if (!rank || held != *rank) planetList_[static_cast<size_t>(index - 1)]->RemoveEffect();
  }
  if (!rank) return;
  PLANET::clsWidget* own = GetPlanetWidgetByRank(*rank);
  if (!own) return GPWarnf("the own rank {} is not on the ladder's map", *rank);
  own->PlayEffect();
  own->SetName(USER::GetPlayer().GetNickName());
}

void clsWindow::JumpToRank(int rank) {
  const std::optional<int> index = GetIndexByRank(rank);
  if (!index) return;
  SetCurProg(*index);
  // Placed at once rather than on the next tick, so the caller can already use the planets'
  // positions.
  update();
}

void clsWindow::UpdateCountDown(int seconds, std::function<void()> clearCb) {
  // Keeps the starting figure while the clock runs, and drops to 0 only when it ends.
  countDown_ = seconds;
  // The old clock goes first, also when the new time is 0; left running, its end would hide a
  // button that a newer cooldown has shown.
  ReleaseAndReset(countDownObj_);
  auto& button = Child("btn_start");
  const bool isCooling = seconds > 0;
  button.SetEnabled(isCooling);
  button.SetTouchable(isCooling);
  button.SetVisible(isCooling);
  if (!isCooling) return;
  countDownObj_ = COUNTDOWN::Create(Child("btn_start.time"), {.formatter =
                                                                  [](const COUNTDOWN::TimeObj& time) {
                                                                    return fmt::format("{:02}:{:02}", time.min,
                                                                                       static_cast<int>(time.sec));
                                                                  },
                                                              .onEnd =
                                                                  [this] {
                                                                    SetVisible("btn_start", false);
                                                                    countDown_ = 0;
                                                                  }});
  countDownObj_->Start(seconds > 0 ? seconds : TIANTI_COUNTDOWN);
  SetBtnClickedCB("btn_start", [clearCb = std::move(clearCb)] {
    if (clearCb) clearCb();
  });
}

void clsWindow::UpdateFightTimes(int used, std::function<void()> buyCb) {
  fightTimes_ = used;
  // The label stops at 0 even when more challenges were used than the limit.
  SetLabelText("surplus_panel.surplus", "{}", std::max(TIANTI_FIGHT_TIMES - used, 0));
  auto& buy = Child("surplus_panel.btn_buy");
  const bool isUsedUp = used >= TIANTI_FIGHT_TIMES;
  buy.SetVisible(isUsedUp);
  buy.SetEnabled(isUsedUp);
  buy.SetTouchable(isUsedUp);
  SetBtnClickedCB("surplus_panel.btn_buy", [buyCb = std::move(buyCb)] {
    if (buyCb) buyCb();
  });
}

std::optional<int> clsWindow::GetIndexByRank(int rank) const {
  const auto found = rankMapping_.find(rank);
  return found == rankMapping_.end() ? std::nullopt : std::optional(found->second);
}

// Numbers start at 1, so planet 1 is element 0. The window keeps ownership, and the pointer must
// not outlive it.
PLANET::clsWidget* clsWindow::GetPlanetWidgetByIndex(int index) const {
  if (index < 1 || index > GetTotalSize()) return nullptr;
  return planetList_[static_cast<size_t>(index - 1)].get();
}

engine::Widget* clsWindow::GetPlanetWidgetByIndexNew(int index) const {
  PLANET::clsWidget* planet = GetPlanetWidgetByIndex(index);
  return planet ? &planet->GetBtnStarWidget() : nullptr;
}

PLANET::clsWidget* clsWindow::GetPlanetWidgetByRank(int rank) const {
  const std::optional<int> index = GetIndexByRank(rank);
  return index ? GetPlanetWidgetByIndex(*index) : nullptr;
}

std::shared_ptr<clsWindow> Create(SCENE::clsScene& scene) { return clsWindow::MakeInstance(scene); }

std::shared_ptr<clsWindow> GetInstance() { return clsWindow::FindInstance(); }

int GetPlanetCount() { return PLANET_COUNT; }

std::string GetBackgroundImg() { return "publish/map/tian_ti.png"; }

}  // namespace tormelix::TIAN_TI_WINDOW
