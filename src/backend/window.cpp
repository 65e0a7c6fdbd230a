/*
 * Opens an SDL window with an OpenGL ES 2 context, turns SDL's events into the engine's input, and
 * maps places between window and world. The viewport and the pointer mapping both come from
 * letterbox, one in drawable pixels and the other in window units, so touches match the picture on
 * dense screens too. PumpEvents notes the director's visible size, which windowToWorld uses for
 * touches and for the text area.
 */
#include "backend/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cmath>

#include "backend/handle.h"
#include "base/error.h"
#include "engine/director.h"

namespace tormelix::backend {
namespace {

// SDL counts the starts of a subsystem, so each successful one needs exactly one quit; a copy
// would add a second. The probe in HasDisplay thus leaves a start made elsewhere running.
struct Video {
  Video() = default;
  Video(const Video&) = delete;
  ~Video() {
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
};

void setHints(Window::Kind kind) {
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (kind == Window::Kind::OnScreen) return;
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Nobody reads events off screen, so an interrupt must not be turned into one.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

PixelBox letterbox(engine::Size shape, int width, int height) {
  // The smaller ratio fits both ways, and the rest is split evenly. A shape of 960 by 640 in 1920
  // by 1080 scales by 1.6875 to 1620 by 1080, at x 150. Even a window of size zero gives a box of
  // 1 by 1, so windowToWorld never divides by zero.
  const double scale = std::min(width / shape.width, height / shape.height);
  const int fittedWidth = std::max(1, static_cast<int>(std::lround(shape.width * scale)));
  const int fittedHeight = std::max(1, static_cast<int>(std::lround(shape.height * scale)));
  return {(width - fittedWidth) / 2, (height - fittedHeight) / 2, fittedWidth, fittedHeight};
}

std::optional<int> keyCodeOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return engine::kKeyEscape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return engine::kKeyEnter;
    case SDLK_BACKSPACE: return engine::kKeyBackspace;
    case SDLK_TAB:  // Both go on to a form's next field.
    case SDLK_DOWN: return engine::kKeyDown;
    case SDLK_UP: return engine::kKeyUp;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return engine::kKeyControl;
    // Printable ASCII stands for itself, with letters as capitals: 'a' goes out as 'A'. Other keys
    // give nothing and are not sent.
    default: return key >= ' ' && key <= '~' ? std::optional(SDL_toupper(key)) : std::nullopt;
  }
}

void sendKeyboardEvent(const SDL_Event& event, engine::Input& input) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Holding a key repeats only the erasing of text.
      if (const auto code = keyCodeOf(event.key.keysym.sym);
          code && (!event.key.repeat || code == engine::kKeyBackspace)) {
        input.Key({*code, event.type == SDL_KEYDOWN});
      }
      break;
    case SDL_TEXTINPUT: input.Type(event.text.text); break;
    case SDL_TEXTEDITING: input.Compose(event.edit.text); break;
    // The text of this event is the receiver's to free; the temporary Handle does so once Compose
    // has returned.
    case SDL_TEXTEDITING_EXT: input.Compose(Handle<char, SDL_free>(event.editExt.text).get()); break;
  }
}

// A finger on a touch screen arrives as the mouse too.
void sendPointerEvent(const SDL_Event& event, const engine::Transform& toWorld, engine::Input& input) {
  const auto at = [&](double x, double y) { return toWorld.Apply({x, y}); };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input.TouchBegan(at(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION: input.TouchMoved(at(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.TouchEnded(at(event.button.x, event.button.y));
      break;
    case SDL_MOUSEWHEEL: input.Wheel(at(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY); break;
  }
}

// Losing the focus is not going to the background: the game goes on behind other windows.
std::optional<bool> goesToBackground(const SDL_Event& event) {
  if (event.type == SDL_APP_DIDENTERBACKGROUND) return true;
  if (event.type == SDL_APP_WILLENTERFOREGROUND) return false;
  if (event.type != SDL_WINDOWEVENT) return std::nullopt;
  if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) return true;
  if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED) return false;
  return std::nullopt;
}

}  // namespace

bool HasDisplay() {
#ifdef __linux__
  // Probing for a display server that nothing names only makes its library complain.
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) return false;
#endif
  const Video video;
  // Video can start on a driver that shows nothing, so the driver's name decides. A failed start
  // counts as such a driver.
  const std::string_view driver = video.started ? SDL_GetCurrentVideoDriver() : "dummy";
  return driver != "dummy" && driver != "evdev" && driver != "offscreen";
}

// Destroyed from last to first: the context, its window, then the video subsystem. The order of
// the fields matters.
struct Window::Native {
  Video video;
  Handle<SDL_Window, SDL_DestroyWindow> window;
  Handle<void, SDL_GL_DeleteContext> context;
};

Window::Window(engine::Size size, Kind kind) : shape_(size), visible_(size) {
  // Native starts video as it is made, and SDL picks the driver then, so the hints have to come
  // before it.
  setHints(kind);
  native_ = std::make_unique<Native>();
  if (native_->video.started) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
      SDL_GL_SetAttribute(channel, 8);
    }
    native_->window.reset(SDL_CreateWindow("Tormelix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           static_cast<int>(size.width), static_cast<int>(size.height),
                                           SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  }
  if (native_->window) native_->context.reset(SDL_GL_CreateContext(native_->window.get()));
  // A failure of video, window or context ends here, as each leaves the context null.
  if (!native_->context) {
    Fail(fmt::format("no OpenGL ES 2 ({}): install libgles2, libegl-mesa0 and libgl1-mesa-dri", SDL_GetError()));
  }
  SDL_GL_SetSwapInterval(kind == Kind::OnScreen ? 1 : 0);
  // SDL may begin with text input on; from here it waits for Start.
  SDL_StopTextInput();
}

Window::~Window() = default;

std::optional<Window::Signal> Window::PumpEvents(engine::Director& director) {
  visible_ = director.GetVisibleSize();
  engine::Input& input = director.GetInput();
  // A signal leaves the later events queued for the next call. No value means that the queue ran
  // empty.
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) return Signal::Quit;
    if (event.type == SDL_APP_LOWMEMORY) return Signal::LowMemory;
    // Only a change counts: maximising a window that is already in the foreground is no signal. A
    // touch in progress is cancelled, as its end may not arrive.
    if (const auto background = goesToBackground(event); background && *background != inBackground_) {
      inBackground_ = *background;
      input.TouchCancelled();
      return inBackground_ ? Signal::Background : Signal::Foreground;
    }
    sendPointerEvent(event, windowToWorld(), input);
    sendKeyboardEvent(event, input);
  }
  return std::nullopt;
}

PixelBox Window::GetViewport() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(native_->window.get(), &width, &height);
  return letterbox(shape_, width, height);
}

void Window::Present() { SDL_GL_SwapWindow(native_->window.get()); }

void Window::Start(const engine::Rect& area) {
  // The area is in world coordinates with y up, while SDL wants window units with y down.
  const engine::Rect box = windowToWorld().Inverse().Bounds(area);
  const SDL_Rect place{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
                       static_cast<int>(box.height)};
  SDL_SetTextInputRect(&place);
  SDL_StartTextInput();
}

void Window::Stop() { SDL_StopTextInput(); }

engine::Transform Window::windowToWorld() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(native_->window.get(), &width, &height);
  const PixelBox box = letterbox(shape_, width, height);
  const double across = visible_.width / box.width;
  const double down = visible_.height / box.height;
  // The window's y runs down and the world's up from the bottom of the box, hence the negative d.
  // With a box at y 100, 400 high, and a visible height of 800, down is 2: y 500 gives 0 and y 100
  // gives 800.
  return {.a = across, .d = -down, .tx = -box.x * across, .ty = (box.y + box.height) * down};
}

}  // namespace tormelix::backend
