// The guide on the main scene's star map: the player swipes the carousel to a nebula, or taps a planet that the guide
// has spun to the front.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "content/tables/guide_steps.h"
#include "core/object.h"
#include "core/timer.h"
#include "engine/node.h"
#include "engine/touch.h"
#include "screens/guide/mask_widget.h"

namespace tormelix::GUIDE_TARGETS {
struct StarMap;
}

namespace tormelix::NEWBIE_PROMPT_WIDGET {
class clsNewbiePromptWidget;
}

namespace tormelix::UNIVERSE_GUIDE {

inline constexpr EventType<> EVENT_TYPE_GUIDE_FINISH{"EVENT_TYPE_GUIDE_FINISH"};

// The steps fired, in this order, at the end of a swipe to a nebula and of a tap on a planet: whichever of them a
// running guide waits for moves it on.
inline constexpr GuideStepName kAfterNebula[] = {
    GUIDE_STEP::LotteryGold_3,  GUIDE_STEP::LotteryMoney_1,     GUIDE_STEP::StartFB_1,     GUIDE_STEP::StartFB_13,
    GUIDE_STEP::SecondBattle_1, GUIDE_STEP::ArrangeJujishou_1,  GUIDE_STEP::StartTianTi_2, GUIDE_STEP::StartShiLian_2,
    GUIDE_STEP::OpenPaiMai_2,   GUIDE_STEP::StartEnchantment_2, GUIDE_STEP::StartZodiac_2, GUIDE_STEP::StartBeiDou_2,
    GUIDE_STEP::StartColony_2};
inline constexpr GuideStepName kAfterPlanet[] = {
    GUIDE_STEP::LotteryGold_4,  GUIDE_STEP::LotteryMoney_2,       GUIDE_STEP::StartFB_1,
    GUIDE_STEP::SecondBattle_7, UNWAITED_STEP::ArrangeJujishou_8, GUIDE_STEP::SetStarSkill_1};

// 1 brings the previous nebula (a swipe from the upper left), -1 the next: the shorter way, a tie going to -1.
int FindOrient(int currentIdx, int targetIdx, int count);

class clsNebularGuide;
class clsPlanetGuide;

// The entry of a guide on the star map, with the world rectangles of its nebulae and planets. It shows the bubble,
// leaves the way to one of its two guides, and once that calls back fires the steps that may come after it.
class clsUniverseGuide : public clsObject {
 public:
  void Init() override;

  void GuideToNebular(int nebularId, std::string content, int guiderId);
  void GuideToPlanet(int planetId, std::string content, int guiderId);
  // Takes the guide off the map before its player has done what it asks, with every switch that it turned off turned
  // back on, and releases it. Nothing once it has ended.
  void Stop();

  // The star map's nebula of that id, or without one the nebula in front; the planet of that id in the nebula in front.
  // Null when there is none.
  engine::Node* GetNebularObj(std::optional<int> nebularId = {}) const;
  engine::Node* GetPlanetObj(int planetId) const;
  // The world position of the body, or none when the star map has none of that id.
  std::optional<engine::Vec2> GetWorldPosByNebularId(int nebularId) const;
  std::optional<engine::Vec2> GetWorldPosByPlanetId(int planetId) const;
  // A 150 square whose lower-left corner lies 100 left of and below the body's centre.
  std::optional<engine::Rect> GetWorldSizeByNebularId(int nebularId) const;
  std::optional<engine::Rect> GetWorldSizeByPlanetId(int planetId) const;

  // While something covers the map the bubble does not stand over it, and the guide keeps no touch: it stands aside.
  void SetBubbleShown(bool shown);
  bool IsStandingAside() const { return standingAside_; }
  // Lets the bubble make way for the planet that has come to the front, and for the arrow over it.
  void ClearPlanet(int planetId, engine::Size size);
  // Has the bubble stand by the hand that shows the way to the nebula.
  void ShowTheWayFrom(const engine::Node& hand);
  // The arrow that its running guide shows, and the point that it leads to (none for a swipe); null when none shows.
  const engine::Node* GetArrow() const;
  std::optional<engine::Vec2> GetLitPoint() const;
  // The tap ring on the planet, and where the planet is drawn, which takes the tap; null and none while none shows.
  const engine::Node* GetRing() const;
  std::optional<engine::Rect> GetLitArea() const;
  // Its bubble; null when none stands.
  engine::Node* GetBubble() const;

 private:
  void OnRelease() override;

  void takeOver();
  void showBubble(std::string content, int guiderId);
  // Among the words of the view, if one is given.
  void placeBubble(std::span<const engine::Rect> spots, const engine::Node* view = nullptr);
  void finish(std::span<const GuideStepName> steps);
  // Takes the map over with the bubble and leads the player along the way; once the way calls back, the guide has
  // ended: it fires the steps that come after it, takes down the guide's spotlight pieces or leaves them, and goes.
  enum class Pieces { Leave, TakeDown };
  void lead(std::string content, int guiderId, std::span<const GuideStepName> after, Pieces pieces,
            const std::function<void(std::function<void()>)>& way);

  std::shared_ptr<clsNebularGuide> nebularGuide_;
  std::shared_ptr<clsPlanetGuide> planetGuide_;
  std::shared_ptr<NEWBIE_PROMPT_WIDGET::clsNewbiePromptWidget> bubble_;
  bool done_ = false;
  bool standingAside_ = false;
};

// What the two guides of the star map share: their entry, the layer that keeps the touches that they do not want, and
// their arrow. Each gives back every touch and switch that it took when it stops, or when it is let go.
class clsStarMapStep : public clsObject {
 public:
  // Gives back every touch and switch that it took, if it is running.
  virtual void StopGuide() = 0;
  const engine::Node* GetArrow() const { return arrow_.get(); }

 protected:
  explicit clsStarMapStep(std::shared_ptr<clsUniverseGuide> universeGuide) : universeGuide_(std::move(universeGuide)) {}
  // While something covers the map the guide keeps no touch, so that the player can put that away first, and draws
  // nothing over it: its arrow and its bubble stand aside until the map is clear again.
  void standAside(bool aside);
  // Takes down the swallowing layer and the arrow, and gives the main panel its touches back.
  void takeDownOverlay();

  // Held, as its timers hold this: the entry lives while either guide runs, and its release lets both go.
  std::shared_ptr<clsUniverseGuide> universeGuide_;
  engine::NodePtr swallowLayer_;
  std::shared_ptr<engine::TouchListener> keeper_;
  engine::NodePtr arrow_;

 private:
  void OnRelease() final;
};

// Has the player swipe the map, by their own swipe, until the nebula stands in front.
class clsNebularGuide : public clsStarMapStep {
 public:
  explicit clsNebularGuide(std::shared_ptr<clsUniverseGuide> universeGuide)
      : clsStarMapStep(std::move(universeGuide)) {}

  // Calls back once, on the first frame on which the nebula stands in front.
  void GuideToNebular(int nebularId, std::function<void()> callback);
  void StopGuide() override;

 private:
  // Lays the hand on the shorter way to the nebula from the one in front.
  void showTheWay(const GUIDE_TARGETS::StarMap& map);

  // In the star map's list, counted from 1; 1 brings the previous nebula, -1 the next.
  int targetIdx_ = 0;
  int orient_ = 0;
  // The nebula in front when the hand was laid.
  int shownFrom_ = 0;
  TIMER::TimerKey arrival_;
};

// Spins the nebula in front until the planet stands before it, and waits for the player to tap that planet.
class clsPlanetGuide : public clsStarMapStep {
 public:
  explicit clsPlanetGuide(std::shared_ptr<clsUniverseGuide> universeGuide) : clsStarMapStep(std::move(universeGuide)) {}

  // Calls back once, at the first tap on the planet, before the planet opens its mode.
  void GuideToPlanet(int planetId, std::function<void()> callback);
  void StopGuide() override;
  // The planet's centre on screen, while the guide waits for its tap.
  std::optional<engine::Vec2> GetLitPoint() const;
  const engine::Node* GetRing() const { return press_.get(); }
  std::optional<engine::Rect> GetLitArea() const;

 private:
  // Lets every touch go while something covers the planet, and hides its ring with its arrow and its bubble.
  void standAsideWhileCovered();
  void keepRingClear();

  std::optional<int> planetId_;
  // What the ring was last placed among.
  engine::Rect ringHole_;
  MASK_WIDGET::RingSurroundings ringSaw_;
  engine::NodePtr press_;
  TIMER::TimerKey aside_;
  EVENT::ListenerRef planetTap_;
};

// Takes down the guide on the map, whichever engine showed it: a step shown anywhere takes the screen from it.
void StopRunning();
// The guide on the map now, if any.
std::shared_ptr<clsUniverseGuide> GetRunning();

// Null when the main scene has no star map.
GUIDE_TARGETS::StarMap* GetStarMap();

// Whether something lies over the star map where its guide asks for a touch, so that the touch could not reach the map:
// a window over the main screen, a campaign screen or the lottery over the map, or a panel of the main screen such as
// the chat over the planet to tap, or over the corner where the swipe to the nebula must begin. The corner is told only
// while that swipe is asked for, when the buttons of the main screen there are switched off.
bool IsStarMapCovered(std::optional<int> planetId, std::optional<int> nebularId);

}  // namespace tormelix::UNIVERSE_GUIDE
