// A window together with the renderer that draws into it.
#pragma once

#include "backend/gl/gl_renderer.h"
#include "backend/window.h"

namespace tormelix::backend {

class Screen {
 public:
  // It outlives every director that it draws.
  Screen(engine::Size size, Window::Kind kind, Typeface& typeface) : window_(size, kind), renderer_(typeface) {}

  Window& GetWindow() { return window_; }
  GlRenderer& GetRenderer() { return renderer_; }

  // The frame shows once the window presents it, and can be read back until then.
  void Draw(engine::Director& director);

 private:
  Window window_;
  GlRenderer renderer_;
};

}  // namespace tormelix::backend
