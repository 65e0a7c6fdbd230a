/*
 * Builds the director and tables of a run, drives its frames and takes it down in a fixed order.
 * Each frame polls HTTP, steps the director, which updates the timers, and then frees what was
 * held for the frame.
 */
#include "core/runtime.h"

#include <utility>

#include "content/tables/tables.h"
#include "core/global.h"
#include "core/host.h"
#include "core/http.h"
#include "core/log.h"
#include "core/object.h"
#include "core/timer.h"
#include "core/traceback.h"
#include "engine/director.h"

namespace tormelix {

Runtime::Registration::Registration(Runtime* runtime) {
  Assert(!current_, "another runtime is still running");
  current_ = runtime;
}

// The registration is the first member and so is destroyed last: Current() still works while the
// others go.
Runtime::Registration::~Registration() { current_ = nullptr; }

Runtime::Runtime(Host& host) : host_(host), director_(std::make_unique<engine::Director>(host.platform)) {
  tables_ = std::make_unique<Tables>(GGetScriptDirFullPath());
  director_->SetErrorHandler(GTraceback);
  director_->SetErrorLog(GPerror);
  director_->AddFrameCallback([](double) { TIMER::Update(); });
}

Runtime::~Runtime() {
  shuttingDown_ = true;
  host_.http.CancelAll();
  // Objects hold each other through their callbacks, and only a release makes them let go.
  ObjectModel::ReleaseAll();
  director_->GetAudio().StopMusic();
  director_->GetAudio().StopAllEffects();
  endFrame();
  // The lookup goes first, then the states from newest to oldest, so a state outlives those made
  // after it.
  stateByType_.clear();
  while (!states_.empty()) states_.pop_back();
}

void Runtime::Step() {
  ProtectedCall([this] { host_.http.Poll(); });
  director_->Step();
  endFrame();
}

const Settings& Runtime::GetSettings() const { return host_.settings; }

void* Runtime::adopt(std::shared_ptr<void> state) { return states_.emplace_back(std::move(state)).get(); }

void Runtime::endFrame() {
  // The list is swapped out first, so a clean-up queued by another waits for the next frame's end.
  for (const auto& cleanUp : std::exchange(cleanUps_, {})) cleanUp();
  while (!held_.empty()) {
    // Taken out first, since what it frees may ask to hold something else.
    const std::shared_ptr<void> memory = std::move(held_.back());
    held_.pop_back();
  }
}

}  // namespace tormelix
