/*
 * Leads the player from a closed victory window to the guide's next lesson. NoteWin must have
 * stored the progress before that, or no lesson starts. The follow-up waits until no window is
 * active, then tries the lesson about the nebula's reward; if that one is due, the next lesson is
 * put off until the player's EVENT_ALL_THREE_START_ARRIVE. The progress and that last listener sit
 * in module state, apart from any screen.
 */
#include "screens/campaign/guide_follow_up.h"

#include "content/messages/newbie.h"
#include "content/messages/optional_guide.h"
#include "core/event.h"
#include "core/guide_events.h"
#include "net/network.h"
#include "player/user.h"
#include "screens/campaign/chart_nebular_layer.h"
#include "screens/campaign/chart_progress.h"
#include "screens/common/optional_guide.h"

namespace tormelix::CHART_NEBULAR_LAYER {
namespace {

using FIGHT_WIN_WINDOW::Planet;

struct State {
  std::optional<int> CURRENT_PROGRESS;
  // It outlives the campaign's screens, since the player leaves them for the summon camp.
  EVENT::ListenerRef campListener;
};

State& state() { return ModuleState<State>(); }

// The victory window of another mode has no planet, and no lesson follows it.
void startNextLesson(Planet planet) {
  const auto& guide = Service<OPTIONAL_GUIDE::Guide>();
  const std::optional<int> progress = state().CURRENT_PROGRESS;
  if (!guide || !progress || !planet.planetId || !planet.planetTag) return;
  guide->FightWinInOptionalGuideHandleLogicFunc(*progress, *planet.planetId, *planet.planetTag);
}

void startNextLessonAfterCamp(Planet planet) {
  // A wait left over from an earlier win is dropped, so one event cannot start two lessons.
  ReleaseAndReset(state().campListener);
  state().campListener =
      EVENT::AddEventListener(nullptr, USER::GetPlayer(), OPTIONAL_GUIDE::EVENT_ALL_THREE_START_ARRIVE, [planet] {
        ReleaseAndReset(state().campListener);
        // With a window open at that moment the lesson is skipped, not postponed.
        if (!WINDOW_BASE::GetActivedWindow()) startNextLesson(planet);
      });
}

// The answer does not matter, but the screen is locked until it comes.
template <Request Message>
void report(std::string_view eventName) {
  NETWORK::Send(Message{std::string{eventName}}, [](const auto&) {});
}

}  // namespace

// The choice depends on the track's progress, not on the planet fought, so it must run before the
// result's reply moves that progress on. At 10102 it reports the third battle; at 10104 it reports
// nothing.
void ReportGuidedBattle() {
  using msg::newbie::FinishedSpecificEvent;
  using msg::optional_guide::FinishedOptionalGuide;
  switch (CHART::GetProgress(ChartTag::TAG_NORMAL)) {
    case 10101: return report<FinishedSpecificEvent>(HOOK::HookType::SecondBattle.name);
    case 10102: return report<FinishedSpecificEvent>(HOOK::HookType::ThirdBattle.name);
    case 10103: return report<FinishedOptionalGuide>(HOOK::HookType::FourthBattle.name);
    case 10105: return report<FinishedOptionalGuide>(HOOK::HookType::FifthBattle.name);
  }
}

void NoteWin(int progress) { state().CURRENT_PROGRESS = progress; }

bool TryGuideToSkillPoint() {
  const auto screen = GetInstance();
  if (!screen || !screen->GetNebularStar().IsFull() || USER::GetPlayer().GetAllThreeStarIsFinished() == 1) return false;
  if (const auto& guide = Service<OPTIONAL_GUIDE::Guide>()) guide->UserGetSkillPoint();
  return true;
}

// A later caller adds a reference to the shared object, while the first one gets it newly made, so
// each Acquire needs its own release.
std::shared_ptr<clsGuideFollowUp> clsGuideFollowUp::Acquire() {
  if (const auto shared = FindInstance()) shared->Retain();
  return GetInstance();
}

void clsGuideFollowUp::Init() {
  AddEventListener(USER::GetPlayer(), FIGHT_WIN_WINDOW::EVENT_WINDOW_CLOSE_FIGHT_WIN,
                   [this](const Planet& planet) { followUp(planet); });
}

// Calls itself again through the closing of whatever window is active. If a reward window follows
// the victory window, the first call waits for it, and the call after its close starts the lesson.
void clsGuideFollowUp::followUp(Planet planet) {
  ReleaseAndReset(windowListener_);
  if (const auto window = WINDOW_BASE::GetActivedWindow()) {
    windowListener_ = AddEventListener(*window, WINDOW_BASE::EVENT_WINDOW_CLOSED, [this, planet] { followUp(planet); });
  } else if (TryGuideToSkillPoint()) {
    startNextLessonAfterCamp(planet);
  } else {
    startNextLesson(planet);
  }
}

}  // namespace tormelix::CHART_NEBULAR_LAYER
