// The four maps that follow a finger, dragged and flung through real touches: each frame's position is pinned, so that
// a change in how they share their drag and glide cannot move a map by a bit.
#include <gmock/gmock.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/time.h"
#include "core/timer.h"
#include "engine/director.h"
#include "screens/colony/colony_ui.h"
#include "screens/ladder/tian_ti_window.h"
#include "screens/main/main_scene_test.h"
#include "screens/main/universe/universe.h"
#include "screens/ruins/lost_ruins.h"
#include "screens/ruins/model.h"
#include "screens/ruins/ruins_main.h"

namespace tormelix {
namespace {

// What a map shows of its place on one frame.
using Sample = std::function<std::vector<double>()>;

struct Trace {
  uint64_t digest = 14695981039346656037u;  // FNV-1a over the bits of every sample.
  int moving = 0;                           // Frames on which a sample changed.
  std::vector<double> last;
};

class MapGlidesTest : public MainSceneTest {
 protected:
  // A stroke of `moves` frames, each `step` long, then the frames after the release; the trace covers both. A finger's
  // speed is reckoned from frame times, whose last bits depend on how far the frame index has come, and the waits for
  // the server before a stroke take more frames on a busy machine: so each stroke starts on a frame index of its own.
  Trace Stroke(engine::Vec2 from, engine::Vec2 step, int moves, int after, const Sample& sample) {
    TIMER::Reset();
    Trace trace;
    const auto take = [&] {
      const std::vector<double> now = sample();
      if (now != trace.last) ++trace.moving;
      for (const double value : now) {
        trace.digest = (trace.digest ^ std::bit_cast<uint64_t>(value)) * 1099511628211u;
      }
      trace.last = now;
    };
    engine::Input& input = GetDirector().GetInput();
    engine::Vec2 point = from;
    input.TouchBegan(point);
    for (int i = 0; i < moves; ++i) {
      Frames(1);
      point = point + step;
      input.TouchMoved(point);
      take();
    }
    input.TouchEnded(point);
    for (int i = 0; i < after; ++i) {
      Frames(1);
      take();
    }
    return trace;
  }
};

struct Expected {
  uint64_t digest;
  int moving;
};

void ExpectTrace(const Trace& trace, Expected expected, std::string_view what) {
  EXPECT_EQ(trace.digest, expected.digest) << what;
  EXPECT_EQ(trace.moving, expected.moving) << what;
}

TEST_F(MapGlidesTest, TheColonyFollowsAndGlidesAsBefore) {
  LogIn([](UserSaveData& save) { save.Level = 40; });
  EnterMode(COLONY_UI::LoadUI, 40);
  const Sample view = [] {
    const engine::Vec2 point = COLONY_UI::GetColonyInstance()->GetViewPoint();
    return std::vector{point.x, point.y};
  };
  ExpectTrace(Stroke({640, 360}, {-9, 5}, 8, 80, view), {4421821504346310220u, 68}, "slow");
  ExpectTrace(Stroke({640, 360}, {40, -25}, 4, 80, view), {11934594420606866919u, 64}, "fast");
  ExpectTrace(Stroke({640, 360}, {-120, 0}, 6, 80, view), {8522600377384691889u, 66}, "to the edge");

  // The view's own glide to a point takes half a second, thirty frames.
  Trace move;
  COLONY_UI::GetColonyInstance()->MoveTo({300, -200});
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    const std::vector<double> now = view();
    if (now != move.last) ++move.moving;
    // Up to the last frame but one, where the sum of the steps falls short of half a second by a rounding.
    if (i < 29) {
      for (const double value : now) move.digest = (move.digest ^ std::bit_cast<uint64_t>(value)) * 1099511628211u;
    }
    move.last = now;
  }
  EXPECT_EQ(move.digest, 3376059025261870383u);
  EXPECT_EQ(move.moving, 30);
  EXPECT_EQ(move.last, (std::vector<double>{300, -200}));
}

TEST_F(MapGlidesTest, TheLostRuinsFollowAndGlideAsBefore) {
  USER::clsUser& player = LogIn([](UserSaveData& save) { save.Level = 40; });
  LostRuinsData run{.CurId = 1, .StartId = 1, .DestId = 7, .ModeType = 2, .StepCnt = 12, .StepCntLimit = 100};
  run.TraceMap = {{1, TRACE_TYPE_INEXPLORE}};
  run.SyncTime = TIME::GetTimeNow();
  player.SetLostRuinsData(run);
  EnterMode(LOST_RUINS::LoadUI);
  const Sample offset = [] {
    const engine::Vec2 point = LOST_RUINS_UI::GetInstance()->GetOffset();
    return std::vector{point.x, point.y};
  };
  ExpectTrace(Stroke({640, 360}, {-9, -5}, 8, 80, offset), {11064344419720431139u, 68}, "slow");
  ExpectTrace(Stroke({640, 360}, {-40, -25}, 4, 80, offset), {13564810249310390838u, 64}, "fast");
  ExpectTrace(Stroke({640, 360}, {120, 0}, 6, 80, offset), {14607094608457860097u, 6}, "to the edge");
}

TEST_F(MapGlidesTest, TheLadderTurnsAndCoastsAsBefore) {
  LogIn([](UserSaveData& save) { save.Level = 10; });
  const auto scene = New<SCENE::clsScene>();
  SCENE::ReplaceScene(*scene);
  const auto window = TIAN_TI_WINDOW::Create(*scene);
  window->LoadData();
  Frames(TIAN_TI_WINDOW::PLANET_COUNT / TIAN_TI_WINDOW::kPlanetsAFrame + 2);
  window->SetSelfRank(15);
  Frames(2);
  const Sample progress = [&window] { return std::vector{window->GetCurProg()}; };
  ExpectTrace(Stroke({640, 300}, {-6, 0}, 8, 120, progress), {14233630430215101257u, 19}, "slow");
  ExpectTrace(Stroke({640, 300}, {-60, 0}, 4, 120, progress), {2340698990830434145u, 83}, "fast");
  ExpectTrace(Stroke({640, 300}, {150, 0}, 6, 120, progress), {4533971679007726500u, 40}, "back to the first");
}

TEST_F(MapGlidesTest, TheNebulaTurnsAndEasesAsBefore) {
  Arrive();
  UNIVERSE::clsNebular& home = *MAIN_SCENE::GetUniverse()->GetNebularMap().at(1);
  const Sample turn = [&home] {
    return std::vector{home.GetAngularV(), home.GetPlanetMap().begin()->second->GetRadian()};
  };
  ExpectTrace(Stroke({500, 140}, {2, 0}, 24, 60, turn), {2847383283021355637u, 24}, "slow");
  ExpectTrace(Stroke({500, 140}, {-100, 0}, 2, 200, turn), {3119918145188803171u, 202}, "fast");
  ExpectTrace(Stroke({500, 140}, {1, 0}, 1, 60, turn), {6282286677599287852u, 1}, "too short to fling");
}

}  // namespace
}  // namespace tormelix
