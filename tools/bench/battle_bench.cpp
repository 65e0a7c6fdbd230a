// What a battle of real roles with all their skills costs to run and to draw.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "battle/fight/fight.h"
#include "battle/fight/troop.h"
#include "battle/simulation.h"
#include "core/const.h"
#include "core/import.h"
#include "drive/driver.h"
#include "drive/process_usage.h"

namespace tormelix {
namespace {

constexpr int kFullGrid = GRID::kCellCount;

// A warrior on every `spacing`-th cell from the `share`-th on, however large it is: the units of the strongest teams,
// each on its own floor.
TroopRef army(int spacing, int share, int firstTeam) {
  std::map<Floor, std::vector<BattleRoleRef>> recruits;
  for (int team = firstTeam; team < firstTeam + 5; ++team) {
    for (const auto& [cell, role] : TEAM::CreateRolesById(std::to_string(team))) {
      recruits[role->row->AirGround].push_back(role);
    }
  }
  RoleMap roles;
  for (int cell = 1 + share; cell <= kFullGrid; cell += spacing) {
    const std::vector<BattleRoleRef>& pool =
        recruits[cell <= GRID::kFloorCells ? Floor::FLOOR_GROUND : Floor::FLOOR_AIR];
    roles[cell] = pool[cell % pool.size()];
  }
  return TROOP::Create({TEAM::Create(roles)}, {SKILL::CreateVirtualSkill(51002, 50)});
}

// Each battle of a sparse army takes the next share of the cells, so that between them they field every unit of the
// full one, not always the same few roles.
std::shared_ptr<BATTLE::clsBattle> createBattle(int spacing, int seed) {
  const int share = seed % spacing;
  const TroopRef attackers = army(spacing, share, 1101);
  return BATTLE::CreateSkirmish(attackers, army(spacing, share, 1106), seed);
}

// Only the frames of fighting count: those of loading, of pauses and of the celebration would flatter the figure.
struct FrameCost {
  double seconds = 0;
  int frames = 0;

  void Measure(int spacing, int seed) {
    const auto battle = createBattle(spacing, seed);
    BATTLE::PlayOut(*battle, [&] {
      const bool fighting = battle->HasLoaded() && !battle->GetFight().GetEnd() && battle->GetPauseCount() == 0;
      const double start = drive::ProcessorSeconds();
      Runtime::Current().Step();
      if (!fighting) return;
      seconds += drive::ProcessorSeconds() - start;
      ++frames;
    });
  }

  double PerFrame() const { return seconds / frames; }
};

// Both grids full. The aim is at least 100.
void battle_x_realtime(benchmark::State& state) {
  drive::Driver driver({.opening = Opening::EmptyScene});
  FrameCost cost;
  for (int seed = 0; auto _ : state) cost.Measure(1, ++seed);
  driver.ThrowLoggedError();
  state.counters["value"] = 1 / (cost.PerFrame() * CONST::FRAME_RATE);
}
BENCHMARK(battle_x_realtime)->Iterations(10);

// The cost of a frame with full grids, against that with a fifth of the units. The aim is at most 6. A fifth's battles
// differ much more from seed to seed than full grids' do, in length and in how long a few survivors hold out: over ten
// seeds the figure moves by more than a whole point from one set of seeds to the next. The two kinds alternate, and a
// battle's memory lies where the one before it left it: run as all the full grids' battles and then all the fifth's,
// the figure is about half a point higher, since a full battle after a full one runs a tenth slower for the same work.
void battle_growth(benchmark::State& state) {
  drive::Driver driver({.opening = Opening::EmptyScene});
  FrameCost full, fifth;
  for (int seed = 0; auto _ : state) {
    full.Measure(1, ++seed);
    fifth.Measure(5, seed);
  }
  driver.ThrowLoggedError();
  state.counters["ratio"] = full.PerFrame() / fifth.PerFrame();
}
BENCHMARK(battle_growth)->Iterations(50);

// The busiest frame of a battle with full grids. The aim is at most 40.
void battle_draw_calls(benchmark::State& state) {
  drive::Driver driver({.opening = Opening::EmptyScene});
  int most = 0;
  for (auto _ : state) {
    BATTLE::PlayOut(*createBattle(1, 1), [&] {
      driver.Frames(1);
      most = std::max(most, driver.Draw());
    });
  }
  state.counters["value"] = most;
}
BENCHMARK(battle_draw_calls)->Iterations(1);

// A battle with both grids full as a player watches it: each frame stepped and drawn at 1280x720, as the window does
// it, through whatever GL there is (a software one where there is no other), and waited for until the picture is
// finished. Only the frames of fighting count. The figure is the 99th-percentile frame over 1/60 s; the aim is at most
// 1. Beside it are the worst frame, and where the time of the average one goes: the step, the walk of the scene that
// hands the pictures to GL, and the wait for GL to finish them.
void battle_frame_vs_budget(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Settings settings;
  settings.width = 1280;
  settings.height = 720;
  drive::Driver driver({.settings = settings, .opening = Opening::EmptyScene});
  std::vector<double> frames;
  double stepping = 0, walking = 0, finishing = 0;
  for (int seed = 0; auto _ : state) {
    const auto battle = createBattle(1, ++seed);
    BATTLE::PlayOut(*battle, [&] {
      const bool fighting = battle->HasLoaded() && !battle->GetFight().GetEnd();
      driver.Serve();
      const Clock::time_point start = Clock::now();
      driver.GetClient().Step();
      const Clock::time_point stepped = Clock::now();
      driver.Draw();
      const Clock::time_point walked = Clock::now();
      glFinish();
      const Clock::time_point finished = Clock::now();
      if (!fighting) return;
      frames.push_back(std::chrono::duration<double>(finished - start).count());
      stepping += std::chrono::duration<double>(stepped - start).count();
      walking += std::chrono::duration<double>(walked - stepped).count();
      finishing += std::chrono::duration<double>(finished - walked).count();
    });
  }
  std::ranges::sort(frames);
  const double budget = 1.0 / CONST::FRAME_RATE;
  const double count = static_cast<double>(frames.size());
  state.counters["value"] = frames[(frames.size() * 99 + 99) / 100 - 1] / budget;
  state.counters["worst"] = frames.back() / budget;
  state.counters["stepping"] = stepping / count / budget;
  state.counters["scene_walk"] = walking / count / budget;
  state.counters["gl_finish"] = finishing / count / budget;
}
BENCHMARK(battle_frame_vs_budget)->Iterations(3);

}  // namespace
}  // namespace tormelix
