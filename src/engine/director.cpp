/*
 * Drives one run of the engine: Step advances the world by a fixed time, and Draw shows it. A step
 * gathers the active nodes of the shown scene and moves them, then runs the frame callbacks, and
 * last advances the stage, which goes on even while paused. Errors from callbacks and from drawing
 * the scene pass through Protected to the handler or the log. The time scale is recorded as runs
 * of steps, from which ForEachStepBetween gives a resting node the length of each step it missed.
 */
#include "engine/director.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/layout/layout_reader.h"
#include "engine/widgets/label.h"

namespace tormelix::engine {
namespace {

constexpr Size kDefaultDesignSize{1280, 720};
constexpr double kStatsPeriod = 0.5;

}  // namespace

// Members are built in the order of their declaration. `errorLog_` comes before `resources_`, so
// the function passed to the latter can use LogError from the start.
Director::Director(Platform platform)
    : platform_(std::move(platform)),
      census_(std::make_shared<NodeCensus>()),
      resources_(platform_.packageRoots, [this](const std::string& message) { LogError(message); }),
      layouts_(std::make_unique<LayoutReader>(*this)),
      input_(*this) {
  SetDesignResolution(kDefaultDesignSize, ResolutionPolicy::FixedWidth);
  resources_.SetAlphaReader(platform_.readAlpha);
}

Director::~Director() {
  if (input_.GetFocus()) platform_.textInput.Stop();
  // Callbacks often hold the owners of their own nodes.
  stage_.dropCallbacks();
}

NodePtr Director::LoadLayout(std::string_view path) { return layouts_->Load(path); }

void Director::ForEachNode(const std::function<void(const Node&)>& visit) const {
  for (const Node* node = census_->first; node; node = node->censusNext_) visit(*node);
}

void Director::SetDesignResolution(Size design, ResolutionPolicy policy) {
  const Size screen = platform_.screenSize;
  // Only the kept side of `design` matters. On a screen of 2400 by 1080, a fixed width of 1280
  // shows 1280 by 576, and a fixed height of 720 shows 1600 by 720.
  visibleSize_ = policy == ResolutionPolicy::FixedWidth
                     ? Size{design.width, design.width * screen.height / screen.width}
                     : Size{design.height * screen.width / screen.height, design.height};
}

void Director::Step() {
  // A paused step does not raise `steps_` either, so nodes that catch up later do not count the
  // pause.
  if (!paused_) {
    stepNodes();
    runFrameCallbacks();
  }
  // A fade takes no touches, so one that a pause froze would lock out the button that ends the pause.
  stage_.advance(kStepSeconds);
}

void Director::stepNodes() {
  ++steps_;
  // Read after the count has gone up, when the last run has begun. A node that changes the time
  // scale during this step affects only the next one.
  const double seconds = stepRuns_.back().seconds;
  if (Node* scene = stage_.GetShown(); scene && !scene->asleep_) scene->collectActive(active_);
  // A step may destroy a node that waits for its turn, which then leaves a null.
  for (Node*& slot : active_) {
    if (Node* node = std::exchange(slot, nullptr)) node->step(seconds);
  }
  active_.clear();
}

void Director::SetTimeScale(double scale) {
  timeScale_ = scale;
  const double seconds = kStepSeconds * scale;
  if (stepRuns_.back().seconds == seconds) return;
  // A run that has not begun is rewritten, which keeps `first` strictly ascending. After 10 steps,
  // a scale of 2 adds a run from step 11; going back to 1 before that step changes this run
  // instead of adding another from 11.
  if (stepRuns_.back().first > steps_) {
    stepRuns_.back().seconds = seconds;
  } else {
    stepRuns_.push_back({steps_ + 1, seconds});
  }
}

void Director::forgetActive(const Node& node) {
  if (const auto found = std::ranges::find(active_, &node); found != active_.end()) *found = nullptr;
}

void Director::runFrameCallbacks() {
  // Ids ascend, so walking by id survives any change to the list, and leaves new callbacks for the next step.
  const int last = lastFrameCallbackId_;
  for (auto next = frameCallbacks_.begin(); next != frameCallbacks_.end() && next->id <= last;) {
    // A copy, whose share in the function keeps it alive if the callback removes itself or if an
    // addition moves the list.
    const FrameCallback callback = *next;
    Protected([&] { (*callback.function)(kStepSeconds * timeScale_); });
    next = std::ranges::upper_bound(frameCallbacks_, callback.id, {}, &FrameCallback::id);
  }
}

int Director::AddFrameCallback(std::function<void(double)> callback) {
  frameCallbacks_.push_back(
      {++lastFrameCallbackId_, std::make_shared<std::function<void(double)>>(std::move(callback))});
  return lastFrameCallbackId_;
}

void Director::RemoveFrameCallback(int id) {
  std::erase_if(frameCallbacks_, [id](const FrameCallback& callback) { return callback.id == id; });
}

void Director::Draw(Renderer& renderer) {
  // A shader that does not compile costs the rest of this frame, not the game.
  if (const Node* scene = stage_.GetShown()) Protected([&] { scene->DrawTree(renderer, {}); });
  // Drawn over the scene but under the statistics, which stay readable during a fade.
  if (const double darkness = stage_.darkness(); darkness > 0) {
    renderer.DrawSolid(Quad::Of(Rect::Of(visibleSize_), {}), Color::Of(0, 0, 0, static_cast<int>(darkness * 255)));
  }
  if (stats_.label) stats_.label->DrawTree(renderer, {});
  resources_.ReportDrawingProblems();
}

void Director::SetStatsVisible(bool visible) {
  stats_ = {};
  if (!visible) return;
  stats_.label = Make<Label>("", 18);
  stats_.label->SetAnchor({0, 0});
  stats_.label->SetPosition(4, 2);
  stats_.label->SetOutline(1);
}

void Director::ReportFrame(double realSeconds, int drawCalls) {
  if (!stats_.label) return;
  stats_.seconds += realSeconds;
  ++stats_.frames;
  // The rate is an average over at least half a second: 30 frames in 0.5 s show as 60.0 fps.
  if (stats_.seconds < kStatsPeriod) return;
  stats_.label->SetText(
      fmt::format("{:.1f} fps  {} draws  {} nodes", stats_.frames / stats_.seconds, drawCalls, CountNodes()));
  // Keeps the label and sets the time and the frame count back to zero.
  stats_ = {stats_.label};
}

void Director::LogError(const std::string& message) {
  if (errorLog_) return errorLog_(message);
  fmt::print(stderr, "ERROR: {}\n", message);
}

void Director::handleError(const std::exception& error) {
  if (errorHandler_) return errorHandler_(error);
  LogError(error.what());
}

}  // namespace tormelix::engine
