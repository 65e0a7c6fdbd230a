/*
 * Blocks touches with a clear layer that swallows them, and identifies each lock by a weak
 * reference to its layer.
 */
#include "ui/window/touch_lock.h"

#include "engine/director.h"
#include "engine/shapes.h"
#include "ui/scene.h"

namespace tormelix::WINDOW_BASE {

engine::NodePtr CreateMask() {
  const auto mask = GetDirector().Make<engine::ColorLayer>(engine::kClear);
  mask->AddTouchListener({.ended = [](engine::Touch& touch) { touch.Stop(); }, .swallows = true});
  return mask;
}

TouchLock LockTouch(int tag) {
  const auto scene = SCENE::GetRunningScene();
  // The empty lock is a valid result: UnlockTouch does nothing with it.
  if (!scene) return {};
  const engine::NodePtr mask = CreateMask();
  scene->GetCProto().AddChild(mask, SCENE::GetLayerZOrder(SCENE::CANVAS_WINDOW_ALERT), tag);
  return mask;
}

void UnlockTouch(const TouchLock& lock) {
  // The layer may already have gone with its scene.
  if (const engine::NodePtr mask = lock.lock()) mask->RemoveFromParent();
}

}  // namespace tormelix::WINDOW_BASE
