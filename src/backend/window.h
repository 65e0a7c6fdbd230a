// The desktop window: its GL context, and the pointer and keyboard events that arrive through it.
#pragma once

#include <memory>
#include <optional>

#include "backend/pixel_box.h"
#include "engine/platform.h"

namespace tormelix::engine {
class Director;
}

namespace tormelix::backend {

// Whether a window could be shown to anybody.
bool HasDisplay();

class Window : public engine::TextInput {
 public:
  enum class Kind { OnScreen, OffScreen };
  // What the system tells the application as a whole.
  enum class Signal { Quit, Background, Foreground, LowMemory };

  // Makes its GL ES 2 context current. Throws one line that says what to install if there is none to be had.
  Window(engine::Size size, Kind kind);
  ~Window() override;

  // Hands waiting input to the director, stopping at the first signal.
  std::optional<Signal> PumpEvents(engine::Director& director);
  bool IsInBackground() const { return inBackground_; }

  // The largest part of the window, in pixels, that has the shape it was made with.
  PixelBox GetViewport() const;
  void Present();

  void Start(const engine::Rect& area) override;
  void Stop() override;

 private:
  struct Native;

  // From the units in which the system reports the pointer, which on a high-DPI screen are not pixels.
  engine::Transform windowToWorld() const;

  std::unique_ptr<Native> native_;
  engine::Size shape_;
  engine::Size visible_;
  bool inBackground_ = false;
};

}  // namespace tormelix::backend
