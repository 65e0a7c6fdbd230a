// The client as its host sees it: something to step, that boots itself and starts afresh when the logic asks for it.
#pragma once

#include <memory>

#include "app/boot.h"
#include "core/host.h"
#include "core/runtime.h"

namespace tormelix {

class Client {
 public:
  // `host` outlives the client.
  explicit Client(Host& host, Opening opening = Opening::Game);

  // Advances the logic by one frame. The runtime may be another one afterwards.
  void Step();

  // How often the logic has started.
  int CountRuns() const { return runs_; }

  void EApplicationDidEnterBackground();
  void EApplicationWillEnterForeground();
  void EApplicationDidReceiveMemoryWarning() {}

 private:
  void start();

  Host& host_;
  Opening opening_;
  std::unique_ptr<Runtime> runtime_;
  int runs_ = 0;
};

}  // namespace tormelix
