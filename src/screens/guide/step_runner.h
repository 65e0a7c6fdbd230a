// The one routine by which each guide engine shows a step of the guide's table and moves to the next. An engine is a
// runner with its own policy: its key for the hooks that wait for a step, its server module, how it finds the screens
// that its steps name, and the turns that its chains take besides their `Next`.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "content/tables/guide_step_name.h"
#include "content/tables/newbie_guide_table.h"
#include "core/event_type.h"
#include "core/hook_types.h"
#include "core/object.h"
#include "engine/node.h"
#include "screens/common/guide_targets.h"

namespace tormelix::UI_BASE {
class clsUIBase;
}
namespace tormelix::MASK_WIDGET {
class clsMaskWidget;
}
namespace tormelix::UNIVERSE_GUIDE {
class clsUniverseGuide;
}

namespace tormelix::GUIDE_STEPS {

// A step's screen, its target control and the hole over it.
struct Target {
  std::shared_ptr<UI_BASE::clsUIBase> screen;
  engine::Node* widget = nullptr;
  engine::Rect hole;
};

struct Policy {
  // Whose keys the hooks that wait for the next step have.
  GuideEngine engine = GuideEngine::Forced;
  // What the hook that waits for the next step runs; by default the switch from the current step.
  std::function<void()> advance = {};
  // Tells the server that the event of that main name has ended.
  std::function<void(const std::string& mainName)> report;
  // Whether a spotlight step waits for a card or a slot that its screen builds later.
  bool waitsForTargets = true;
  // Whether the engine releases the spotlight that it made last before it makes the next.
  bool holdsMask = false;
  // What the engine does when a step's target is missing, besides showing nothing.
  std::function<void(GuideStepRow step)> onMissingTarget = {};
  // Replaces the found target, or adjusts its hole; false when the step has no target.
  std::function<bool(GuideStepRow step, Target& target)> adjust = {};
  // Runs first when a step is shown, and after it, with the step's next: it may change that, or answer none.
  std::function<void(GuideStepRow step)> beforeShow = {};
  std::function<std::optional<GuideStepRow>(GuideStepRow step, std::optional<GuideStepRow> next)> nextOf = {};
  // Runs first when a step is left; true when it has taken the step's turn itself.
  std::function<bool(GuideStepRow step)> turn = {};
  // Where a chain goes on from a step without `Next`, instead of ending.
  std::function<std::optional<GuideStepRow>(GuideStepRow step)> continuation = {};
};

class clsStepRunner : public clsObject {
 public:
  explicit clsStepRunner(Policy policy) : policy_(std::move(policy)) {}

  // None before the engine has shown a step, or when the step that it was given has no row.
  const std::optional<GuideStepRow>& GetCurrentStep() const { return current_; }
  // The current step's name, or "" without one.
  std::string_view GetCurrentName() const { return current_ ? current_->Name() : std::string_view(); }
  void SetCurrentStep(std::optional<GuideStepRow> step) { current_ = step; }
  std::string KeyOf(GuideStepRow step) const;

  // Shows the step, by default the current one, and waits for its next.
  void Display(std::optional<GuideStepRow> step = {});
  void Display(GuideStepName step);
  // Leaves the step, by default the current one, and shows the next, or ends the chain.
  void Switch(std::optional<GuideStepRow> step = {});
  // Registers the hook that waits for a step and switches from whatever step is current then.
  void Await(GuideStepRow step);

  // Whether the engine holds the spotlight and gives it the step's name: those that a step lights at once are; those
  // that a screen's event brings are not.
  enum class Hold { Step, None };
  // The spotlight of a step on the given target, as every engine makes it.
  std::shared_ptr<MASK_WIDGET::clsMaskWidget> Spotlight(GuideStepRow step, const Target& target,
                                                        Hold hold = Hold::Step);

 private:
  void show(GuideStepRow step);
  // Whether the step's screen is still coming in, as when the step comes with it, or has been in front for a while.
  enum class Arrival { Coming, In };
  bool showSpotlight(GuideStepRow step, Arrival arrival = Arrival::Coming);
  // False when its unit or its cell is not there.
  bool showDrag(GuideStepRow step);
  void follow(GuideStepRow step, const std::shared_ptr<MASK_WIDGET::clsMaskWidget>& mask);
  void waitForTarget(GuideStepRow step);
  static void lightCampsClose(std::shared_ptr<MASK_WIDGET::clsMaskWidget>& closer);
  static void takeDown(std::shared_ptr<MASK_WIDGET::clsMaskWidget>& closer);
  void waitForScreen(GuideStepRow step);
  void waitForStarMap(GuideStepRow step);
  void guideOnStarMap(GuideStepRow step);
  void waitForCard(GuideStepRow step, Target target);
  void waitForSlot(GuideStepRow step, Target target);
  void waitForEvent(GuideStepRow step, UI_BASE::clsUIBase& screen, EventType<> type, std::function<void()> then);
  void waitForSkill(GuideStepRow step, std::shared_ptr<UI_BASE::clsUIBase> screen, Arrival arrival);
  void waitForStarSkillTab(GuideStepRow step, std::shared_ptr<UI_BASE::clsUIBase> screen, Arrival arrival);
  void stopAt(GuideStepRow step);
  std::optional<Target> find(GuideStepRow step) const;

  Policy policy_;
  std::optional<GuideStepRow> current_;
  // The step that the step shown last waits for.
  std::optional<GuideStepRow> awaited_;
  std::shared_ptr<MASK_WIDGET::clsMaskWidget> heldMask_;
  // Each lives until its player has swiped or tapped.
  std::vector<std::shared_ptr<UNIVERSE_GUIDE::clsUniverseGuide>> universeGuides_;
};

// The row of a step in the loaded table; none for a step that it lacks.
std::optional<GuideStepRow> FindStep(GuideStepName step);
// The same by the name that the server or a test's table gives.
std::optional<GuideStepRow> FindStepNamed(std::string_view step);

// An engine's starters by event, and the hook type that starts each: the event's own name.
using StarterMap = std::map<std::string_view, void (*)()>;
using HookNameMap = std::map<std::string_view, HOOK::Hook<>>;
HookNameMap HookNamesOf(const StarterMap& starters);
// The hook types of an engine's starters, made once, at the first call.
template <const StarterMap& (*Starters)()>
const HookNameMap& HookNamesOnce() {
  static const HookNameMap kHooks = HookNamesOf(Starters());
  return kHooks;
}
// For each event of the guide's table that `picks`: a lasting hook on the event's hook type, under the key "uniq", the
// event's name and `keySuffix`, that runs its starter; nothing for an event without one.
void AddStarterHooks(const StarterMap& starters, const HookNameMap& hooks, std::string_view keySuffix,
                     const std::function<bool(const GuideEventRow&)>& picks);

// The screen that a layout names: the active window when it is that, or else the live screen registered under the
// name, or else the active window.
std::shared_ptr<UI_BASE::clsUIBase> FindScreen(std::string_view layout);

// Of a step whose event is the universe's, the hole over its nebula (which wins) or planet.
std::optional<engine::Rect> UniverseHole(const GuideStep& row);
// What a spotlight keeps in sight beside the control that it lights, which its bubble and arrow leave in view where
// they can: what its screen declares (GUIDE_TARGETS::Sight), the controls beside the lit one, the entries of a list
// whose entry is lit, and what the screen's object gives. Of those, `read` is what the player reads at the step, which
// the bubble leaves in sight before the rest; `spoken` holds it too, first.
struct InSight {
  std::vector<GUIDE_TARGETS::KeptPiece> read, spoken;
  // The step only closes the screen, on which the player then reads nothing.
  bool closing = false;
};
InSight SightOfStep(const GuideStep& row, const Target& target);
// The hole of a step whose path names a list of its screen, over the entry that the path means, as the screen gives it;
// the control is given up. False, and nothing changed, for any other step.
bool HoleOnList(const GuideStep& row, Target& target);
// Whether the target's screen is off stage or lies under a window, so that a touch could not reach it.
bool IsCovered(const Target& target);

}  // namespace tormelix::GUIDE_STEPS
