/*
 * Draws one frame, with the director's drawing between the renderer's BeginFrame and EndFrame.
 */
#include "backend/screen.h"

#include "engine/director.h"

namespace tormelix::backend {

void Screen::Draw(engine::Director& director) {
  renderer_.BeginFrame(window_.GetViewport(), director.GetVisibleSize());
  director.Draw(renderer_);
  renderer_.EndFrame();
}

}  // namespace tormelix::backend
