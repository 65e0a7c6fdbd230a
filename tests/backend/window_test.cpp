/*
 * Feeds made-up SDL events through the window into a director whose stage holds one text field.
 * Send queues the events and pumps until no signal is left, so a test sees both the signals
 * returned and what the events did to the field.
 */
#include "backend/window.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/director.h"
#include "engine/headless.h"
#include "engine/widgets/text_field.h"

namespace tormelix::backend {
namespace {

using Signal = Window::Signal;
using testing::ElementsAre;

// Sends the events that only a window manager or an input method would.
class WindowTest : public testing::Test {
 protected:
  WindowTest() {
    field->SetAnchor({0, 0});
    field->SetSize({640, 360});
    director.GetStage().Replace(field);
    director.Step();
  }

  std::vector<Signal> Send(std::vector<SDL_Event> events) {
    for (SDL_Event& event : events) SDL_PushEvent(&event);
    std::vector<Signal> signals;
    while (const auto signal = window.PumpEvents(director)) signals.push_back(*signal);
    return signals;
  }

  static SDL_Event Change(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }
  // In the bottom left quarter of the window, where the field is.
  static SDL_Event Mouse(Uint32 type) {
    // SDL counts y from the top: 170 of 180 is 10 above the bottom edge.
    return {.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = 9, .y = 170}};
  }

  Window window{{320, 180}, Window::Kind::OffScreen};
  engine::Headless devices;
  engine::Director director{devices.AsPlatform({})};
  std::shared_ptr<engine::TextField> field = director.Make<engine::TextField>();
};

TEST_F(WindowTest, OnlyMinimisingIsGoingToTheBackgroundAndItCancelsTheTouch) {
  EXPECT_THAT(Send({Mouse(SDL_MOUSEBUTTONDOWN), Change(SDL_WINDOWEVENT_FOCUS_LOST), Change(SDL_WINDOWEVENT_RESTORED)}),
              ElementsAre());
  EXPECT_TRUE(field->IsPressed());
  // The repeated minimising gives no second signal. The touch begun above is cancelled, so this
  // release completes no tap and the field gets no keyboard.
  EXPECT_THAT(Send({Change(SDL_WINDOWEVENT_MINIMIZED), Change(SDL_WINDOWEVENT_MINIMIZED),
                    Change(SDL_WINDOWEVENT_RESTORED), Mouse(SDL_MOUSEBUTTONUP)}),
              ElementsAre(Signal::Background, Signal::Foreground));
  EXPECT_FALSE(field->HasKeyboard());
}

TEST_F(WindowTest, ACompositionShowsButIsNoTextUntilItIsCommitted) {
  // The tap gives the field the keyboard; the unfinished "xing" then takes up width without being
  // text.
  Send({Mouse(SDL_MOUSEBUTTONDOWN), Mouse(SDL_MOUSEBUTTONUP), {.edit = {.type = SDL_TEXTEDITING, .text = "xing"}}});
  EXPECT_GT(field->GetTextSize().width, 0);
  EXPECT_EQ(field->GetText(), "");
  // The backspace is a key repeat, as from a held key, and must remove one whole character, not
  // one of its three UTF-8 bytes.
  Send({{.text = {.type = SDL_TEXTINPUT, .text = "星际"}},
        {.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_BACKSPACE}}}});
  EXPECT_EQ(field->GetText(), "星");
}

}  // namespace
}  // namespace tormelix::backend
