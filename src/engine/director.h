// The entry to the engine: it makes nodes, steps them and draws them.
#pragma once

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/node.h"
#include "engine/platform.h"
#include "engine/resources.h"
#include "engine/stage.h"

namespace tormelix::engine {

class Label;
class LayoutReader;

inline constexpr double kStepSeconds = 1.0 / 60;

// Which side of the design size is kept; the other follows the shape of the screen.
enum class ResolutionPolicy { FixedWidth, FixedHeight };

// One run of the engine: its scenes, input, caches and clock. Nodes may be destroyed after it, but not used.
class Director {
 public:
  explicit Director(Platform platform);
  ~Director();

  template <class T = Node, class... Args>
  std::shared_ptr<T> Make(Args&&... args) {
    auto node = std::make_shared<T>(*this, std::forward<Args>(args)...);
    if (census_->onMake) census_->onMake(*node);
    return node;
  }
  // Builds the tree of a layout file (docs/layouts.md). Throws, naming the file and the place, if it is broken.
  NodePtr LoadLayout(std::string_view path);

  const Platform& GetPlatform() const { return platform_; }
  Audio& GetAudio() const { return platform_.audio; }
  Resources& GetResources() { return resources_; }
  Stage& GetStage() { return stage_; }
  Input& GetInput() { return input_; }

  // Until this is called the width is fixed at 1280.
  void SetDesignResolution(Size design, ResolutionPolicy policy);
  Size GetScreenSize() const { return platform_.screenSize; }
  // The world that the screen shows, from the origin.
  Size GetVisibleSize() const { return visibleSize_; }

  // Advances by kStepSeconds: actions and node updates, then the frame callbacks, then changes of scene.
  void Step();
  // Callbacks run in the order in which they were added.
  int AddFrameCallback(std::function<void(double seconds)> callback);
  void RemoveFrameCallback(int id);
  // While paused, Step only completes changes of scene; drawing and input go on.
  bool IsPaused() const { return paused_; }
  void SetPaused(bool paused) { paused_ = paused; }

  // Only reads the scene graph.
  void Draw(Renderer& renderer);

  void SetStatsVisible(bool visible);
  // The main loop tells the statistics overlay what each drawn frame took.
  void ReportFrame(double realSeconds, int drawCalls);
  long CountNodes() const { return census_.use_count() - 1; }
  // Every node alive, made or cloned, whether on stage or not; the visit must not make or drop nodes.
  void ForEachNode(const std::function<void(const Node&)>& visit) const;
  // Told of each node that Make makes, for the developer's record of where nodes come from.
  void SetMakeHook(std::function<void(Node&)> hook) { census_->onMake = std::move(hook); }
  const std::function<void(Node&)>& GetMakeHook() const { return census_->onMake; }

  // How fast actions, node updates and frame callbacks run: 1 is normal speed. A developer's switch.
  void SetTimeScale(double scale);
  double GetTimeScale() const { return timeScale_; }

  // The steps that have moved the nodes so far; the current one counts from its start.
  long GetStepCount() const { return steps_; }
  // Calls `each` with the seconds of every step after `step` up to `last`, in order: a node that rests through steps
  // catches up on them as if it had been stepped.
  template <class Function>
  void ForEachStepBetween(long step, long last, Function&& each) const {
    for (size_t run = 0; run < stepRuns_.size(); ++run) {
      const long end = std::min(run + 1 < stepRuns_.size() ? stepRuns_[run + 1].first : steps_ + 1, last + 1);
      for (long taken = std::max(step + 1, stepRuns_[run].first); taken < end; ++taken) each(stepRuns_[run].seconds);
    }
  }

  // Receives what a touch, key, action, notice or frame callback throws; the loop then goes on. It is called inside
  // the catch block. Without one, the error goes to the log.
  void SetErrorHandler(std::function<void(const std::exception&)> handler) { errorHandler_ = std::move(handler); }
  // Receives missing and broken assets. Without one, they are printed.
  void SetErrorLog(std::function<void(const std::string&)> log) { errorLog_ = std::move(log); }
  void LogError(const std::string& message);

  template <class Function>
  void Protected(Function&& function) {
    try {
      function();
    } catch (const std::exception& error) {
      handleError(error);
    }
  }

 private:
  friend class Node;

  struct FrameCallback {
    int id;
    std::shared_ptr<std::function<void(double)>> function;
  };
  // Steps from `first` on lasted `seconds` each, until the next run.
  struct StepRun {
    long first;
    double seconds;
  };
  struct Stats {
    std::shared_ptr<Label> label;
    double seconds = 0;
    int frames = 0;
  };

  void stepNodes();
  // For a node that a step destroys before its turn.
  void forgetActive(const Node& node);
  void runFrameCallbacks();
  void handleError(const std::exception& error);

  Platform platform_;
  std::shared_ptr<NodeCensus> census_;
  double timeScale_ = 1;
  long steps_ = 0;
  // One run for each change of the time scale.
  std::vector<StepRun> stepRuns_{{1, kStepSeconds}};
  std::function<void(const std::exception&)> errorHandler_;
  std::function<void(const std::string&)> errorLog_;
  Resources resources_;
  std::unique_ptr<LayoutReader> layouts_;
  Stage stage_;
  Input input_;
  Size visibleSize_;
  std::vector<FrameCallback> frameCallbacks_;
  int lastFrameCallbackId_ = 0;
  // The nodes that this step moves, in the order of the tree. They are not held, since taking a hold on each costs more
  // than the rest of the walk: one that goes before its turn leaves a null. Kept between steps for its capacity.
  std::vector<Node*> active_;
  Stats stats_;
  bool paused_ = false;
};

}  // namespace tormelix::engine
