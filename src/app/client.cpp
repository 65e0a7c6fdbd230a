/*
 * Owns the runtime that holds one run of the logic, and replaces it with a new one on request.
 */
#include "app/client.h"

#include "core/const.h"
#include "core/event.h"
#include "core/hook.h"

namespace tormelix {

Client::Client(Host& host, Opening opening) : host_(host), opening_(opening) { start(); }

void Client::Step() {
  runtime_->Step();
  // Asked only once the step has returned, since start destroys the runtime.
  if (runtime_->IsRestartRequested()) start();
}

void Client::EApplicationDidEnterBackground() {
  HOOK::DoHook(HOOK::HookType::AppDidEnterBackground);
  EVENT::GetGlobalTarget().DispatchEvent(CONST::EVENT_APP_DID_ENTER_BACKGROUND);
}

void Client::EApplicationWillEnterForeground() {
  HOOK::DoHook(HOOK::HookType::AppWillEnterForeground);
  EVENT::GetGlobalTarget().DispatchEvent(CONST::EVENT_APP_WILL_ENTER_FOREGROUND);
}

void Client::start() {
  // Without this the new runtime would be built while the old one still exists.
  runtime_.reset();
  runtime_ = std::make_unique<Runtime>(host_);
  ++runs_;
  Boot(opening_);
}

}  // namespace tormelix
