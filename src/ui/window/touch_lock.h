// Invisible layers that keep every touch from what lies beneath them.
#pragma once

#include "engine/node.h"

namespace tormelix::WINDOW_BASE {

inline constexpr int WINDOW_LOCK_TAG = 100012;

engine::NodePtr CreateMask();

// Names one lock, so that it is lifted from the scene that it was put on, whichever is running by then.
using TouchLock = std::weak_ptr<engine::Node>;

// Covers the running scene, up to its alert canvas.
TouchLock LockTouch(int tag = WINDOW_LOCK_TAG);
void UnlockTouch(const TouchLock& lock);

}  // namespace tormelix::WINDOW_BASE
